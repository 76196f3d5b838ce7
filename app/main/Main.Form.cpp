#include "app/main/Main.Form.h"

#include "app/workarea/Brisolt.Frame.h"
#include "app/main/Main.Module.h"
#include "kit/ErrorBoundary.h"
#include "kit/Morvex.SmartSplitView.h"
#include "kit/SmartButton.h"

#include <QAction>
#include <QApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QTimer>
#include <QVBoxLayout>
#include <array>

Q_LOGGING_CATEGORY(lcMainForm, "vorlane.app")

namespace {

constexpr int kMenuTop = 39;
constexpr int kRowHeight = 46;
constexpr int kMainMenuWidth = 210;
constexpr int kSubMenuLeft = 209;
constexpr int kSubMenuWidth = 200;
constexpr TColor kMainMenuColour = 0x6A6A6A;
constexpr TColor kSubMenuColour = 0x7A7A7A;
constexpr int kStartTimerInterval = 300;

// The language commands, top to bottom: identifier and the language's own name.
struct TLangCommand {
    int Id;
    const char* Caption;
};
constexpr std::array<TLangCommand, 5> kLangCommands = {{
    {7, "Deutsch"},
    {9, "English"},
    {10, "Español"},
    {12, "Français"},
    {16, "Italiano"},
}};

// The row's symbol (resources/app/<symbol>.svg), drawn once for the four
// pictures of its row; a null picture for a row without one.
QPixmap menuSymbol(const QString& symbol)
{
    if (symbol.isEmpty())
        return {};
    QPixmap picture(22, 22);
    picture.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/app/%1.svg").arg(symbol));
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(0, 0, 22, 22));
    return picture;
}

// A menu row of one colour, with the row's symbol in the room left of the caption.
QPixmap filled(const QSize& size, TColor colour, const QPixmap& symbol = {})
{
    QPixmap picture(size);
    picture.fill(TColorToQColor(colour));
    if (!symbol.isNull()) {
        QPainter painter(&picture);
        painter.drawPixmap(QPointF(14, (size.height() - 22) / 2.0), symbol);
    }
    return picture;
}

// A colour a few steps lighter in each channel ($BBGGRR).
TColor lighter(TColor colour, int steps)
{
    TColor result = 0;
    for (int shift : {0, 8, 16})
        result |= TColor(qMin(0xFF, int((colour >> shift) & 0xFF) + steps)) << shift;
    return result;
}

// Keeps a scroll area's page at least as large as the page needs when its
// contents grow after it was laid out (the work area builds a step's page
// when the step is first entered): the scroll area sizes its page only when
// it is resized itself, and would leave the page squeezed.
class PageMinimumFollower : public QObject {
public:
    explicit PageMinimumFollower(QWidget* page) : QObject(page), m_page(page) { page->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            m_page->setMinimumSize(m_page->minimumSizeHint());
        return false;
    }

private:
    QWidget* m_page;
};

} // namespace

TMainForm::TMainForm(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Vorlane"));
    setFont(KitFormFont());
    // The screen's work area also where no window manager maximizes.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    // Enabled by the splash when it closes.
    setEnabled(false);

    createWorkArea();
    createActions();
    createMenus();

    FStartTimer = new QTimer(this);
    FStartTimer->setObjectName(QStringLiteral("StartTimer"));
    FStartTimer->setInterval(kStartTimerInterval);
    FStartTimer->setSingleShot(true);
    connect(FStartTimer, &QTimer::timeout, this, Guarded([this] { StartTimerTimer(); }));

    FormCreate();
}

TMainForm::~TMainForm() = default;

