// Qt's printing backend on a private cupsd whose process is stopped (SIGSTOP),
// as a print server that hangs: every operation that asks the server gives up
// after its deadline with a PrintError saying that the server does not answer,
// instead of waiting on it.
#include "platform/print/PrintBackend.h"
#include "support/PrivateCupsd.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

using testsupport::PrivateCupsd;
using testsupport::RunTool;

const QString kQueue = QStringLiteral("Vorlane-Test-Hung");
// A client that waits on the hung server with no deadline of its own gets it
// back after this long, so that the test ends either way.
constexpr int kWakeHungServerMs = 45000;

struct HungOperation {
    const char* name;
    // Runs the operation on the backend made before the server hung; made is
    // null when the backend itself is made while it hangs.
    std::function<void(std::unique_ptr<platform::PrintBackend>& made)> run;
};

void PrintTo(const HungOperation& operation, std::ostream* out)
{
    *out << operation.name;
}

const HungOperation kHungOperations[] = {
    {"MakingTheBackend", [](std::unique_ptr<platform::PrintBackend>& made) {
         made = std::make_unique<platform::QtPrintBackend>();
     }},
    {"ListingPrinters", [](std::unique_ptr<platform::PrintBackend>& made) { made->printerNames(); }},
    {"ChoosingThePrinter", [](std::unique_ptr<platform::PrintBackend>& made) { made->setCurrentIndex(0); }},
    {"ListingPapers", [](std::unique_ptr<platform::PrintBackend>& made) { made->papers(); }},
    {"Printing", [](std::unique_ptr<platform::PrintBackend>& made) {
         QImage picture(120, 80, QImage::Format_RGB32);
         picture.fill(Qt::blue);
         made->printImage(picture, 300, QStringLiteral("Hung"));
     }},
};

class LayoutCupsHungServer : public testing::TestWithParam<HungOperation> {};

TEST_P(LayoutCupsHungServer, GivesUpSayingTheServerDoesNotAnswer)
{
    PrivateCupsd cupsd;
    const QString cannotRun = cupsd.start();
    if (!cannotRun.isEmpty())
        GTEST_SKIP() << "cupsd cannot run here: " << cannotRun.toStdString();
    bool added = false;
    const QString said = RunTool(
        "lpadmin", {"-h", cupsd.socket(), "-p", kQueue, "-E", "-v", "cups-pdf:/", "-P", testsupport::kCupsPdfPpd}, &added);
    ASSERT_TRUE(added) << said.toStdString();
    qputenv("CUPS_SERVER", cupsd.socket().toLocal8Bit());

    std::unique_ptr<platform::PrintBackend> backend;
    if (std::string(GetParam().name) != "MakingTheBackend") {
        backend = std::make_unique<platform::QtPrintBackend>();
        const int queue = int(backend->printerNames().indexOf(kQueue));
        ASSERT_GE(queue, 0);
        backend->setCurrentIndex(queue);
    }
    cupsd.freeze(kWakeHungServerMs);
    QString told;
    try {
        GetParam().run(backend);
    } catch (const platform::PrintError& error) {
        told = error.message();
    }
    cupsd.thaw();
    EXPECT_TRUE(told.contains(QStringLiteral("does not answer"))) << "told: " << told.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryQuestion, LayoutCupsHungServer, testing::ValuesIn(kHungOperations),
                         [](const testing::TestParamInfo<HungOperation>& info) { return std::string(info.param.name); });

} // namespace
