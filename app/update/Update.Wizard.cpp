/*
 * A three-page QWizard that checks for an update and installs it: a welcome page, a result page
 * and a download page, each a BillboardPage with a drawn picture on top, a title, a text and a
 * body layout. The result page reads the server's offer from TWebUpdate and decides whether the
 * download page follows or the wizard ends. The download page starts DownloadAndInstall one
 * event-loop turn after it appears, drives two progress bars through OnProgress, and answers
 * Cancelled from a flag that reject() sets while it runs. Whenever a page's texts or the current
 * page change, the wizard refits itself to the screen a turn later. Execute restarts the program
 * only when the dialog is accepted after an install.
 */
#include "app/update/Update.Wizard.h"

#include "app/update/Update.Client.h"
#include "kit/Brisolt.Common.h"
#include "platform/net/HttpsFetch.h"

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWizardPage>

namespace {

// A pixel-sized font whose family list starts with the requested family and then falls back
// through three common sans families, so a machine without the first family still gets a similar
// face.
QFont wizardFont(const QString& family, int pixels, QFont::Weight weight)
{
    QFont font;
    font.setFamilies({family, QStringLiteral("Open Sans"), QStringLiteral("Noto Sans"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

QFont titleFont()
{
    return wizardFont(QStringLiteral("Segoe UI Light"), 17, QFont::Light);
}

QFont labelFont()
{
    return wizardFont(QStringLiteral("Segoe UI Semilight"), 13, QFont::Normal);
}

QFont textFont()
{
    return wizardFont(QStringLiteral("Segoe UI Semilight"), 12, QFont::Normal);
}

// Draws the billboard once at full size. It fills the back colour, lays a diagonal gradient from a
// lighter shade down to the back colour, outlines a circle with a downward arrow of three lines
// through its lower half, and writes the program's name in white near the bottom.
QPixmap billboardPicture()
{
    using namespace updatewizard;
    QPixmap picture(kBillboardWidth, kBillboardHeight);
    const QColor back = TColorToQColor(kBackColor);
    picture.fill(back);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient glow(0, 0, kBillboardWidth, kBillboardHeight);
    glow.setColorAt(0, back.lighter(160));
    glow.setColorAt(1, back);
    painter.fillRect(picture.rect(), glow);
    painter.setPen(QPen(TColorToQColor(kLabelColor), 2));
    painter.drawEllipse(QPointF(kBillboardWidth / 2.0, kBillboardHeight / 2.0 - 20), 60, 60);
    painter.drawLine(QPointF(kBillboardWidth / 2.0, kBillboardHeight / 2.0 - 50),
                     QPointF(kBillboardWidth / 2.0, kBillboardHeight / 2.0 + 5));
    painter.drawLine(QPointF(kBillboardWidth / 2.0 - 20, kBillboardHeight / 2.0 - 15),
                     QPointF(kBillboardWidth / 2.0, kBillboardHeight / 2.0 + 5));
    painter.drawLine(QPointF(kBillboardWidth / 2.0 + 20, kBillboardHeight / 2.0 - 15),
                     QPointF(kBillboardWidth / 2.0, kBillboardHeight / 2.0 + 5));
    QFont font = titleFont();
    font.setPixelSize(28);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, kBillboardHeight - 90, kBillboardWidth, 50), Qt::AlignCenter, QStringLiteral("Vorlane"));
    return picture;
}

// The billboard: its picture at its own size, or smaller, in its
// proportions, where the screen is too low for the whole page.
class Billboard : public QWidget {
public:
    // Fixed width with a height between kMinimumHeight and the picture's height, so this is the
    // only widget the layout can squeeze vertically when fitToScreen caps the wizard's height.
    explicit Billboard(QWidget* parent) : QWidget(parent), m_picture(billboardPicture())
    {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        setMinimumHeight(kMinimumHeight);
        setMaximumHeight(updatewizard::kBillboardHeight);
    }

    QSize sizeHint() const override { return {updatewizard::kBillboardWidth, updatewizard::kBillboardHeight}; }
    QSize minimumSizeHint() const override { return {updatewizard::kBillboardWidth, kMinimumHeight}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Fitted inside the widget in its proportions, top-aligned and centred sideways. For
        // example, in a widget 475 wide and 142 high, the 475×285 picture is drawn 236×142 and
        // starts (475 − 236) / 2 = 119 pixels from the left.
        const QSize shown = m_picture.size().scaled(size(), Qt::KeepAspectRatio);
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect(QPoint((width() - shown.width()) / 2, 0), shown), m_picture);
    }

private:
    static constexpr int kMinimumHeight = 40;
    QPixmap m_picture;
};

// A page with the billboard on top, a title and a text below it.
class BillboardPage : public QWizardPage {
public:
    // Order on the page: billboard, title, text, the body layout that subclasses fill, then a
    // stretch that keeps everything at the top.
    BillboardPage()
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new Billboard(this), 0, Qt::AlignLeft);
        m_title = addLabel(titleFont(), QStringLiteral("title"));
        m_text = addLabel(labelFont(), QStringLiteral("text"));
        m_body = new QVBoxLayout;
        layout->addLayout(m_body);
        layout->addStretch(1);
    }

