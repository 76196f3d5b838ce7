#include "platform/modules/ProgramModule.h"

#include "platform/Exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>
#include <map>
#include <mutex>

namespace platform {

namespace {

QString lastLoaderError()
{
    const char* reason = dlerror();
    return reason ? QString::fromLocal8Bit(reason) : QStringLiteral("unknown reason");
}

} // namespace

QString ProgramFolder()
{
    // The kernel's link to the running file, whatever the program was started as.
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

void* ProgramModuleEntry(const QString& fileName, const char* entryName)
{
    static std::mutex mutex;
    static std::map<QString, void*> loaded;
    std::lock_guard lock(mutex);

    const QString path = QDir(ProgramFolder()).absoluteFilePath(fileName);
    void* handle = nullptr;
    if (auto known = loaded.find(path); known != loaded.end()) {
        handle = known->second;
    } else {
        if (!QFileInfo(path).isFile())
            throw IOError(QStringLiteral("The program's module \"%1\" is missing; install the program again.")
                              .arg(QDir::toNativeSeparators(path)));
        // An absolute path: the loader takes this file and searches nowhere.
        handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            throw IOError(QStringLiteral("The program's module \"%1\" could not be loaded: %2")
                              .arg(QDir::toNativeSeparators(path), lastLoaderError()));
        // Kept for the life of the process: what it hands out stays in use.
        loaded.emplace(path, handle);
    }
    dlerror();
    void* entry = dlsym(handle, entryName);
    if (!entry)
        throw IOError(QStringLiteral("The program's module \"%1\" does not fit this program (it lacks %2); install the "
                                     "program again.")
                          .arg(QDir::toNativeSeparators(path), QString::fromLatin1(entryName)));
    return entry;
}

} // namespace platform
