// The update check, download, verification and installation against a real
// HTTPS server on this machine.
#include "HttpsTestServer.h"
#include "SlowHttpsServer.h"
#include "UpdateTestSupport.h"
#include "app/update/Update.Client.h"
#include "app/update/Update.Module.h"
#include "app/update/Update.Wizard.h"
#include "kit/Brisolt.Common.h"
#include "platform/data/IniFile.h"
#include "platform/net/HttpsFetch.h"
#include "support/DataHome.h"
#include "support/FileSizeLimit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace updatetest;

namespace {

QString withoutSlash(QString folder)
{
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

class UpdateCheckTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_server = std::make_unique<HttpsTestServer>(); }
    static void TearDownTestSuite() { s_server.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(s_server->isRunning()) << "openssl s_server did not start";
        m_dataFolder = withoutSlash(ForceAppDataFolder());
        m_published.control.Version = QStringLiteral("1.0.1.0");
        m_published.control.WhatsNew = {QStringLiteral("Faster crop")};
        m_published.add(QStringLiteral("files/program/Vorlane"), QStringLiteral("Vorlane"), "new program", true);
        m_published.add(QStringLiteral("files/program/lang/Vorlane.DE"), QStringLiteral("lang/Vorlane.DE"), "neue Sprache");
        m_published.add(QStringLiteral("files/data/CatalogUpdate.dat"), QStringLiteral("{cad}\\CatalogUpdate.dat"), "catalog");
    }

    TWebUpdate client()
    {
        TWebUpdate update;
        update.URL = s_server->address().resolved(QUrl(QStringLiteral("/updates/Vorlane.inf")));
        update.PublicKey = m_keys.publicKey;
        update.Folders = {m_program.path(), m_dataFolder};
        update.CurrentVersion = QStringLiteral("v1.0.0.1");
        update.StoreFileName = m_dataFolder + QStringLiteral("/VorlaneUpdate.ini");
        // The local server answers at once; a loaded test machine may not.
        update.CheckTimeoutMs = 30000;
        update.OnLog = [this](const QString& line) { m_log << line; };
        update.OnConvertPrefix = [this](QString& path) { path.replace(QStringLiteral("{cad}"), m_dataFolder, Qt::CaseInsensitive); };
        update.OnRelaunch = [this] { ++m_relaunches; };
        return update;
    }

