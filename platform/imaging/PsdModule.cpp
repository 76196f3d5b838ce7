#include "platform/imaging/PsdModule.h"

#include "platform/modules/ProgramModule.h"

namespace platform {

const PsdModule& ThePsdModule()
{
    static const PsdModule* const module = [] {
        const auto entry =
            reinterpret_cast<PsdModuleEntry>(ProgramModuleEntry(QStringLiteral("libvorlane-psd.so"), kPsdModuleEntry));
        return entry();
    }();
    return *module;
}

} // namespace platform
