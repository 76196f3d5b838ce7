#include "engine/layout/Layout.Module.h"
#include "engine/layout/Layout.PrintDialog.h"
#include "kit/ImageButton.h"
#include "platform/print/PrintBackend.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::FakePrintBackend;

// A printer whose properties dialog switches the paper to Letter, as a user
// changing the paper in the printer's own dialog does.
class DriverDialogBackend : public FakePrintBackend {
public:
    using FakePrintBackend::FakePrintBackend;
    void showProperties(QWidget* parent) override
    {
        FakePrintBackend::showProperties(parent);
        setPaperId(1);
    }
};

std::vector<FakePrintBackend::FakePrinter> Printers()
{
    const FakePrintBackend::FakePaper a4{{9, "A4"}, {210, 297}};
    const FakePrintBackend::FakePaper letter{{1, "Letter"}, {215.9, 279.4}};
    const FakePrintBackend::FakePaper postcard{{43, "Postcard"}, {100, 148}};
    const FakePrintBackend::FakePaper custom{{256, "Custom"}, {0, 0}};
    return {
        {"Office", {a4, letter}, 9},
        {"Photo booth", {postcard, a4}, 43},
        {"Samsung SL-D800", {postcard, custom}, 43},
    };
}

class PrintDialogTest : public testing::Test {
protected:
    void SetUp() override { previous = platform::SetPrinter(std::unique_ptr<FakePrintBackend>(backend)); }
    void TearDown() override { platform::SetPrinter(std::move(previous)); }

    static QStringList items(const QComboBox* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->itemText(i));
        return texts;
    }
    void choose(QComboBox* list, const QString& text)
    {
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    FakePrintBackend* backend = new DriverDialogBackend(Printers());
    std::unique_ptr<platform::PrintBackend> previous;
    TLayoutModule module;
    TPrintDialog dialog;
};

// First print of a run: the current printer and its current paper.
TEST_F(PrintDialogTest, ShowsTheCurrentPrinterAndPaper)
{
    backend->setCurrentIndex(1);
    dialog.SetModule(&module);
    dialog.SetSelectedPrinter("");
    dialog.SetSelectedPaper("");
    EXPECT_EQ(items(dialog.PrinterComboBox), QStringList({"Office", "Photo booth", "Samsung SL-D800"}));
    EXPECT_EQ(dialog.SelectedPrinter(), "Photo booth");
    EXPECT_EQ(items(dialog.PaperComboBox), QStringList({"A4", "Postcard"}));
    EXPECT_EQ(dialog.SelectedPaper(), "Postcard");
    EXPECT_TRUE(dialog.ConfirmBtn->isEnabled());
}

// Names remembered from an earlier print: a listed one is chosen; one that
// vanished falls back to the current printer or paper.
TEST_F(PrintDialogTest, RememberedNamesOrTheCurrentOnes)
{
    struct Case {
        const char* printer;
        const char* paper;
        const char* shownPrinter;
        const char* shownPaper;
        int printerIndex;
        int paperId;
    };
    const Case cases[] = {
        {"Office", "Letter", "Office", "Letter", 0, 1},
        {"Uninstalled printer", "A4", "Photo booth", "A4", 1, 9},
        {"Office", "Gone paper", "Office", "A4", 0, 9},
        {"Uninstalled printer", "Gone paper", "Photo booth", "Postcard", 1, 43},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.printer) + " / " + c.paper);
        backend->setCurrentIndex(1);
        dialog.SetModule(&module);
        dialog.SetSelectedPrinter(c.printer);
        EXPECT_EQ(dialog.PaperComboBox->currentIndex(), -1); // no paper until it is given
        dialog.SetSelectedPaper(c.paper);
        EXPECT_EQ(dialog.SelectedPrinter(), c.shownPrinter);
        EXPECT_EQ(dialog.SelectedPaper(), c.shownPaper);
        EXPECT_EQ(backend->currentIndex(), c.printerIndex);
        EXPECT_EQ(backend->currentPaperId(), c.paperId);
    }
}

// Every choice reaches the printer at once; Cancel does not take it back.
TEST_F(PrintDialogTest, ChoicesApplyAtOnceAndCancelKeepsThem)
{
    dialog.SetModule(&module);
    choose(dialog.PrinterComboBox, "Photo booth");
    EXPECT_EQ(backend->currentIndex(), 1);
    EXPECT_EQ(items(dialog.PaperComboBox), QStringList({"A4", "Postcard"}));
    EXPECT_EQ(dialog.SelectedPaper(), "Postcard");
    choose(dialog.PaperComboBox, "A4");
    EXPECT_EQ(backend->currentPaperId(), 9);

    dialog.setModal(true);
    dialog.show();
    QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), 2);
    EXPECT_EQ(backend->currentIndex(), 1);
    EXPECT_EQ(backend->currentPaperId(), 9);
}

