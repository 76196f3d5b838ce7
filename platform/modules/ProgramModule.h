#pragma once
// Parts of the program that only some work needs (reading Photoshop files,
// face detection) live in modules beside the program file, so that starting
// the program does not load their libraries. A module is looked for only in
// the folder of the running program file, by its absolute path: never in the
// data folder, the working directory or the library search path.
#include <QString>

namespace platform {

// The folder of the running program file.
[[nodiscard]] QString ProgramFolder();

// Loads the module fileName from the program's folder once (later calls
// return the same address) and returns its entry function entryName. Raises
// IOError naming the file and saying why when it is missing, cannot be loaded
// or lacks that entry.
[[nodiscard]] void* ProgramModuleEntry(const QString& fileName, const char* entryName);

// The interface that the entry entryName of module fileName hands out, asked
// for once; a load that fails raises IOError and is tried again on the next call.
template <typename Interface>
[[nodiscard]] const Interface& ProgramModuleInterface(const QString& fileName, const char* entryName)
{
    using Entry = const Interface* (*)();
    static const Interface* const module = reinterpret_cast<Entry>(ProgramModuleEntry(fileName, entryName))();
    return *module;
}

} // namespace platform
