// The crop wizard's decisions without widgets: page order and captions, the
// press-and-hold schedule, the fine-rotation field and the measure labels.
#include "app/workarea/Brisolt.CropWizard.h"

#include "platform/Exception.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

using CS = TCropState;
using FS = TIDFrameState;
using U = TUnitOfMeasure;

// Each page's caption counts up to 5 without the facial-area check and to 7
// with it; the cropped page and the none state have none.
TEST(CropWizardPages, StepCaptions)
{
    const struct {
        CS page;
        const char* withoutCheck;
        const char* withCheck;
    } cases[] = {
        {CS::csCropped, "", ""},
        {CS::csRotation, "Step 1 of 5", "Step 1 of 7"},
        {CS::csLeftEye, "Step 2 of 5", "Step 2 of 7"},
        {CS::csRightEye, "Step 3 of 5", "Step 3 of 7"},
        {CS::csHeadTop, "Step 4 of 5", "Step 4 of 7"},
        {CS::csHeadBottom, "Step 5 of 5", "Step 5 of 7"},
        {CS::csLeftFace, "Step 6 of 5", "Step 6 of 7"},
        {CS::csRighFace, "Step 7 of 5", "Step 7 of 7"},
        {CS::csNone, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumToOrd(c.page));
        EXPECT_EQ(CropWizardStepCaption(c.page, false), QString::fromLatin1(c.withoutCheck));
        EXPECT_EQ(CropWizardStepCaption(c.page, true), QString::fromLatin1(c.withCheck));
    }
}

// Every state the crop view reports moves the wizard to its page; the preview
// and rotation states leave it alone. Back buttons go one state back.
TEST(CropWizardPages, ViewStatesAndBackButtons)
{
    const std::pair<FS, std::optional<CS>> pages[] = {
        {FS::idfsNone, CS::csNone},           {FS::idfsNormal, CS::csCropped},
        {FS::idfsPreview, std::nullopt},      {FS::idfsRotation, std::nullopt},
        {FS::idfsLeftEyeSel, CS::csLeftEye},  {FS::idfsRightEyeSel, CS::csRightEye},
        {FS::idfsTopHeadLine, CS::csHeadTop}, {FS::idfsBottomHeadLIne, CS::csHeadBottom},
        {FS::idfsFacialLeftLine, CS::csLeftFace}, {FS::idfsFacialRightLine, CS::csRighFace},
    };
    for (const auto& [state, page] : pages)
        EXPECT_EQ(CropPageOfViewState(state), page) << EnumToOrd(state);

    const std::pair<int, FS> backs[] = {{1, FS::idfsRotation},        {2, FS::idfsLeftEyeSel},
                                        {3, FS::idfsRightEyeSel},     {4, FS::idfsTopHeadLine},
                                        {5, FS::idfsBottomHeadLIne}, {6, FS::idfsFacialLeftLine}};
    for (const auto& [tag, state] : backs)
        EXPECT_EQ(ViewStateOfBackTag(tag), state) << tag;
}

// Holding an angle button: 500 ms before the first repetition, then 300 down
// to 40 ms in steps of 20, and 40 ms from then on.
TEST(CropWizardRepeat, IntervalSchedule)
{
    std::vector<int> intervals{kRepeatFirstInterval};
    for (int i = 0; i < 16; ++i)
        intervals.push_back(NextRepeatInterval(intervals.back()));
    EXPECT_EQ(intervals, (std::vector<int>{500, 300, 280, 260, 240, 220, 200, 180, 160, 140, 120, 100, 80, 60, 40,
                                           40, 40}));
}