void TMainForm::createWorkArea()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The work area keeps the size it needs; on a smaller screen (or at a
    // larger scale) the window fits the screen and the work area scrolls,
    // below its top bar, which stays in view.
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("WorkAreaScrollBox"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    FBrisoltFrame = new TBrisoltFrame;
    layout->addWidget(FBrisoltFrame->TopBar());
    scroller->setWidget(FBrisoltFrame);
    new PageMinimumFollower(FBrisoltFrame);
    layout->addWidget(scroller, 1);
    FMenuBtn = FBrisoltFrame->MenuBtn();
    FMenuBtn->OnClick = Guarded([this](QObject*) { BrisoltFrameMenuBtnClick(); });
    FBrisoltFrame->MinimizeBtn()->OnClick = Guarded([this](QObject*) { BrisoltFrame1MinimizeBtnClick(); });
}

QAction* TMainForm::newCommand(const QString& caption, int tag, void (TMainForm::*handler)())
{
    auto* action = new QAction(caption, this);
    action->setData(tag);
    connect(action, &QAction::triggered, this, Guarded([this, handler] { (this->*handler)(); }));
    return action;
}

void TMainForm::createActions()
{
    for (const TLangCommand& command : kLangCommands) {
        auto* action = new QAction(QString::fromUtf8(command.Caption), this);
        action->setObjectName(QStringLiteral("Lang%1Action").arg(LangIDToCode(command.Id)));
        action->setData(command.Id);
        connect(action, &QAction::triggered, this, Guarded([this, action] { LangActionExecute(action); }));
        FLangActions.append(action);
    }
    FExitAction = newCommand(tr("Exit"), 0, &TMainForm::ExitActionExecute);
    FOpenHelpAction = newCommand(tr("Help"), 0, &TMainForm::OpenHelpActionExecute);
    FOpenSupportAction = newCommand(tr("Assistance"), 0, &TMainForm::OpenSupportActionExecute);
}

TSmartButton* TMainForm::menuButton(TSmartSplitView* menu, int width, const TPadding& inset, TColor colour,
                                    const QString& symbol)
{
    const QSize size(width, kRowHeight);
    const QPixmap picture = menuSymbol(symbol);
    auto* button = new TSmartButton(menu);
    button->SetPictureIdle(filled(size, colour, picture));
    button->SetPictureUp(filled(size, lighter(colour, 0x18), picture));
    button->SetPictureDown(filled(size, lighter(colour, 0x10), picture));
    button->SetPictureUpUsedDown(filled(size, lighter(colour, 0x18), picture));
    button->SetPadding(inset);
    button->LabelInner()->SetAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QFont font = KitFontPx(TKitFace::kfRegular, 16);
    // The disabled font first: setting it copies the caption's present font into the enabled one.
    button->SetLabelDisabledFont({font, QColor(0x90, 0x90, 0x90)});
    button->SetLabelEnabledFont({font, QColor(0xC0, 0xC0, 0xC0)});
    button->SetLabelUpFont({font, Qt::white});
    button->SetLabelDownFont({font, Qt::white});
    return button;
}

void TMainForm::createMenus()
{
    FMainMenuSplitView = new TSmartSplitView(this);
    FMainMenuSplitView->setObjectName(QStringLiteral("MainMenuSplitView"));
    FMainMenuSplitView->SetColor(kMainMenuColour);
    FMainMenuSplitView->SetOpenedWidth(kMainMenuWidth);
    FMainMenuSplitView->SetAutoClose(true);
    FMainMenuSplitView->SetSwitchControl(FMenuBtn);
    FMainMenuSplitView->OnClosed = Guarded([this](QObject*) { MainMenuSplitViewClosed(); });
    FMainMenuSplitView->OnMouseEnter = Guarded([this](QObject* sender) { MainMenuBtnMouseEnter(sender); });

    FMainMenuLangBtn =
        menuButton(FMainMenuSplitView, kMainMenuWidth, {50, 13, 0, 0}, kMainMenuColour, QStringLiteral("menu-language"));
    FMainMenuLangBtn->setObjectName(QStringLiteral("MainMenuLangBtn"));
    FMainMenuLangBtn->SetStyle(TButtonStyle::bsCheck);
    FMainMenuLangBtn->SetCaption(tr("Language"));
    FMainMenuAssBtn =
        menuButton(FMainMenuSplitView, kMainMenuWidth, {50, 13, 0, 0}, kMainMenuColour, QStringLiteral("menu-assistance"));
    FMainMenuAssBtn->setObjectName(QStringLiteral("MainMenuAssBtn"));
    FMainMenuAssBtn->SetStyle(TButtonStyle::bsCheck);
    FMainMenuAssBtn->SetCaption(tr("Assistance"));
    FMainMenuAssBtn->move(0, kRowHeight);
    FMainMenuExitBtn =
        menuButton(FMainMenuSplitView, kMainMenuWidth, {80, 11, 0, 0}, kMainMenuColour, QStringLiteral("menu-exit"));
    FMainMenuExitBtn->setObjectName(QStringLiteral("MainMenuExitBtn"));
    FMainMenuExitBtn->SetAction(FExitAction);
    // Only the main menu's own rows open and close the sub-menus: entering a
    // sub-menu's entry must leave that sub-menu open.
    for (TSmartButton* row : {FMainMenuLangBtn, FMainMenuAssBtn, FMainMenuExitBtn})
        row->OnMouseEnter = Guarded([this](QObject* sender) { MainMenuBtnMouseEnter(sender); });

    FLangMenuSplitView = new TSmartSplitView(this);
    FLangMenuSplitView->setObjectName(QStringLiteral("LangMenuSplitView"));
    FLangMenuSplitView->SetColor(kSubMenuColour);
    FLangMenuSplitView->SetOpenedWidth(kSubMenuWidth);
    int top = 0;
    for (QAction* action : FLangActions) {
        TSmartButton* button = menuButton(FLangMenuSplitView, kSubMenuWidth, {20, 11, 0, 0}, kSubMenuColour);
        button->setObjectName(QStringLiteral("LangMenu%1Btn").arg(LangIDToCode(action->data().toInt())));
        button->SetAction(action);
        button->move(0, top);
        top += kRowHeight;
        FLangMenuButtons.append(button);
    }

    FAssMenuSplitView = new TSmartSplitView(this);
    FAssMenuSplitView->setObjectName(QStringLiteral("AssMenuSplitView"));
    FAssMenuSplitView->SetColor(kSubMenuColour);
    FAssMenuSplitView->SetOpenedWidth(kSubMenuWidth);
    FAssMenuHelpBtn = menuButton(FAssMenuSplitView, kSubMenuWidth, {20, 11, 0, 0}, kSubMenuColour);
    FAssMenuHelpBtn->setObjectName(QStringLiteral("AssMenuHelpBtn"));
    FAssMenuHelpBtn->SetAction(FOpenHelpAction);
    FAssMenuAssBtn = menuButton(FAssMenuSplitView, kSubMenuWidth, {20, 11, 0, 0}, kSubMenuColour);
    FAssMenuAssBtn->setObjectName(QStringLiteral("AssMenuAssBtn"));
    FAssMenuAssBtn->SetAction(FOpenSupportAction);
    FAssMenuAssBtn->move(0, kRowHeight);

    FLangMenuSplitView->setGeometry(kSubMenuLeft, kMenuTop, kSubMenuWidth, top);
    FAssMenuSplitView->setGeometry(kSubMenuLeft, kMenuTop + kRowHeight, kSubMenuWidth, 2 * kRowHeight);
    placeMenus();
}

void TMainForm::placeMenus()
{
    const int height = qMax(3 * kRowHeight, this->height() - kMenuTop);
    FMainMenuSplitView->move(0, kMenuTop);
    FMainMenuSplitView->resize(FMainMenuSplitView->width(), height);
    FMainMenuExitBtn->move(0, height - kRowHeight);
    for (QWidget* menu : {static_cast<QWidget*>(FMainMenuSplitView), static_cast<QWidget*>(FLangMenuSplitView),
                          static_cast<QWidget*>(FAssMenuSplitView)})
        menu->raise();
}

void TMainForm::FormCreate()
{
    for (TSmartButton* button : FLangMenuButtons)
        button->SetTag(button->Action()->data().toInt());
    FLangMenuSplitView->Close(false);
    FAssMenuSplitView->Close(false);
    FMainMenuSplitView->AddSubMenu(FLangMenuSplitView);
    FMainMenuSplitView->AddSubMenu(FAssMenuSplitView);
    FMainMenuSplitView->Close(false);
    FBrisoltFrame->OnClose = Guarded([this](QObject*) { OnClosePassportFrame(); });
}

void TMainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (FShownOnce)
        return;
    FShownOnce = true;
    RunGuarded([this] { FormShow(); });
}

