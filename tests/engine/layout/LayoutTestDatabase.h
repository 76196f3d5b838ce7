#pragma once
// A temporary rules database with the shipped tables, empty but for three
// paper bands.
#include "platform/data/Database.h"

#include <QString>
#include <QTemporaryDir>

class LayoutTestDatabase {
public:
    // Bands: (1, 152), (2, 102), (3, 127 disabled).
    LayoutTestDatabase();
    LayoutTestDatabase(const LayoutTestDatabase&) = delete;
    LayoutTestDatabase& operator=(const LayoutTestDatabase&) = delete;

    platform::Database database() const { return m_database; }

private:
    QTemporaryDir m_dir;
    platform::Database m_database;
};