// The step and angle of one repetition by the interval it runs at.
TEST(CropWizardRepeat, StepGrowsOnceAtTheFastestInterval)
{
    const struct {
        const char* name;
        double angle, step;
        int interval;
        TRepeatedTurn expected;
    } cases[] = {
        {"slow step", 2.34, -0.1, 500, {2.24, -0.1}},
        {"still slow at 60", 2.34, 0.1, 60, {2.44, 0.1}},
        {"fast: cut toward zero, whole degree", 2.74, 0.1, 40, {3.0, 1.0}},
        {"fast below zero cuts toward zero", -2.74, -0.1, 40, {-3.0, -1.0}},
        {"fast with a whole step stays", 2.74, 1.0, 40, {3.74, 1.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TRepeatedTurn turn = RepeatTurn(c.angle, c.step, c.interval);
        EXPECT_NEAR(turn.Angle, c.expected.Angle, 1e-9);
        EXPECT_DOUBLE_EQ(turn.Step, c.expected.Step);
    }
}

// The field shows the negated layer turn with one decimal in the user's format.
TEST(CropWizardRotation, ShownAngle)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const struct {
        double layer;
        const char* english;
        const char* german;
    } cases[] = {
        {0.0, "0.0", "0,0"},       {-0.0, "0.0", "0,0"},   {0.04, "0.0", "0,0"}, // never "-0.0"
        {-0.1, "0.1", "0,1"},      {2.25, "-2.2", "-2,2"}, {-359.96, "360.0", "360,0"},
        {90, "-90.0", "-90,0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShownRotationAngle(c.layer, english), QString::fromLatin1(c.english)) << c.layer;
        EXPECT_EQ(ShownRotationAngle(c.layer, german), QString::fromLatin1(c.german)) << c.layer;
    }
}

// A typed angle applies (negated) only when it is a number in the user's
// format within -360..360.
TEST(CropWizardRotation, TypedAngle)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct {
        const char* text;
        std::optional<double> layer;
    } cases[] = {
        {"1,5", -1.5},  {"-12", 12.0},     {"0", 0.0},       {"360", -360.0},  {" 2,0 ", -2.0},
        {"", {}},       {"-", {}},         {"1.5x", {}},     {"abc", {}},      {"360,1", {}},
        {"-400", {}},   {"nan", {}},       {"inf", {}},      {"1e400", {}},
    };
    for (const auto& c : cases) {
        const std::optional<double> layer = TypedRotationAngle(QString::fromLatin1(c.text), german);
        EXPECT_EQ(layer, c.layer) << c.text;
        if (layer && *layer == 0) {
            EXPECT_FALSE(std::signbit(*layer)) << c.text;
        }
    }
}

// The measure labels: millimetres and pixels rounded with halves to even,
// inches with three significant digits shown with one decimal.
TEST(CropWizardMeasures, LengthAndHeadSizeTexts)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct {
        double value;
        U unit;
        const QLocale* locale;
        const char* text;
    } cases[] = {
        {34.5, U::uomMM, &english, "34mm"},       {35.5, U::uomMM, &english, "36mm"},
        {34.49, U::uomMM, &english, "34mm"},      {0, U::uomMM, &english, "0mm"},
        {414.5, U::uomPixel, &english, "414px"},  {413.7, U::uomPixel, &english, "414px"},
        {1.3125, U::uomInch, &english, "1.3Inch"}, {1.38, U::uomInch, &english, "1.4Inch"},
        {1.349, U::uomInch, &english, "1.4Inch"}, // 1.35 first (three digits), then one decimal
        {1234.5, U::uomInch, &english, "1,230.0Inch"}, {1.3125, U::uomInch, &german, "1,3Inch"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MeasureLengthText(c.value, c.unit, *c.locale), QString::fromLatin1(c.text)) << c.value;

    EXPECT_EQ(HeadSizeText(34.5, 76, U::uomMM, english), QStringLiteral("34mm (76%)"));
    EXPECT_EQ(HeadSizeText(1.3125, 70, U::uomInch, english), QStringLiteral("1.3Inch (70%)"));
    EXPECT_EQ(FacialAreaText(75), QStringLiteral("75%"));
}

// The facial-area cell: green or red with white text under a checking rule,
// grey with light-grey text otherwise.
TEST(CropWizardMeasures, FacialAreaColours)
{
    EXPECT_EQ(FacialAreaColours(true, true), (TFacialAreaColours{0xFFFFFF, 0x609329}));
    EXPECT_EQ(FacialAreaColours(true, false), (TFacialAreaColours{0xFFFFFF, 0x4C5FE2}));
    EXPECT_EQ(FacialAreaColours(false, true), (TFacialAreaColours{0xCDCDCD, 0x808080}));
    EXPECT_EQ(FacialAreaColours(false, false), (TFacialAreaColours{0xCDCDCD, 0x808080}));
}

// The straightened copy keeps the picture's name and extension; a copy of a
// copy drops the temporary folder's unique prefix and adds one more "-Rotate".
TEST(CropWizardCopy, StraightenedCopyName)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/photos/portrait.png", "portrait-Rotate.png"},
        {"/photos/Portrait.JPG", "Portrait-Rotate.JPG"},
        {"/photos/archive.2024.jpg", "archive.2024-Rotate.jpg"},
        {"/photos/noextension", "noextension-Rotate"},
        {"/tmp/x/0f8fad5b-d9cb-469f-a165-70867728950e-3-portrait-Rotate.png", "portrait-Rotate-Rotate.png"},
    };
    for (const auto& [picture, copy] : cases)
        EXPECT_EQ(StraightenedCopyName(QString::fromLatin1(picture)), QString::fromLatin1(copy)) << picture;
}

