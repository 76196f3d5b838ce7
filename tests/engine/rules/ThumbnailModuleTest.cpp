// Thumbnails of Photoshop files with the program's Photoshop module missing:
// the test program runs a copy of itself from a folder that lacks the module.
#include "engine/rules/Brisolt.ThumbnailModel.h"
#include "kit/KitShared.h"
#include "support/CraftedPictures.h"
#include "support/MessageAnswers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr char kPsdModule[] = "libvorlane-psd.so";

// The child side: three Photoshop pictures, their thumbnails made on workers
// as the thumbnail list makes them.
TEST(ThumbnailsWithoutPsdModuleChild, TellOnce)
{
    const QString folder = qEnvironmentVariable("VORLANE_WITHOUT_PSD_CHILD");
    if (folder.isEmpty())
        GTEST_SKIP() << "runs only as the child of ThumbnailsWithoutPsdModule.UserIsToldOnceNamingTheFile";
    testsupport::MessageAnswers answers(mrOk);
    for (int i = 0; i < 3; ++i) {
        QImage thumbnail(1, 1, QImage::Format_RGB32);
        const QString picture = QDir(folder).filePath(QString("p%1.psd").arg(i));
        std::thread worker([&] { thumbnail = LoadThumbnailImage(picture, QSize(100, 100)); });
        worker.join();
        EXPECT_TRUE(thumbnail.isNull());
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !answers.asked.isEmpty(); }, 5000));
    QTest::qWait(200);
    ASSERT_EQ(answers.asked.size(), 1) << answers.asked.join('\n').toStdString();
    const QString missing = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath() + '/' + kPsdModule;
    EXPECT_TRUE(answers.asked.first().contains(missing)) << answers.asked.first().toStdString();
}

} // namespace

// The thumbnails stay blank, and the user is told once, naming the missing
// file, however many Photoshop pictures are shown.
TEST(ThumbnailsWithoutPsdModule, UserIsToldOnceNamingTheFile)
{
    QTemporaryDir pictures;
    for (int i = 0; i < 3; ++i) {
        QFile file(pictures.filePath(QString("p%1.psd").arg(i)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(crafted::Psd(QSize(40, 30)));
    }
    // The program's folder, without the Photoshop module: links to the test
    // program and to its other modules.
    QTemporaryDir program;
    const QDir built(QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    for (const QString& name : built.entryList({self, "libvorlane-*.so"}, QDir::Files)) {
        if (name == QLatin1String(kPsdModule))
            continue;
        const QByteArray from = QFile::encodeName(built.filePath(name));
        const QByteArray to = QFile::encodeName(program.filePath(name));
        if (::link(from.constData(), to.constData()) != 0) {
            ASSERT_TRUE(QFile::copy(built.filePath(name), program.filePath(name))) << name.toStdString();
        }
    }
    ASSERT_FALSE(QFile::exists(program.filePath(kPsdModule)));

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VORLANE_WITHOUT_PSD_CHILD", pictures.path());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(program.filePath(self), {"--gtest_filter=ThumbnailsWithoutPsdModuleChild.*"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}
