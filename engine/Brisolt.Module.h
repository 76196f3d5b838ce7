#pragma once
// The work area's rules and picture list module and the states it shares with
// the work area. Stored by position like every enumeration.
#include <cstdint>

// What a double-clicked thumbnail does: start a composition, or join the comparison.
enum class TSelectionMode : std::uint8_t { smSinglePict = 0, smComparePict = 1 };

// The work area's step.
enum class TPassportModuleState : std::uint8_t {
    pmsSelImg = 0,
    pmsSelectID = 1,
    pmsCrop = 2,
    pmsEdit = 3,
    pmsProduce = 4,
    pmsNone = 5,
};

// The crop wizard's page, in page order.
enum class TCropState : std::uint8_t {
    csCropped = 0,
    csRotation = 1,
    csLeftEye = 2,
    csRightEye = 3,
    csHeadTop = 4,
    csHeadBottom = 5,
    csLeftFace = 6,
    csRighFace = 7,
    csNone = 8,
};

// The background wizard's page.
enum class TBackgndStep : std::uint8_t { bsIdle = 0, bsTrace = 1, bsEdit = 2 };
