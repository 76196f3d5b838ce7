#include "platform/modules/ProgramModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>
#include <map>
#include <mutex>

namespace platform {

namespace {

struct ProgramModuleText {
    Q_DECLARE_TR_FUNCTIONS(ProgramModuleText)
};

QString lastLoaderError()
{
    const char* reason = dlerror();
    return reason ? QString::fromLocal8Bit(reason) : ProgramModuleText::tr("unknown reason");
}

} // namespace

QString FolderOfProgramLink(const QString& exeLink)
{
    // An empty or relative answer would make QFileInfo fall back on the
    // working directory, where modules are never looked for.
    const QString target = QFile::symLinkTarget(exeLink);
    if (target.isEmpty() || QDir::isRelativePath(target))
        throw IOError(ProgramModuleText::tr("The program's folder cannot be found (%1 cannot be read), so the program's "
                                            "modules cannot be loaded.")
                          .arg(exeLink));
    return QFileInfo(target).absolutePath();
}

QString ProgramFolder()
{
    // The kernel's link to the running file, whatever the program was started as.
    return FolderOfProgramLink(QStringLiteral("/proc/self/exe"));
}

void* ProgramModuleEntry(const QString& fileName, const char* entryName)
{
    static std::mutex mutex;
    static std::map<QString, void*> loaded;
    std::lock_guard lock(mutex);

    const QString path = QDir(ProgramFolder()).absoluteFilePath(fileName);
    const QString shownPath = QDir::toNativeSeparators(path);
    void* handle = nullptr;
    if (auto known = loaded.find(path); known != loaded.end()) {
        handle = known->second;
    } else {
        if (!QFileInfo(path).isFile())
            throw ModuleError(
                ProgramModuleText::tr("The program's module \"%1\" is missing; install the program again.").arg(shownPath),
                path);
        // An absolute path: the loader takes this file and searches nowhere.
        handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            throw ModuleError(ProgramModuleText::tr("The program's module \"%1\" could not be loaded: %2")
                                  .arg(shownPath, lastLoaderError()),
                              path);
        // Kept for the life of the process: what it hands out stays in use.
        loaded.emplace(path, handle);
    }
    dlerror();
    void* entry = dlsym(handle, entryName);
    if (!entry)
        throw ModuleError(ProgramModuleText::tr("The program's module \"%1\" does not fit this program (it lacks %2); "
                                                "install the program again.")
                              .arg(shownPath, QString::fromLatin1(entryName)),
                          path);
    return entry;
}

} // namespace platform