// A roll printer gets "Auto size", preselected.
TEST_F(PrintDialogTest, RollPrinterPreselectsAutoSize)
{
    dialog.SetModule(&module);
    choose(dialog.PrinterComboBox, "Samsung SL-D800");
    EXPECT_TRUE(items(dialog.PaperComboBox).contains("Auto size"));
    EXPECT_EQ(dialog.SelectedPaper(), "Auto size");
    EXPECT_EQ(backend->currentPaperId(), 256);
}

// A paper changed in the printer's own dialog shows when it closes.
TEST_F(PrintDialogTest, SettingsDialogPaperIsShown)
{
    dialog.SetModule(&module);
    ASSERT_EQ(dialog.SelectedPaper(), "A4");
    QTest::mouseClick(dialog.SettingsBtn, Qt::LeftButton);
    EXPECT_EQ(backend->propertiesShown, 1);
    EXPECT_EQ(dialog.SelectedPaper(), "Letter");
}

// Without any printer, or when the printing system cannot say which one is
// current, nothing is selected and only cancelling is offered. Only the empty
// list says that no printer is installed.
TEST_F(PrintDialogTest, NoPrinterOffersOnlyCancel)
{
    for (const bool installed : {false, true}) {
        SCOPED_TRACE(installed ? "current unknown" : "none installed");
        platform::SetPrinter(std::make_unique<FakePrintBackend>(
            installed ? Printers() : std::vector<FakePrintBackend::FakePrinter>{}));
        if (installed)
            static_cast<FakePrintBackend&>(platform::Printer()).failCurrentIndex = true;
        dialog.SetModule(&module);
        dialog.SetSelectedPrinter("Office 2");
        dialog.SetSelectedPaper("A4");
        EXPECT_EQ(dialog.PrinterComboBox->count(), installed ? 3 : 0);
        EXPECT_EQ(dialog.PrinterComboBox->currentIndex(), -1);
        EXPECT_EQ(dialog.PrinterComboBox->placeholderText(), installed ? QString() : SNoPrinterInstalled());
        EXPECT_EQ(dialog.SelectedPrinter(), QString());
        EXPECT_EQ(dialog.PaperComboBox->count(), 0);
        EXPECT_FALSE(dialog.ConfirmBtn->isEnabled());
        EXPECT_FALSE(dialog.SettingsBtn->isEnabled());
    }
}

// A printer name longer than the list box is whole in the opened list, also
// after the printer list was filled while the dialog was showing.
TEST_F(PrintDialogTest, OpenedListsShowWholeNames)
{
    const QString longName = QStringLiteral("Office Laser MFP 4200 (second floor, next to the reception desk)");
    auto printers = Printers();
    printers[0].name = longName;
    for (const bool fillWhileShown : {false, true}) {
        SCOPED_TRACE(fillWhileShown ? "filled while shown" : "filled before showing");
        platform::SetPrinter(std::make_unique<FakePrintBackend>(printers));
        TPrintDialog form;
        if (!fillWhileShown)
            form.SetModule(&module);
        form.show();
        if (fillWhileShown)
            form.SetModule(&module);
        const int nameWidth = QFontMetrics(form.PrinterComboBox->font()).horizontalAdvance(longName);
        ASSERT_LT(form.PrinterComboBox->width(), nameWidth);
        EXPECT_GT(form.PrinterComboBox->view()->minimumWidth(), nameWidth);
    }
}

// Confirm closes with OK; Cancel, the close button and Esc with Cancel.
TEST_F(PrintDialogTest, ButtonsCloseWithTheirResults)
{
    struct Case {
        const char* name;
        std::function<void(TPrintDialog&)> act;
        int result;
    };
    const Case cases[] = {
        {"confirm", [](TPrintDialog& d) { QTest::mouseClick(d.ConfirmBtn, Qt::LeftButton); }, 1},
        {"cancel", [](TPrintDialog& d) { QTest::mouseClick(d.CancelBtn, Qt::LeftButton); }, 2},
        {"close button", [](TPrintDialog& d) { QTest::mouseClick(d.CloseButton, Qt::LeftButton); }, 2},
        {"escape", [](TPrintDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPrintDialog form;
        form.SetModule(&module);
        form.setModal(true);
        form.show();
        c.act(form);
        QApplication::processEvents();
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), c.result);
    }
}

} // namespace