    // Appends to the page's own QVBoxLayout through layout(), so it works only after the
    // constructor has set that layout. The "title" object name is what the style sheet's
    // QLabel#title rule matches.
    QLabel* addLabel(const QFont& font, const QString& name)
    {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        label->setFont(font);
        label->setWordWrap(true);
        label->setContentsMargins(12, 0, 12, 0);
        static_cast<QVBoxLayout*>(layout())->addWidget(label);
        return label;
    }

    // Sets both labels and then notifies the wizard, because wrapped texts can change the page's
    // height.
    void show(const QString& title, const QString& text)
    {
        m_title->setText(title);
        m_text->setText(text);
        if (textsChanged)
            textsChanged();
    }

    // Called after the page's texts changed (its height may have).
    std::function<void()> textsChanged;

    QVBoxLayout* body() const { return m_body; }

private:
    QLabel* m_title;
    QLabel* m_text;
    QVBoxLayout* m_body;
};

class WelcomePage : public BillboardPage {
public:
    // The title stays empty, and the Next button carries the start caption on this page only.
    explicit WelcomePage(const TWebUpdateWizardTexts& texts)
    {
        show(QString(), texts.Welcome);
        setButtonText(QWizard::NextButton, texts.StartButton);
    }
};

class ResultPage : public BillboardPage {
public:
    ResultPage(TWebUpdate& update, const TWebUpdateWizardTexts& texts) : m_update(update), m_texts(texts)
    {
        m_whatsNew = new QPlainTextEdit(this);
        m_whatsNew->setObjectName(QStringLiteral("whatsNew"));
        m_whatsNew->setReadOnly(true);
        m_whatsNew->setFont(textFont());
        m_whatsNew->setMaximumHeight(90);
        body()->setContentsMargins(12, 4, 12, 0);
        body()->addWidget(m_whatsNew);
        setButtonText(QWizard::NextButton, texts.GetUpdateButton);
        setButtonText(QWizard::FinishButton, texts.ExitButton);
    }

    void setChecked(bool checked) { m_checked = checked; }

    // Runs the version check unless Execute reported it already ran. A network error shows the
    // connect and no-update lines followed by the error. Any other platform exception shows the
    // download failure. Otherwise, an offer is made only if the server's version is newer and
    // lists at least one file.
    void initializePage() override
    {
        m_offer = false;
        QString failure;
        if (!m_checked) {
            try {
                // The return value is not used; the outcome is read from Control() below.
                m_update.NewVersionAvailable();
            } catch (const platform::NetworkError& error) {
                failure = m_texts.CannotConnect + QLatin1Char('\n') + m_texts.NoUpdateOnServer + QLatin1Char('\n') + error.message();
            } catch (const platform::Exception& error) {
                failure = m_texts.FailedDownload + QLatin1Char('\n') + error.message();
            }
        }
        // Cleared after one use, so a later visit to this page checks the server again.
        m_checked = false;
        m_whatsNew->hide();
        if (!failure.isEmpty())
            return show(m_texts.NoNewVersionAvail, failure);
        const TUpdateControl& control = m_update.Control();
        // A result of zero or less means the server's version is not newer than the running one.
        if (CompareVersions(control.Version, m_update.CurrentVersion) <= 0)
            return show(m_texts.NoNewVersionAvail, m_texts.CurrentVersion + QStringLiteral(": ") + m_update.CurrentVersion);
        // A newer version without files shows "new version available" but makes no offer, so
        // Finish (Exit) ends the wizard.
        if (control.Files.empty())
            return show(m_texts.NewVersionAvail, m_texts.NoFilesFound);
        m_offer = true;
        show(m_texts.NewVersionFound, QStringLiteral("%1: %2\n%3: %4\n\n%5")
                                          .arg(m_texts.CurrentVersion, m_update.CurrentVersion, m_texts.NewVersion,
                                               control.Version, m_texts.WhatsNew));
        m_whatsNew->setPlainText(control.WhatsNew.join(QLatin1Char('\n')));
        m_whatsNew->show();
    }