// A name longer than the room given loses the end of its base name, whole
// characters at a time, and keeps "-Rotate" and the extension; only an
// extension that leaves no room at all is cut itself.
TEST(CropWizardCopy, StraightenedCopyNameFitsTheRoomGiven)
{
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80"); // four bytes, two UTF-16 units
    const QString ideogram = QString::fromUtf8("\xE7\x85\xA7");  // three bytes
    const struct {
        const char* name;
        QString picture;
        int maxBytes;
        QString copy;
    } cases[] = {
        {"fits", "/p/portrait.png", 19, "portrait-Rotate.png"},
        {"one byte short", "/p/portrait.png", 18, "portrai-Rotate.png"},
        {"long ASCII", "/p/" + QString(250, 'a') + ".png", 197, QString(186, 'a') + "-Rotate.png"},
        {"three-byte characters", "/p/" + ideogram.repeated(80) + ".jpg", 197, ideogram.repeated(62) + "-Rotate.jpg"},
        {"surrogate pairs", "/p/" + smile.repeated(60) + ".jpg", 197, smile.repeated(46) + "-Rotate.jpg"},
        {"absurd extension", "/p/a." + QString(240, 'x'), 197, "-Rotate." + QString(189, 'x')},
    };
    for (const auto& c : cases) {
        const QString copy = StraightenedCopyName(c.picture, c.maxBytes);
        EXPECT_EQ(copy, c.copy) << c.name;
        EXPECT_LE(QFile::encodeName(copy).size(), c.maxBytes) << c.name;
        EXPECT_EQ(QString::fromUtf8(copy.toUtf8()), copy) << c.name << ": no character is cut in half";
    }
}

// The copy is written only under a new name: an existing file or a link put
// in its place is refused and left as it was; a new name gets JPEG data.
TEST(CropWizardCopy, WritesOnlyUnderANewName)
{
    QTemporaryDir dir;
    platform::Bitmap picture(40, 30);
    picture.fill(Qt::gray);
    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    const QString link = dir.filePath(QStringLiteral("link-Rotate.jpg"));
    ASSERT_TRUE(QFile::link(victim, link));
    const QString dangling = dir.filePath(QStringLiteral("dangling-Rotate.jpg"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nowhere.jpg")), dangling));

    for (const QString& taken : {victim, link, dangling}) {
        EXPECT_THROW(WriteStraightenedCopy(picture, taken, 300), platform::IOError) << taken.toStdString();
    }
    QFile kept(victim);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("nowhere.jpg"))));

    const QString fresh = dir.filePath(QStringLiteral("portrait-Rotate.png"));
    WriteStraightenedCopy(picture, fresh, 300);
    QFile written(fresh);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.read(3), QByteArray("\xFF\xD8\xFF", 3));
}

} // namespace
