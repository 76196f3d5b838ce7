// The crop path on the same photograph at two display scales: the straightening
// turn, the loaded picture and the crop are the same, so the printed photo does
// not depend on the scale the counter's screen is set to.
#include "app/workarea/Brisolt.Frame.h"
#include "app/workarea/Brisolt.SourcesPanel.h"

#include "engine/crop/ID.Frame.h"
#include "engine/crop/ID.Module.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "engine/rules/Brisolt.ThumbnailView.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.h"
#include "platform/shell/FolderTree.h"
#include "support/DataHome.h"
#include "support/RootOnly.h"
#include "support/TestRules.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Set for the child run: where it writes what the crop found.
constexpr const char* kReportVariable = "VORLANE_CROP_SCALE_REPORT";
constexpr const char* kPhoto = VORLANE_FIXTURES_DIR "/faces/london_001.jpg";

// One screen of 1920 x 1080 device pixels, as a counter's.
QString WriteScreenConfig(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": false, "screens": [
        {"name": "Counter", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    return path;
}

// What the crop path found on the photo, from a run of this program at scale.
QString CropAtScale(const QString& scale, const QString& config, const QString& report)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    environment.insert(QString::fromLatin1(kReportVariable), report);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=CropAtOneScale.*")});
    EXPECT_TRUE(child.waitForFinished(120000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    QFile file(report);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "scale " << scale.toStdString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

// Run by the test below in a child program at one scale: composes the photo
// through the work area (thumbnail, double-click, detection) and writes the
// screen's scale, the loaded picture's size, the turn and the crop.
TEST(CropAtOneScale, WritesWhatTheCropFound)
{
    const QString report = qEnvironmentVariable(kReportVariable);
    if (report.isEmpty())
        GTEST_SKIP() << "run at a chosen scale by CropAtScreenScales";
    const TMessageDialogRunner previous = SetMessageDialogRunner([](TMessageDialog&) { return mrYes; });
    ScopedDataHome home;
    ForceAppDataFolder();
    ASSERT_TRUE(InstallDefaultRulesDatabase());
    QTemporaryDir pictures;
    ASSERT_TRUE(QFile::copy(QString::fromLatin1(kPhoto), pictures.filePath(QStringLiteral("photo.jpg"))));
    TBrisoltFrame frame{nullptr, testsupport::RootOnly};
    frame.resize(1200, 700);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    frame.SetIDInfo(PassportRule());
    ASSERT_TRUE(frame.SourcesPanel()->PathShellTree()->setSelectedFolder(pictures.path()));
    frame.SourcesPanel()->LoadImagesActionExecute();
    ASSERT_EQ(frame.SourcesPanel()->MView()->imageCount(), 1);
    frame.SourcesPanel()->MView()->setSelectedImage(0);
    frame.MViewDblClick();
    SetMessageDialogRunner(previous);

    const TIDModule& crop = *frame.IDFrame()->IDModule();
    const QSize loaded = crop.Layers().layer(TIDModule::kPictureLayer).bitmap.size();
    const QRect cut = crop.LastMaskRect();
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("scale %1\n").arg(frame.screen()->devicePixelRatio()).toUtf8());
    file.write(QStringLiteral("picture %1 x %2, turn %3, crop %4 %5 %6 %7\n")
                   .arg(loaded.width())
                   .arg(loaded.height())
                   .arg(frame.IDFrame()->ImgRotationAngle(), 0, 'f', 3)
                   .arg(cut.x())
                   .arg(cut.y())
                   .arg(cut.width())
                   .arg(cut.height())
                   .toUtf8());
}

// The same photo at scale 1 and 1.5 on a screen of 1080 device pixels gives
// the same turn and crop.
TEST(CropAtScreenScales, SamePhotoGivesTheSameTurnAndCrop)
{
    QTemporaryDir dir;
    const QString config = WriteScreenConfig(dir);
    const QStringList one = CropAtScale(QStringLiteral("1"), config, dir.filePath(QStringLiteral("one.txt"))).split(QLatin1Char('\n'));
    const QStringList larger = CropAtScale(QStringLiteral("1.5"), config, dir.filePath(QStringLiteral("larger.txt"))).split(QLatin1Char('\n'));
    ASSERT_GE(one.size(), 2);
    ASSERT_GE(larger.size(), 2);
    EXPECT_EQ(one[0].toStdString(), "scale 1");
    EXPECT_EQ(larger[0].toStdString(), "scale 1.5") << "the child ran at the larger scale";
    EXPECT_EQ(one[1].toStdString(), larger[1].toStdString());
    EXPECT_TRUE(one[1].startsWith(QStringLiteral("picture "))) << one[1].toStdString();
    EXPECT_FALSE(one[1].contains(QStringLiteral("turn 0.000"))) << "the photo needs straightening";
}
