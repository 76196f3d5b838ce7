#include "platform/vision/VisionModule.h"

#include "platform/modules/ProgramModule.h"

namespace platform {

const VisionModule& TheVisionModule()
{
    static const VisionModule* const module = [] {
        const auto entry = reinterpret_cast<VisionModuleEntry>(
            ProgramModuleEntry(QStringLiteral("libvorlane-vision.so"), kVisionModuleEntry));
        return entry();
    }();
    return *module;
}

} // namespace platform