    void publish(const QByteArray& controlFile) const
    {
        for (auto it = m_published.payloads.cbegin(); it != m_published.payloads.cend(); ++it)
            s_server->put(QStringLiteral("updates/") + it.key(), it.value());
        s_server->put(QStringLiteral("updates/Vorlane.inf"), controlFile);
    }
    void publish() const { publish(BuildControlFile(m_published.control, m_keys.secretKey)); }
    // Publishes on a slow server: the control file at once, the program file
    // one byte every tickMs, the others at once.
    void publishSlowly(SlowHttpsServer& server, int tickMs) const
    {
        for (auto it = m_published.payloads.cbegin(); it != m_published.payloads.cend(); ++it)
            server.serve(QStringLiteral("/updates/") + it.key(), it.value(),
                         it.key() == QStringLiteral("files/program/Vorlane") ? 1 : 0, tickMs);
        server.serve(QStringLiteral("/updates/Vorlane.inf"), BuildControlFile(m_published.control, m_keys.secretKey));
    }
    void putOldProgram() const
    {
        QFile old(m_program.filePath(QStringLiteral("Vorlane")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old program");
    }

    // The settings that point the module at the test server and its key.
    void configure(const QString& server) const
    {
        platform::IniFile settings(m_dataFolder + QStringLiteral("/Vorlane.ini"));
        settings.writeString(QStringLiteral("Update"), QStringLiteral("Server"), server);
        settings.writeString(QStringLiteral("Update"), QStringLiteral("PublicKey"), QString::fromLatin1(m_keys.publicKey.toBase64()));
        settings.save();
    }

    QMap<QString, QByteArray> written() const
    {
        QMap<QString, QByteArray> all = Snapshot(m_program.path());
        const QMap<QString, QByteArray> data = Snapshot(m_dataFolder, {QStringLiteral("VorlaneUpdate.log")});
        for (auto it = data.cbegin(); it != data.cend(); ++it)
            all.insert(QStringLiteral("{CAD}/") + it.key(), it.value());
        return all;
    }

    QString logText() const { return m_log.join(QLatin1Char('\n')); }

    static std::unique_ptr<HttpsTestServer> s_server;
    ScopedDataHome m_home;
    QTemporaryDir m_program;
    QTemporaryDir m_outside;
    QString m_dataFolder;
    platform::SigningKeyPair m_keys = platform::GenerateSigningKeyPair();
    Published m_published;
    QStringList m_log;
    int m_relaunches = 0;
};

std::unique_ptr<HttpsTestServer> UpdateCheckTest::s_server;

// A newer version is found, every file is downloaded into a private temporary
// folder (never the current one), checked and installed, and the store records the date.
TEST_F(UpdateCheckTest, NewerVersionIsDownloadedCheckedAndInstalled)
{
    publish();
    QTemporaryDir current;
    const QString previousCurrent = QDir::currentPath();
    QDir::setCurrent(current.path());
    // A temporary folder of this test's own, so that the download folders of
    // tests running beside it are not taken for this one's.
    QTemporaryDir temporary;
    const QByteArray previousTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    TWebUpdate update = client();
    QStringList downloadFolders;
    update.OnProgress = [&](int, qint64, qint64) {
        for (const QFileInfo& folder : QDir(QDir::tempPath()).entryInfoList({QStringLiteral("VorlaneUpdate-*")}, QDir::Dirs))
            if (folder.permissions() == (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser))
                downloadFolders << folder.absoluteFilePath();
    };

    ASSERT_TRUE(update.NewVersionAvailable());
    update.DownloadAndInstall();
    QDir::setCurrent(previousCurrent);
    if (previousTemporary.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", previousTemporary);

    EXPECT_FALSE(downloadFolders.isEmpty()) << "no private download folder seen";
    EXPECT_TRUE(QDir(current.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    EXPECT_EQ(ReadAll(m_program.filePath(QStringLiteral("Vorlane"))), "new program");
    EXPECT_TRUE(QFileInfo(m_program.filePath(QStringLiteral("Vorlane"))).isExecutable());
    EXPECT_EQ(ReadAll(m_program.filePath(QStringLiteral("lang/Vorlane.DE"))), "neue Sprache");
    EXPECT_FALSE(QFileInfo(m_program.filePath(QStringLiteral("lang/Vorlane.DE"))).isExecutable());
    EXPECT_EQ(ReadAll(m_dataFolder + QStringLiteral("/CatalogUpdate.dat")), "catalog");
    EXPECT_EQ(update.LastUpdateDate(), QDate::currentDate());
    for (const QString& folder : downloadFolders)
        EXPECT_FALSE(QFileInfo::exists(folder)) << "download folder left behind";
}

// A disk that fills up while the files are installed: the install raises and
// says why, the old program stays byte for byte, no new file, no temporary
// and no new date are left behind.
TEST_F(UpdateCheckTest, FullDiskDuringTheInstallChangesNothing)
{
    m_published.add(QStringLiteral("files/program/Vorlane.dat.big"), QStringLiteral("Vorlane.big"), QByteArray(5000, 'b'));
    publish();
    QFile old(m_program.filePath(QStringLiteral("Vorlane")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old program");
    old.close();
    TWebUpdate update = client();
    std::unique_ptr<testsupport::FileSizeLimit> full;
    update.OnLog = [&](const QString& line) {
        m_log << line;
        if (line.startsWith(QStringLiteral("Installing")))
            full = std::make_unique<testsupport::FileSizeLimit>(1000);
    };
    ASSERT_TRUE(update.NewVersionAvailable());
    const std::optional<QDate> dateBefore = update.LastUpdateDate();
    const auto before = written();

    EXPECT_THROW(update.DownloadAndInstall(), platform::IOError);
    full.reset();

    EXPECT_EQ(written(), before);
    EXPECT_EQ(update.LastUpdateDate(), dateBefore);
    EXPECT_TRUE(logText().contains(QStringLiteral("Vorlane.big"))) << qPrintable(logText());
}

// A server that offers the running version or an older one offers nothing.
TEST_F(UpdateCheckTest, SameOrOlderVersionIsNoUpdate)
{
    for (const char* version : {"1.0.0.1", "1.0.0", "0.9.9.9"}) {
        m_published.control.Version = QLatin1String(version);
        publish();
        TWebUpdate update = client();
        EXPECT_FALSE(update.NewVersionAvailable()) << version;
    }
}

struct Refusal {
    const char* name;
    std::function<void(UpdateCheckTest&, Published&, const QString& outside, const QString& program)> spoil;
    std::function<QByteArray(const QByteArray& signedFile)> controlFile; // what the server sends instead
    const char* reason;                                                  // part of the logged reason
};

class UpdateRefusalTest : public UpdateCheckTest, public ::testing::WithParamInterface<Refusal> {};

// Whatever does not check out is refused before anything is written: the
// program's folder and the data folder stay as they were, and the log says why.
TEST_P(UpdateRefusalTest, NothingIsWritten)
{
    const Refusal& refusal = GetParam();
    if (refusal.spoil)
        refusal.spoil(*this, m_published, m_outside.path(), m_program.path());
    const QByteArray signedFile = BuildControlFile(m_published.control, m_keys.secretKey);
    publish(refusal.controlFile ? refusal.controlFile(signedFile) : signedFile);
    const auto before = written();

    TWebUpdate update = client();
    EXPECT_THROW(
        {
            update.NewVersionAvailable();
            update.DownloadAndInstall();
        },
        platform::Exception);

    EXPECT_EQ(written(), before);
    EXPECT_TRUE(QDir(m_outside.path()).isEmpty());
    EXPECT_TRUE(logText().contains(QLatin1String(refusal.reason), Qt::CaseInsensitive)) << qPrintable(logText());
}

QByteArray replaced(QByteArray data, const char* from, const char* to)
{
    return data.replace(from, to);
}

const Refusal kRefusals[] = {
    {"PayloadHashDiffers",
     [](UpdateCheckTest&, Published& p, const QString&, const QString&) { p.payloads[QStringLiteral("files/program/lang/Vorlane.DE")] = "neue Sprachx"; },
     nullptr, "does not match its SHA-256"},
    {"PayloadLongerThanListed",
     [](UpdateCheckTest&, Published& p, const QString&, const QString&) { p.payloads[QStringLiteral("files/data/CatalogUpdate.dat")] = "catalog and more"; },
     nullptr, "larger than"},
    {"SignedByAnotherKey", nullptr,
     [](const QByteArray& signedFile) {
         const QByteArray body = signedFile.left(signedFile.indexOf("Signature\t"));
         return body + "Signature\t" + platform::Sign(body, platform::GenerateSigningKeyPair().secretKey).toBase64() + "\n";
     },
     "signature does not match"},
    {"ChangedAfterSigning", nullptr, [](const QByteArray& signedFile) { return replaced(signedFile, "1.0.1.0", "1.0.2.0"); },
     "signature does not match"},
    {"SignatureMissing", nullptr, [](const QByteArray& signedFile) { return signedFile.left(signedFile.indexOf("Signature\t")); },
     "not signed"},
    {"TargetClimbsOut",
     [](UpdateCheckTest&, Published& p, const QString&, const QString&) { p.control.Files[1].Target = QStringLiteral("lang/../../evil"); },
     nullptr, "\"..\""},
    {"DataTargetClimbsOut",
     [](UpdateCheckTest&, Published& p, const QString&, const QString&) { p.control.Files[2].Target = QStringLiteral("{CAD}\\..\\evil"); },
     nullptr, "\"..\""},
    {"AbsoluteTargetElsewhere",
     [](UpdateCheckTest&, Published& p, const QString& outside, const QString&) { p.control.Files[1].Target = outside + QStringLiteral("/evil"); },
     nullptr, "outside"},
    {"SymbolicLinkOutOfTheFolder",
     [](UpdateCheckTest&, Published& p, const QString& outside, const QString& program) {
         QFile::link(outside, program + QStringLiteral("/plugins"));
         p.control.Files[1].Target = QStringLiteral("plugins/evil.so");
     },
     nullptr, "outside"},
    {"TargetIsASymbolicLink",
     [](UpdateCheckTest&, Published&, const QString& outside, const QString& program) {
         QFile::link(outside + QStringLiteral("/victim"), program + QStringLiteral("/Vorlane"));
     },
     nullptr, "symbolic link"},
};

INSTANTIATE_TEST_SUITE_P(Refusals, UpdateRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// Plain http is refused before any connection is made.
TEST_F(UpdateCheckTest, PlainHttpIsRefusedWithoutConnecting)
{
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    configure(QStringLiteral("http://127.0.0.1:%1").arg(listener.serverPort()));
    TUpdateModule module;
    const auto before = written();

    EXPECT_THROW(module.CheckUpdates(), EUpdateRefused);
    EXPECT_THROW(platform::FetchHttps(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(listener.serverPort())), {}),
                 platform::NetworkError);

    EXPECT_FALSE(listener.waitForNewConnection(200));
    EXPECT_EQ(written(), before);
    EXPECT_FALSE(module.Restarting());
}

// A server whose certificate this process does not trust is refused.
TEST_F(UpdateCheckTest, UntrustedCertificateIsRefused)
{
    publish();
    const QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    QSslConfiguration untrusting = trusting;
    untrusting.setCaCertificates(QSslConfiguration::systemCaCertificates());
    QSslConfiguration::setDefaultConfiguration(untrusting);
    const auto before = written();

    TWebUpdate update = client();
    EXPECT_THROW(update.NewVersionAvailable(), platform::NetworkError);
    QSslConfiguration::setDefaultConfiguration(trusting);

    EXPECT_EQ(written(), before);
    EXPECT_TRUE(logText().contains(QLatin1String("certificate"), Qt::CaseInsensitive)) << qPrintable(logText());
}

// At start-up a control file that fails its check is not shown as an offer:
// the user is told why (the error reaches the caller) and nothing is written.
TEST_F(UpdateCheckTest, StartUpReportsAControlFileThatFailsItsCheck)
{
    const QByteArray signedFile = BuildControlFile(m_published.control, platform::GenerateSigningKeyPair().secretKey);
    publish(signedFile);
    configure(s_server->address().toString());
    TUpdateModule module;
    const auto before = written();

    try {
        module.CheckUpdates();
        FAIL() << "the control file was accepted";
    } catch (const EUpdateRefused& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("signature"))) << qPrintable(error.message());
    }
    EXPECT_EQ(written(), before);
    EXPECT_FALSE(module.Restarting());
    EXPECT_TRUE(ReadAll(m_dataFolder + QStringLiteral("/VorlaneUpdate.log")).contains("signature does not match"));
}

// A server that accepts the connection but never answers: start-up goes on
// after the check's timeout, with no error for the user, only a log line that
// says what happened: the server never took part in a secure connection.
TEST_F(UpdateCheckTest, SilentServerLetsStartUpGoOn)
{
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    configure(QStringLiteral("https://127.0.0.1:%1").arg(silent.serverPort()));
    TUpdateModule module;
    const auto before = written();

    EXPECT_NO_THROW(module.CheckUpdates());

    EXPECT_FALSE(module.Restarting());
    EXPECT_EQ(written(), before);
    const QByteArray log = ReadAll(m_dataFolder + QStringLiteral("/VorlaneUpdate.log"));
    EXPECT_TRUE(log.contains("the TLS handshake did not end within")) << log.toStdString();
}

// Drives the modal update wizard: whenever it shows, calls act with it.
class WizardDriver {
public:
    explicit WizardDriver(std::function<void(TWebUpdateWizard&)> act) : m_act(std::move(act))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* wizard = qobject_cast<TWebUpdateWizard*>(QApplication::activeModalWidget()))
                m_act(*wizard);
        });
        m_timer.start(20);
    }

private:
    std::function<void(TWebUpdateWizard&)> m_act;
    QTimer m_timer;
};

QString shownText(const QWizardPage* page)
{
    QStringList texts;
    for (const QLabel* label : page->findChildren<QLabel*>())
        texts << label->text();
    return texts.join(QLatin1Char('\n'));
}

// Start-up finds the newer version and opens the wizard; installing waits for
// "Get update"; "Restart" at the end asks for the restart.
TEST_F(UpdateCheckTest, StartUpInstallsOnlyAfterTheUserConfirms)
{
    publish();
    configure(s_server->address().toString());
    TUpdateModule module;
    module.SetLangID(7);
    module.WebUpdate().Folders.Program = m_program.path();
    module.WebUpdate().OnRelaunch = [this] { ++m_relaunches; };
    bool writtenBeforeConfirm = true;
    QString shownOffer;
    QString finishText;
    WizardDriver driver([&](TWebUpdateWizard& wizard) {
        if (wizard.currentId() == TWebUpdateWizard::pgResult) {
            shownOffer = shownText(wizard.currentPage());
            writtenBeforeConfirm = QFileInfo::exists(m_program.filePath(QStringLiteral("Vorlane")));
            wizard.button(QWizard::NextButton)->click();
        } else if (wizard.currentId() == TWebUpdateWizard::pgDownload && wizard.currentPage()->isComplete()) {
            finishText = wizard.button(QWizard::FinishButton)->text();
            wizard.button(QWizard::FinishButton)->click();
        }
    });

    module.CheckUpdates();

    EXPECT_FALSE(writtenBeforeConfirm);
    EXPECT_TRUE(shownOffer.contains(QStringLiteral("Eine neuere Version wurde gefunden"))) << qPrintable(shownOffer);
    EXPECT_TRUE(shownOffer.contains(QStringLiteral("1.0.1.0")));
    EXPECT_EQ(finishText, QStringLiteral("Neu starten"));
    EXPECT_EQ(ReadAll(m_program.filePath(QStringLiteral("Vorlane"))), "new program");
    EXPECT_EQ(ReadAll(m_dataFolder + QStringLiteral("/CatalogUpdate.dat")), "catalog");
    EXPECT_TRUE(module.Restarting());
    EXPECT_EQ(m_relaunches, 1);
}

// A payload that fails its check in the wizard: the user is told, nothing is
// installed and no restart is asked for.
TEST_F(UpdateCheckTest, WizardShowsAFailedCheck)
{
    m_published.payloads[QStringLiteral("files/program/Vorlane")] = "bad program";
    publish();
    configure(s_server->address().toString());
    TUpdateModule module;
    module.WebUpdate().Folders.Program = m_program.path();
    module.WebUpdate().OnRelaunch = [this] { ++m_relaunches; };
    const auto before = written();
    QString shownFailure;
    WizardDriver driver([&](TWebUpdateWizard& wizard) {
        if (wizard.currentId() == TWebUpdateWizard::pgResult) {
            wizard.button(QWizard::NextButton)->click();
        } else if (wizard.currentId() == TWebUpdateWizard::pgDownload && wizard.currentPage()->isComplete()) {
            shownFailure = shownText(wizard.currentPage()) + QLatin1Char('\n') + wizard.button(QWizard::FinishButton)->text();
            wizard.button(QWizard::FinishButton)->click();
        }
    });

    module.CheckUpdates();

    EXPECT_TRUE(shownFailure.contains(QStringLiteral("Failed to download updates"))) << qPrintable(shownFailure);
    EXPECT_TRUE(shownFailure.contains(QStringLiteral("SHA-256")));
    EXPECT_TRUE(shownFailure.endsWith(QStringLiteral("Exit")));
    EXPECT_EQ(written(), before);
    EXPECT_FALSE(module.Restarting());
    EXPECT_EQ(m_relaunches, 0);
    EXPECT_TRUE(ReadAll(m_dataFolder + QStringLiteral("/VorlaneUpdate.log")).contains("SHA-256"));
}

// A payload that trickles in (a throttled line) ends the download at the
// minimum rate, long before the idle timeout; nothing is installed.
TEST_F(UpdateCheckTest, TricklingDownloadEndsAtTheMinimumRate)
{
    SlowHttpsServer slow;
    ASSERT_TRUE(slow.isRunning());
    publishSlowly(slow, 300);
    putOldProgram();
    TWebUpdate update = client();
    update.URL = slow.address().resolved(QUrl(QStringLiteral("/updates/Vorlane.inf")));
    update.DownloadMinBytesPerSecond = 100;
    update.DownloadRateWindowMs = 1000;
    ASSERT_TRUE(update.NewVersionAvailable());
    const auto before = written();
    try {
        update.DownloadAndInstall();
        ADD_FAILURE() << "the download reported success";
    } catch (const platform::NetworkError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("too slowly"))) << qPrintable(error.message());
    }
    EXPECT_EQ(written(), before);
}

