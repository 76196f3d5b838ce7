#pragma once
// Tests reach a screen's widgets by the names the screen gives them.
#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

namespace testsupport {

// The widget of type W named name under root; throws, failing the test, when
// there is none.
template <typename W>
W* Named(const QObject* root, const QString& name)
{
    W* found = root ? root->findChild<W*>(name) : nullptr;
    if (!found)
        throw std::logic_error("no widget named " + name.toStdString());
    return found;
}

template <typename W>
W* Named(const QObject* root, const char* name)
{
    return Named<W>(root, QString::fromLatin1(name));
}

template <typename W>
W* Named(const QObject& root, const char* name)
{
    return Named<W>(&root, QString::fromLatin1(name));
}

} // namespace testsupport