void TMainForm::FormShow()
{
    const TAvlbLang available = FMainModule ? FMainModule->GetAvailableLanguages() : TAvlbLang().set(9);
    for (QAction* action : FLangActions)
        action->setVisible(available.test(size_t(action->data().toInt())));
    // The buttons are stacked from the top: a hidden one leaves no gap.
    int top = 0;
    for (TSmartButton* button : FLangMenuButtons) {
        button->move(0, top);
        if (button->isVisibleTo(FLangMenuSplitView))
            top += button->height();
    }
    FLangMenuSplitView->Compact();
    FStartTimer->start();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // The start-up work is for a program that goes on: once the window has
    // closed, a message's own loop at the end must not start it (nor open the
    // rules selector).
    FStartTimer->stop();
    QWidget::closeEvent(event);
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeMenus();
}

void TMainForm::StartTimerTimer()
{
    FStartTimer->stop();
    // A failing update check or merge has been shown by now; only a restart
    // of the program (a silent abort) keeps the work area from starting.
    if (FMainModule)
        FMainModule->Initialize();
    FBrisoltFrame->Initialize();
}

void TMainForm::LangActionExecute(QAction* Sender)
{
    if (FMainModule)
        FMainModule->SelectLanguage(unsigned(Sender->data().toInt()));
}