// While the files download the wizard shows "Cancel" and answers the keys:
// Escape ends the download at once and closes the wizard; nothing is
// installed, the old program stays and no restart is asked for.
TEST_F(UpdateCheckTest, DownloadCanBeCancelled)
{
    SlowHttpsServer slow;
    ASSERT_TRUE(slow.isRunning());
    publishSlowly(slow, 300);
    putOldProgram();
    configure(slow.address().toString());
    TUpdateModule module;
    module.WebUpdate().Folders.Program = m_program.path();
    module.WebUpdate().OnRelaunch = [this] { ++m_relaunches; };
    const auto before = written();
    QElapsedTimer clock;
    clock.start();
    qint64 downloadSeenAt = -1;
    qint64 escapeAt = -1;
    bool cancelShown = false;
    WizardDriver driver([&](TWebUpdateWizard& wizard) {
        if (wizard.currentId() == TWebUpdateWizard::pgResult) {
            QTest::mouseClick(wizard.button(QWizard::NextButton), Qt::LeftButton);
        } else if (wizard.currentId() == TWebUpdateWizard::pgDownload && escapeAt < 0) {
            if (downloadSeenAt < 0)
                downloadSeenAt = clock.elapsed();
            if (clock.elapsed() - downloadSeenAt < 400)
                return;
            cancelShown = wizard.button(QWizard::CancelButton)->isVisible();
            escapeAt = clock.elapsed();
            QTest::keyClick(&wizard, Qt::Key_Escape);
        }
    });

    module.CheckUpdates();
    const qint64 closedAt = clock.elapsed();

    ASSERT_GE(escapeAt, 0) << "the download page never showed";
    EXPECT_TRUE(cancelShown);
    EXPECT_LT(closedAt - escapeAt, 1500) << "the wizard went on after Escape";
    EXPECT_EQ(written(), before);
    EXPECT_FALSE(module.Restarting());
    EXPECT_EQ(m_relaunches, 0);
}

