#pragma once
// A data home of its own for one test: the data folder lies in a fresh
// temporary folder while the object lives.
#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

class ScopedDataHome {
public:
    ScopedDataHome() : m_previous(qgetenv("XDG_DATA_HOME")) { qputenv("XDG_DATA_HOME", m_dir.path().toLocal8Bit()); }
    ~ScopedDataHome() { qputenv("XDG_DATA_HOME", m_previous); }
    ScopedDataHome(const ScopedDataHome&) = delete;
    ScopedDataHome& operator=(const ScopedDataHome&) = delete;

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};
