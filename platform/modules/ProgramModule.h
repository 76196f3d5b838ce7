#pragma once
// Parts of the program that only some work needs (reading Photoshop files,
// face detection) live in modules beside the program file, so that starting
// the program does not load their libraries. A module is looked for only in
// the folder of the running program file, by its absolute path: never in the
// data folder, the working directory or the library search path.
#include "platform/Exception.h"

#include <QString>

namespace platform {

// A module of the program is missing, cannot be loaded or does not fit this
// program; the message names its file and says why.
class ModuleError : public IOError {
public:
    ModuleError(const QString& message, const QString& filePath) : IOError(message), m_filePath(filePath) {}
    QString filePath() const { return m_filePath; }

private:
    QString m_filePath;
};

// The folder of the running program file. Raises IOError when the system does
// not tell it (the kernel's link to the running file cannot be read): no
// other folder stands in for it.
[[nodiscard]] QString ProgramFolder();
// The folder of the file that the link exeLink points to, as ProgramFolder
// takes it from "/proc/self/exe"; IOError naming the link when it cannot be read.
[[nodiscard]] QString FolderOfProgramLink(const QString& exeLink);

// Loads the module fileName from the program's folder once (later calls
// return the same address) and returns its entry function entryName. Raises
// ModuleError naming the file and saying why when it is missing, cannot be
// loaded or lacks that entry, and IOError when the program's folder is unknown.
[[nodiscard]] void* ProgramModuleEntry(const QString& fileName, const char* entryName);

// The interface that the entry entryName of module fileName hands out, asked
// for once; a load that fails raises and is tried again on the next call.
template <typename Interface>
[[nodiscard]] const Interface& ProgramModuleInterface(const QString& fileName, const char* entryName)
{
    using Entry = const Interface* (*)();
    static const Interface* const module = reinterpret_cast<Entry>(ProgramModuleEntry(fileName, entryName))();
    return *module;
}

} // namespace platform