#ifdef VORLANE_MAKEUPDATE
// The developer program makes a key, signs a folder, and what it makes
// installs: programs into the program's folder, "{CAD}" files into the data folder.
TEST_F(UpdateCheckTest, MakeUpdateBuildsAnInstallableUpdate)
{
    QTemporaryDir work;
    const QString key = work.filePath(QStringLiteral("secret.key"));
    QProcess keygen;
    keygen.start(QStringLiteral(VORLANE_MAKEUPDATE), {QStringLiteral("keygen"), key});
    ASSERT_TRUE(keygen.waitForFinished(30000));
    ASSERT_EQ(keygen.exitCode(), 0) << keygen.readAllStandardError().constData();
    EXPECT_EQ(QFile::permissions(key) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    const QByteArray publicKey = QByteArray::fromBase64(keygen.readAllStandardOutput().trimmed());

    const QString folder = work.filePath(QStringLiteral("release"));
    QDir().mkpath(folder + QStringLiteral("/{CAD}"));
    QDir().mkpath(folder + QStringLiteral("/lang"));
    QFile program(folder + QStringLiteral("/Vorlane"));
    program.open(QIODevice::WriteOnly);
    program.write("made program");
    program.close();
    program.setPermissions(program.permissions() | QFile::ExeOwner);
    for (const auto& [name, content] : {std::pair{"/lang/Vorlane.IT", "lingua"}, std::pair{"/{CAD}/CatalogUpdate.dat", "made catalog"}}) {
        QFile file(folder + QLatin1String(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }
    QProcess sign;
    sign.start(QStringLiteral(VORLANE_MAKEUPDATE),
               {QStringLiteral("sign"), key, QStringLiteral("2.0.0.0"), folder, s_server->root() + QStringLiteral("/updates")});
    ASSERT_TRUE(sign.waitForFinished(30000));
    ASSERT_EQ(sign.exitCode(), 0) << sign.readAllStandardError().constData();
    s_server->serveFolder(QStringLiteral("updates"));

    TWebUpdate update = client();
    update.PublicKey = publicKey;
    ASSERT_TRUE(update.NewVersionAvailable());
    update.DownloadAndInstall();

    EXPECT_EQ(ReadAll(m_program.filePath(QStringLiteral("Vorlane"))), "made program");
    EXPECT_TRUE(QFileInfo(m_program.filePath(QStringLiteral("Vorlane"))).isExecutable());
    EXPECT_EQ(ReadAll(m_program.filePath(QStringLiteral("lang/Vorlane.IT"))), "lingua");
    EXPECT_EQ(ReadAll(m_dataFolder + QStringLiteral("/CatalogUpdate.dat")), "made catalog");
    EXPECT_FALSE(QFileInfo::exists(m_program.filePath(QStringLiteral("{CAD}"))));
}
#endif

} // namespace
