#pragma once
// Tests reach a screen's widgets by the names the screen gives them.
#include <QObject>
#include <stdexcept>
#include <string>

namespace testsupport {

// The widget of type W named name under root; throws, failing the test, when
// there is none.
template <typename W>
W* Named(const QObject* root, const char* name)
{
    W* found = root ? root->findChild<W*>(QLatin1String(name)) : nullptr;
    if (!found)
        throw std::logic_error(std::string("no widget named ") + name);
    return found;
}

} // namespace testsupport