void TMainForm::ExitActionExecute()
{
    close();
}

void TMainForm::OpenHelpActionExecute()
{
    if (FMainModule)
        FMainModule->OpenHelp();
}

void TMainForm::OpenSupportActionExecute()
{
    if (FMainModule)
        FMainModule->OpenAssistance();
}

void TMainForm::OnClosePassportFrame()
{
    close();
}

void TMainForm::MainMenuBtnMouseEnter(QObject* Sender)
{
    const bool language = Sender == FMainMenuLangBtn;
    const bool assistance = Sender == FMainMenuAssBtn;
    FLangMenuSplitView->SetOpened(language);
    FMainMenuLangBtn->SetDown(language);
    FAssMenuSplitView->SetOpened(assistance);
    FMainMenuAssBtn->SetDown(assistance);
}

void TMainForm::BrisoltFrameMenuBtnClick()
{
    FMainMenuSplitView->SetOpened(!FMainMenuSplitView->Opened());
    SetMenuVisible(FMainMenuSplitView->Opened() || FMainMenuSplitView->State() == TSplitViewState::svsOpening);
}

void TMainForm::MainMenuSplitViewClosed()
{
    SetMenuVisible(false);
}

void TMainForm::SetMenuVisible(bool Value)
{
    FMenuVisible = Value;
    FMenuBtn->SetDown(Value);
    FMainMenuSplitView->SetOpened(Value);
}

void TMainForm::BrisoltFrame1MinimizeBtnClick()
{
    showMinimized();
}

void TMainForm::JvAppInstancesCmdLineReceived(const QStringList&)
{
    qCInfo(lcMainForm) << "Another start of the program brought this window forward.";
    ActivateMaximized();
}

void TMainForm::ActivateMaximized()
{
    if (const QScreen* screen = this->screen())
        setGeometry(screen->availableGeometry());
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

TSmartButton* TMainForm::LangMenuButton(int languageId) const
{
    for (TSmartButton* button : FLangMenuButtons) {
        if (button->Action()->data().toInt() == languageId)
            return button;
    }
    return nullptr;
}

QAction* TMainForm::LangAction(int languageId) const
{
    for (QAction* action : FLangActions) {
        if (action->data().toInt() == languageId)
            return action;
    }
    return nullptr;
}

TPictureButtonBase* TMainForm::WorkAreaMenuBtn() const
{
    return FMenuBtn;
}
