#pragma once
// Qt's printing support lives in the module "libvorlane-print.so" beside the
// program, loaded on first use, so that starting the program does not load it.
#include "platform/print/PrintBackend.h"

#include <memory>

namespace platform {

struct PrintModule {
    // The system's printers.
    std::unique_ptr<PrintBackend> (*system)();
    // A PDF file standing for one printer of that name.
    std::unique_ptr<PrintBackend> (*pdf)(const QString& pdfFilePath, const QString& pdfPrinterName);
};

// The module, loaded on the first call. Raises IOError when it is missing or
// does not load.
[[nodiscard]] const PrintModule& ThePrintModule();

// The entry the module exports (extern "C"); its name changes with the
// operations above, so that a module of another build is refused.
inline constexpr char kPrintModuleEntry[] = "VorlanePrintModuleV1";

} // namespace platform
