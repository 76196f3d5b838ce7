/*
 * Hands out the vision module, obtained from its library through the versioned entry name.
 */
#include "platform/vision/VisionModule.h"

#include "platform/modules/ProgramModule.h"

namespace platform {

const VisionModule& TheVisionModule()
{
    return ProgramModuleInterface<VisionModule>(QStringLiteral("libvorlane-vision.so"), kVisionModuleEntry);
}

} // namespace platform
