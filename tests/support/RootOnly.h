#pragma once
// The drives of a machine with only its root file system mounted and no block
// devices to ask about, so that the work area's folder tree is the same on
// every machine the tests run on.
#include "platform/shell/VolumeInfo.h"

namespace testsupport {

inline platform::VolumeInfo RootOnly()
{
    return platform::VolumeInfo({{QStringLiteral("/"), QStringLiteral("/dev/vda1"), QStringLiteral("ext4")}},
                                QStringLiteral("/nonexistent-sys-block"));
}

} // namespace testsupport
