#include "kit/Brisolt.Common.h"

#include <QColor>
#include <gtest/gtest.h>

// Stored positions: first value 0, the declared order, misspellings kept.
TEST(SharedTypes, EnumerationPositions)
{
    EXPECT_EQ(EnumToOrd(TFaceDetectionMethod::fdmTrheePoint), 1);
    EXPECT_EQ(EnumToOrd(TUnitOfMeasure::uomPixel), 2);
    EXPECT_EQ(EnumToOrd(TIDFrameState::idfsBottomHeadLIne), 7);
    EXPECT_EQ(EnumToOrd(TIDFrameState::idfsFacialRightLine), 9);
    EXPECT_EQ(EnumToOrd(TGuideLineType::glNone), 6);
    EXPECT_EQ(EnumToOrd(TImgSrcType::istSmart), 5);
    EXPECT_EQ(EnumToOrd(TAdjAutoMode::aamLevel4), 4);
    EXPECT_EQ(EnumToOrd(TUnsharpMask::umUnsharp3), 3);
    for (int i = 0; i <= 9; ++i)
        EXPECT_EQ(EnumToOrd(OrdToEnum<TIDFrameState>(i)), i);
}

// A copy owns its texts: changing the copy leaves the original alone.
TEST(SharedTypes, IDInformationCopiesByValue)
{
    TIDInformation original;
    original.Name = "Passport";
    original.Requirements = "Plain background";
    TIDInformation copy = original;
    copy.Name[0] = 'X';
    copy.Requirements += " only";
    EXPECT_EQ(original.Name, "Passport");
    EXPECT_EQ(original.Requirements, "Plain background");
    EXPECT_FALSE(copy == original);
}

// Bit 0 is JPEG; the set round-trips through its stored bits.
TEST(SharedTypes, PictureFilterSetBits)
{
    TImgFltSet set{TImgFlt::imfJpg, TImgFlt::imfPng};
    EXPECT_EQ(set.bits(), 0b1001);
    set.exclude(TImgFlt::imfJpg);
    set.include(TImgFlt::imfPsd);
    EXPECT_EQ(TImgFltSet::fromBits(set.bits()), set);
    EXPECT_TRUE(set.contains(TImgFlt::imfPsd));
    EXPECT_FALSE(set.contains(TImgFlt::imfJpg));
}

// Engine exceptions carry no text; EInformation carries its own.
TEST(SharedTypes, ExceptionsWithoutText)
{
    try {
        throw EFaceNotDetected();
    } catch (const platform::Exception& e) {
        EXPECT_TRUE(e.message().isEmpty());
    }
    try {
        throw EInformation("Nothing to print");
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.message(), "Nothing to print");
    }
}

// Stored colours are $00BBGGRR: red is the low byte; a Qt colour's alpha is not stored.
TEST(SharedTypes, StoredColoursAreBlueGreenRed)
{
    const std::pair<TColor, QColor> cases[] = {{0x0000FF, QColor(255, 0, 0)},
                                               {0x563412, QColor(0x12, 0x34, 0x56)},
                                               {0xFFFFFF, QColor(255, 255, 255)},
                                               {0x000000, QColor(0, 0, 0)}};
    for (const auto& [stored, colour] : cases) {
        EXPECT_EQ(TColorToQColor(stored), colour) << stored;
        EXPECT_EQ(QColorToTColor(colour), stored) << stored;
    }
    EXPECT_EQ(QColorToTColor(QColor(0x12, 0x34, 0x56, 0x80)), TColor(0x563412));
}

// An event without a handler is not raised; with one, it receives the arguments.
TEST(SharedTypes, EventsRaiseOnlyWithHandler)
{
    TOnHeadSizeChange event;
    RaiseEvent(event, 34.0, 76); // no handler: nothing happens
    double size = 0;
    qint32 percent = 0;
    event = [&](double s, qint32 p) {
        size = s;
        percent = p;
    };
    RaiseEvent(event, 34.0, 76);
    EXPECT_EQ(size, 34.0);
    EXPECT_EQ(percent, 76);
}