    // Always complete, so the Next or Finish button stays enabled even after a failure. When
    // nextId returns -1, this page is the last and shows Finish.
    bool isComplete() const override { return true; }
    int nextId() const override { return m_offer ? TWebUpdateWizard::pgDownload : -1; }

private:
    TWebUpdate& m_update;
    const TWebUpdateWizardTexts& m_texts;
    QPlainTextEdit* m_whatsNew;
    bool m_checked = false;
    bool m_offer = false;
};

class DownloadPage : public BillboardPage {
public:
    DownloadPage(TWebUpdate& update, const TWebUpdateWizardTexts& texts) : m_update(update), m_texts(texts)
    {
        body()->setContentsMargins(12, 4, 12, 0);
        m_current = addBar(texts.CurrentProgress, QStringLiteral("currentProgress"));
        m_total = addBar(texts.TotalProgress, QStringLiteral("totalProgress"));
        setFinalPage(true);
    }

    // Each visit resets the flags and shows the Cancel button, which the wizard otherwise hides on
    // the last page. Finish reads Restart until a failure changes it.
    void initializePage() override
    {
        m_done = m_installed = m_cancelRequested = false;
        show(m_texts.DownloadingFiles, QString());
        setButtonText(QWizard::FinishButton, m_texts.RestartButton);
        wizard()->setOption(QWizard::NoCancelButtonOnLastPage, false);
        // Deferred by a zero timer, so the page is painted before the blocking download starts.
        QTimer::singleShot(0, this, [this] { run(); });
    }

    // False until run() ends, so Finish stays disabled during the download.
    bool isComplete() const override { return m_done; }
    int nextId() const override { return -1; }
    bool installed() const { return m_installed; }
    bool running() const { return m_running; }
    // Cancel, Escape or the close button while the files download: the
    // download ends, nothing is installed, and the wizard closes.
    void requestCancel() { m_cancelRequested = true; }

private:
    QProgressBar* addBar(const QString& caption, const QString& name)
    {
        auto* label = new QLabel(caption, this);
        label->setFont(labelFont());
        auto* bar = new QProgressBar(this);
        bar->setObjectName(name);
        bar->setTextVisible(false);
        bar->setMaximumHeight(14);
        body()->addWidget(label);
        body()->addWidget(bar);
        return bar;
    }

    void run()
    {
        const TUpdateControl& control = m_update.Control();
        // Clamped to 1 so the percentages below never divide by zero. The per-file size is clamped
        // the same way.
        const qint64 total = std::max<qint64>(1, m_update.TotalSize());
        // The callback captures run's locals by reference, which is why it is cleared before run
        // returns.
        m_update.OnProgress = [&](int file, qint64 fileBytes, qint64 allBytes) {
            const qint64 size = std::max<qint64>(1, control.Files[size_t(file)].Size);
            // A percentage of the current file; for example, 512 of 2048 bytes gives 100 × 512 /
            // 2048 = 25.
            m_current->setValue(int(100 * fileBytes / size));
            m_total->setValue(int(100 * allBytes / total));
        };
        m_current->setRange(0, 100);
        m_total->setRange(0, 100);
        // Polled by the update during DownloadAndInstall; reject() sets the flag.
        m_update.Cancelled = [this] { return m_cancelRequested; };
        m_running = true;
        try {
            m_update.DownloadAndInstall();
            m_installed = true;
            m_total->setValue(100);
            show(m_texts.UpdateComplete, m_texts.RestartInfo);
        } catch (const platform::Exception& error) {
            // After a failure the final button reads Exit, and m_installed stays false, so Execute
            // does not restart.
            setButtonText(QWizard::FinishButton, m_texts.ExitButton);
            show(m_texts.FailedDownload, error.message());
        }
        // Cleared before any reject below, so TWebUpdateWizard::reject no longer treats the page
        // as running and really closes.
        m_running = false;
        m_update.OnProgress = nullptr;
        m_update.Cancelled = nullptr;
        m_done = true;
        // The Cancel button disappears again once the page is complete.
        wizard()->setOption(QWizard::NoCancelButtonOnLastPage, true);
        emit completeChanged();
        // A cancel that arrived during the download closes the wizard only now that the download
        // has ended.
        if (m_cancelRequested && !m_installed)
            wizard()->reject();
    }

