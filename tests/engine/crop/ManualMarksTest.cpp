// Which points of the manual crop can belong to a face, judged against the
// irises placed before them.
#include "engine/crop/ID.ManualMarks.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using FS = TIDFrameState;
using MF = TMarkFault;

struct MarkCase {
    const char* name;
    TPlacedIrises irises;
    FS placing;
    QPoint at;
    std::optional<MF> refused;
};
void PrintTo(const MarkCase& c, std::ostream* os)
{
    *os << c.name;
}

// Level irises at row 300, x 250 and 350.
constexpr TPlacedIrises kLevel{{250, 300}, {350, 300}};
// The left iris 60 px higher: levelled about it, the right one lands at
// x 250 + 100 = 350 on row 240 (distance 100 for a 80 x 60 offset).
constexpr TPlacedIrises kLeftHigher{{250, 240}, {330, 300}};
// The right iris higher: the left one lands at 330 - 100 = 230 on row 240.
constexpr TPlacedIrises kRightHigher{{250, 300}, {330, 240}};

const MarkCase kCases[] = {
    {"right iris right of the left one", {{250, 300}, {}}, FS::idfsRightEyeSel, {350, 310}, std::nullopt},
    {"right iris left of the left one", {{250, 300}, {}}, FS::idfsRightEyeSel, {150, 300}, MF::mfRightEyeNotRightOfLeft},
    {"right iris on the left one", {{250, 300}, {}}, FS::idfsRightEyeSel, {250, 290}, MF::mfRightEyeNotRightOfLeft},
    {"head top above the eyes", kLevel, FS::idfsTopHeadLine, {300, 100}, std::nullopt},
    {"head top on the eye line", kLevel, FS::idfsTopHeadLine, {300, 300}, MF::mfHeadTopNotAboveEyes},
    {"head top below the eyes", kLevel, FS::idfsTopHeadLine, {300, 500}, MF::mfHeadTopNotAboveEyes},
    {"head top judged on the higher iris", kLeftHigher, FS::idfsTopHeadLine, {300, 260}, MF::mfHeadTopNotAboveEyes},
    {"chin below the eyes", kLevel, FS::idfsBottomHeadLIne, {300, 450}, std::nullopt},
    {"chin above the eyes", kLevel, FS::idfsBottomHeadLIne, {300, 200}, MF::mfChinNotBelowEyes},
    {"chin on the eye line", kLevel, FS::idfsBottomHeadLIne, {300, 300}, MF::mfChinNotBelowEyes},
    {"chin below the levelled line", kRightHigher, FS::idfsBottomHeadLIne, {300, 260}, std::nullopt},
    {"left side left of the eyes", kLevel, FS::idfsFacialLeftLine, {180, 300}, std::nullopt},
    {"left side between the eyes", kLevel, FS::idfsFacialLeftLine, {300, 300}, MF::mfFaceLeftNotLeftOfEyes},
    {"left side on the left iris", kLevel, FS::idfsFacialLeftLine, {250, 300}, MF::mfFaceLeftNotLeftOfEyes},
    {"left side right of the eyes", kLevel, FS::idfsFacialLeftLine, {420, 300}, MF::mfFaceLeftNotLeftOfEyes},
    {"left side beside the levelled left iris", kRightHigher, FS::idfsFacialLeftLine, {240, 300},
     MF::mfFaceLeftNotLeftOfEyes},
    {"left side left of the levelled left iris", kRightHigher, FS::idfsFacialLeftLine, {220, 300}, std::nullopt},
    {"right side right of the eyes", kLevel, FS::idfsFacialRightLine, {420, 300}, std::nullopt},
    {"right side left of the eyes", kLevel, FS::idfsFacialRightLine, {180, 300}, MF::mfFaceRightNotRightOfEyes},
    {"right side beside the levelled right iris", kLeftHigher, FS::idfsFacialRightLine, {340, 240},
     MF::mfFaceRightNotRightOfEyes},
    {"right side right of the levelled right iris", kLeftHigher, FS::idfsFacialRightLine, {360, 240}, std::nullopt},
    {"the left iris is never refused", kLevel, FS::idfsLeftEyeSel, {900, 900}, std::nullopt},
    {"a finished crop places no point", kLevel, FS::idfsNormal, {0, 900}, std::nullopt},
};

class ManualMarks : public testing::TestWithParam<MarkCase> {};

// A point that cannot belong to the face is refused with its reason; every
// other point is taken.
TEST_P(ManualMarks, RefusesPointsThatCannotBelongToAFace)
{
    const MarkCase& c = GetParam();
    EXPECT_EQ(RefusedMark(c.placing, c.at, c.irises), c.refused);
}

INSTANTIATE_TEST_SUITE_P(Cases, ManualMarks, testing::ValuesIn(kCases));

} // namespace
