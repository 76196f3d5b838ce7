/*
 * Runs the update wizard against a local HTTPS server and hands its pages to a callback. Before
 * each of three walks, the server is given a control file signed with a fresh key and one payload,
 * which can be spoiled. Each walk then builds a new update client and wizard aimed at that server
 * and presses Next to start the check. When a download is offered, the walk presses Next again and
 * waits for the download page to finish. After each wait, the wizard's window is allowed to settle
 * before `look` is called.
 */
#include "UpdateWizardWalk.h"

#include "HttpsTestServer.h"
#include "UpdateTestSupport.h"
#include "app/update/Update.Client.h"
#include "app/update/Update.Wizard.h"
#include "support/UserHands.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace screenwalk {
namespace {

struct Server {
    HttpsTestServer https;
    // The key pair is made once per server, so the control file's signature and the client's
    // PublicKey match in every walk.
    platform::SigningKeyPair keys = platform::GenerateSigningKeyPair();

    // Offers version with one payload; a payload that does not match its
    // checksum when spoiled.
    void offer(const QString& version, bool spoiled)
    {
        updatetest::Published published;
        published.control.Version = version;
        published.control.WhatsNew = {QStringLiteral("1.0.1.0")};
        published.add(QStringLiteral("files/program/Vorlane"), QStringLiteral("Vorlane"), "new program", true);
        if (spoiled)
            published.payloads[QStringLiteral("files/program/Vorlane")] = "spoiled";
        for (auto it = published.payloads.cbegin(); it != published.payloads.cend(); ++it)
            https.put(QStringLiteral("updates/") + it.key(), it.value());
        https.put(QStringLiteral("updates/Vorlane.inf"), BuildControlFile(published.control, keys.secretKey));
    }
};

// Clicks one of the wizard's buttons, which must be on show.
void Press(QWizard& wizard, QWizard::WizardButton which)
{
    QAbstractButton* button = wizard.button(which);
    ASSERT_TRUE(button && button->isVisible() && button->isEnabled()) << "wizard button " << int(which) << " not usable";
    testsupport::Click(button);
}

// Waits until the wizard has kept its geometry for a while: a page that
// grew has been laid out and fitted to the screen.
void Settle(QWidget& wizard)
{
    QRect last;
    int still = 0;
    (void)QTest::qWaitFor(
        [&] {
            // Counts unchanged polls in a row. The first poll compares against an empty QRect and
            // so normally starts the count at zero. The result of the wait is ignored, so after 5
            // s the caller moves on anyway.
            still = wizard.geometry() == last ? still + 1 : 0;
            last = wizard.geometry();
            return still >= 5;
        },
        5000);
}

} // namespace

bool WalkUpdateWizard(unsigned languageId, const LookAt& look, QString* why)
{
    Server server;
    // Fails before any walk, leaving `look` uncalled.
    if (!server.https.isRunning()) {
        *why = QStringLiteral("openssl s_server did not start");
        return false;
    }
    // Both folders live across all three walks.
    QTemporaryDir program;
    QTemporaryDir data;
    const struct {
        const char* name;
        const char* version;
        bool spoiled;
        bool download;
    } walks[] = {
        {"update-wizard-installed", "1.0.1.0", false, true},
        {"update-wizard-failed", "1.0.1.0", true, true},
        {"update-wizard-current", "1.0.0.1", false, false},
    };
    for (const auto& walk : walks) {
        // Replaces the files the previous walk offered at the same server paths.
        server.offer(QString::fromLatin1(walk.version), walk.spoiled);
        TWebUpdate update;
        update.URL = server.https.address().resolved(QUrl(QStringLiteral("/updates/Vorlane.inf")));
        update.PublicKey = server.keys.publicKey;
        update.Folders = {program.path(), data.path()};
        update.CurrentVersion = QStringLiteral("v1.0.0.1");
        update.StoreFileName = data.filePath(QStringLiteral("VorlaneUpdate.ini"));
        update.CheckTimeoutMs = 30000;
        TWebUpdateWizard wizard(update, WizardLanguageOf(languageId));
        wizard.restart();
        wizard.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&wizard));
        // "Start": the version check runs and its result shows.
        Press(wizard, QWizard::NextButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return wizard.currentId() == TWebUpdateWizard::pgResult; }, 30000));
        Settle(wizard);
        const QString name = QString::fromLatin1(walk.name);
        if (!walk.download) {
            look(name, &wizard);
            continue;
        }
        // The first two walks both pass this same name, so the offer page is seen twice.
        look(QStringLiteral("update-wizard-offer"), &wizard);
        // "Get update": the files download, are checked and installed.
        Press(wizard, QWizard::NextButton);
        // Waits for completion rather than success, so the spoiled walk also ends here.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return wizard.currentId() == TWebUpdateWizard::pgDownload && wizard.currentPage()->isComplete(); },
            30000));
        Settle(wizard);
        look(name, &wizard);
    }
    return true;
}

} // namespace screenwalk
