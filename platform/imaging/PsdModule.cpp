/*
 * Gives the Photoshop module, found by its file name and the versioned entry it exports.
 */
#include "platform/imaging/PsdModule.h"

#include "platform/modules/ProgramModule.h"

namespace platform {

const PsdModule& ThePsdModule()
{
    return ProgramModuleInterface<PsdModule>(QStringLiteral("libvorlane-psd.so"), kPsdModuleEntry);
}

} // namespace platform