    TWebUpdate& m_update;
    const TWebUpdateWizardTexts& m_texts;
    QProgressBar* m_current;
    QProgressBar* m_total;
    bool m_done = false;
    bool m_installed = false;
    bool m_running = false;
    bool m_cancelRequested = false;
};

// The two colours become #rrggbb names for the style sheet: the back colour for the wizard and its
// pages, the label colour for labels, and white for the title.
QString wizardStyleSheet()
{
    const QString back = TColorToQColor(updatewizard::kBackColor).name();
    const QString label = TColorToQColor(updatewizard::kLabelColor).name();
    return QStringLiteral("QWizard, QWizardPage { background: %1; }"
                          "QLabel { color: %2; }"
                          "QLabel#title { color: white; }")
        .arg(back, label);
}

} // namespace

TWebUpdateWizard::TWebUpdateWizard(TWebUpdate& update, TWebUpdateWizardLanguage language, QWidget* parent)
    : QWizard(parent), m_update(update), m_texts(WebUpdateWizardTexts(language))
{
    setWizardStyle(QWizard::ClassicStyle);
    // No Back button on the first and last pages, and no default button, so Enter does not press
    // Next or Finish.
    setOptions(QWizard::NoBackButtonOnStartPage | QWizard::NoBackButtonOnLastPage | QWizard::NoCancelButtonOnLastPage |
               QWizard::NoDefaultButton);
    setWindowTitle(QStringLiteral("Vorlane"));
    setFont(labelFont());
    setStyleSheet(wizardStyleSheet());
    setButtonText(QWizard::BackButton, m_texts.BackButton);
    setButtonText(QWizard::NextButton, m_texts.NextButton);
    setButtonText(QWizard::CancelButton, m_texts.CancelButton);
    setButtonText(QWizard::FinishButton, m_texts.ExitButton);
    setPage(pgWelcome, new WelcomePage(m_texts));
    setPage(pgResult, new ResultPage(update, m_texts));
    setPage(pgDownload, new DownloadPage(update, m_texts));
    // Fitted again once a page has laid out what it shows.
    const auto fitSoon = [this] {
        // The refit waits one turn so the new texts are laid out first. It is skipped while the
        // wizard is hidden, because showEvent fits it anyway.
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                fitToScreen();
        });
    };
    // Relies on every page being a BillboardPage, which all three set above are.
    for (int id : pageIds())
        static_cast<BillboardPage*>(page(id))->textsChanged = fitSoon;
    connect(this, &QWizard::currentIdChanged, this, fitSoon);

}

void TWebUpdateWizard::showEvent(QShowEvent* event)
{
    fitToScreen();
    QWizard::showEvent(event);
}

void TWebUpdateWizard::fitToScreen()
{
    const QScreen* shown = screen();
    if (!shown)
        return;
    const QRect area = shown->availableGeometry();
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    // Never taller than the screen: the billboard gives up the room instead.
    setMaximumHeight(area.height() - titleBar);
    // As tall as the page asks where the screen has the room.
    QRect placed(pos(), size().expandedTo(sizeHint()).boundedTo(maximumSize()));
    // The top is kept between the area's top plus a title bar and the lowest position where the
    // window still fits. std::max keeps the clamp's lower bound no higher than its upper one when
    // the window is too tall. For example, with the area from 0 to 1079, a title bar of 30 and a
    // height of 700, the top stays within 30 to 380.
    placed.moveTop(std::clamp(placed.top(), area.top() + titleBar, std::max(area.top() + titleBar, area.bottom() + 1 - placed.height())));
    // The same clamp sideways, without the title bar.
    placed.moveLeft(std::clamp(placed.left(), area.left(), std::max(area.left(), area.right() + 1 - placed.width())));
    setGeometry(placed);
}

void TWebUpdateWizard::reject()
{
    auto* download = static_cast<DownloadPage*>(page(pgDownload));
    // While a download runs, a close only raises the flag; DownloadPage::run closes the wizard
    // once the download has ended.
    if (download->running()) {
        download->requestCancel();
        return;
    }
    QWizard::reject();
}

void TWebUpdateWizard::Execute(bool InitPath)
{
    // Set before restart(), because restart() shows the start page and runs its initializePage,
    // which reads the flag.
    static_cast<ResultPage*>(page(pgResult))->setChecked(InitPath);
    setStartId(InitPath ? pgResult : pgWelcome);
    restart();
    const bool accepted = exec() == QDialog::Accepted;
    // Finish on the result page also accepts the dialog, but only a completed install leads to a
    // restart.
    if (accepted && static_cast<DownloadPage*>(page(pgDownload))->installed())
        m_update.Restart();
}
