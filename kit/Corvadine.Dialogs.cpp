#include "kit/Corvadine.Dialogs.h"

#include "kit/Corvadine.Interceptors.h"
#include "kit/KitShared.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <memory>

namespace {

Q_LOGGING_CATEGORY(lcDialogs, "vorlane.dialogs")

bool gDialogsEnded = false;

constexpr int kDialogWidth = 500;
constexpr int kDialogHeight = 280;
constexpr int kTopBarHeight = 70;
constexpr int kRowHeight = 64;
constexpr int kMargin = 20;
constexpr int kButtonWidth = 94;
constexpr int kButtonHeight = 40;
constexpr int kButtonTop = 13;
// The height the message label has in a box of the standard size.
constexpr int kMessageHeight = kDialogHeight - kTopBarHeight - kRowHeight - 2 * kMargin;
// In input mode the field keeps at least this width; a longer label wraps.
constexpr int kInputMinWidth = 230;
constexpr int kInputSpacing = 10;
// Modal result of a button, kept on the button.
constexpr const char* kResultProperty = "modalResult";

// Colours of one kind of message ($BBGGRR).
struct TKindLook {
    TColor Text;
    TColor ButtonDefault;
    TColor ButtonHoverDown;
    TColor ButtonText;
    TColor Dialog;
    TColor TopBar;
};

TKindLook lookOf(TMsgDlgType kind)
{
    switch (kind) {
    case TMsgDlgType::mtWarning:
        return {0x2C2C2C, 0x69C5EE, 0x57B2DB, 0x2C2C2C, 0x69D0FD, 0x69C5EE};
    case TMsgDlgType::mtError:
        return {0xFFFFFF, 0x525CD0, 0x444EC2, 0xFFFFFF, 0x5D67D9, 0x525CD0};
    case TMsgDlgType::mtInformation:
        return {0xFFFFFF, 0xBDA867, 0xB09B5B, 0xFFFFFF, 0xC6B172, 0xBDA867};
    case TMsgDlgType::mtConfirmation:
    case TMsgDlgType::mtCustom:
        break;
    }
    return {0xFFFFFF, 0x93B846, 0x87AD37, 0xFFFFFF, 0xA2C25F, 0x93B846};
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int pixelSize)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(KitFontPx(TKitFace::kfLight, pixelSize));
    SetKitTextColor(label, 0xFFFFFF);
    return label;
}

TMessageDialogRunner& messageDialogRunner()
{
    static TMessageDialogRunner runner;
    return runner;
}

// The window the dialog is centred on: the active one, when there is one.
QRect centringArea()
{
    if (QWidget* active = QApplication::activeWindow())
        return active->frameGeometry();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return {0, 0, kDialogWidth, kDialogHeight};
}

} // namespace

QString SDlgWarning() { return QCoreApplication::translate("Corvadine.Dialogs", "Warning"); }
QString SDlgError() { return QCoreApplication::translate("Corvadine.Dialogs", "Error"); }
QString SDlgInformation() { return QCoreApplication::translate("Corvadine.Dialogs", "Information"); }
QString SDlgConfirm() { return QCoreApplication::translate("Corvadine.Dialogs", "Confirm"); }
QString SDlgYes() { return QCoreApplication::translate("Corvadine.Dialogs", "&Yes"); }
QString SDlgNo() { return QCoreApplication::translate("Corvadine.Dialogs", "&No"); }
QString SDlgOK() { return QCoreApplication::translate("Corvadine.Dialogs", "OK"); }
QString SDlgCancel() { return QCoreApplication::translate("Corvadine.Dialogs", "Cancel"); }
QString SDlgClose() { return QCoreApplication::translate("Corvadine.Dialogs", "&Close"); }

void SetButtonColors(TButton* button, TColor defaultColor, TColor hoverColor, TColor downColor,
                     TColor defaultTextColor, TColor hoverTextColor, TColor downTextColor)
{
    button->SetDefaultColor(defaultColor);
    button->SetHoverColor(hoverColor);
    button->SetDownColor(downColor);
    button->SetDefaultTextColor(defaultTextColor);
    button->SetHoverTextColor(hoverTextColor);
    button->SetDownTextColor(downTextColor);
    QFont font = button->font();
    font.setPointSize(10);
    button->setFont(font);
}

// ---------------------------------------------------------------------------
// TMessageDialog

TMessageDialog::TMessageDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setFixedSize(kDialogWidth, kDialogHeight);
    setAutoFillBackground(true);

    TopBarPanel = new QWidget(this);
    TopBarPanel->setObjectName(QStringLiteral("TopBarPanel"));
    TopBarPanel->setGeometry(0, 0, kDialogWidth, kTopBarHeight);
    TitleLabel = makeLabel(TopBarPanel, "TitleLabel", QStringLiteral("Titolo"), 24);
    TitleLabel->setGeometry(TopBarPanel->rect());
    TitleLabel->setAlignment(Qt::AlignCenter);

    MsgLabel = makeLabel(this, "MsgLabel", QStringLiteral("Messaggio"), 15);
    MsgLabel->setAlignment(Qt::AlignCenter);
    MsgLabel->setWordWrap(true);

    SngPanel = makeRow("SngPanel", {{"SngBtn", 203}});
    DBLPanel = makeRow("DBLPanel", {{"DblBtn1", 150}, {"DblBtn2", 255}});
    TrpPanel = makeRow("TrpPanel", {{"TrpBtn1", 99}, {"TrpBtn2", 204}, {"TrpBtn3", 308}});

    InpPanel = new QWidget(this);
    InpPanel->setObjectName(QStringLiteral("InpPanel"));
    auto* row = new QHBoxLayout(InpPanel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kInputSpacing);
    InpLabel = makeLabel(InpPanel, "InpLabel", QStringLiteral("Messaggio"), 15);
    InpLabel->setWordWrap(true);
    InpEdit = new QLineEdit(InpPanel);
    InpEdit->setObjectName(QStringLiteral("InpEdit"));
    InpEdit->setFont(KitFontPx(TKitFace::kfLight, 15));
    InpEdit->setMinimumHeight(18);
    InpEdit->setMinimumWidth(kInputMinWidth);
    QPalette editPalette = InpEdit->palette();
    editPalette.setColor(QPalette::Text, TColorToQColor(0x587124));
    InpEdit->setPalette(editPalette);
    row->addWidget(InpLabel);
    row->addWidget(InpEdit, 1);
    InpPanel->hide();
    connect(InpEdit, &QLineEdit::textChanged, this, [this] { InpEditChange(); });

    SetDlgType(TMsgDlgType::mtCustom);
    layOut();
}

int TMessageDialog::BodyHeight() const
{
    const int width = kDialogWidth - 2 * kMargin;
    if (FInput)
        return qMax(kMessageHeight, InpLabel->heightForWidth(InpLabel->width()) + 2 * kMargin);
    return qMax(kMessageHeight, MsgLabel->heightForWidth(width));
}

// The box keeps its standard size unless the text needs more room: then it
// grows downwards, as far as the screen allows, so that no line is cut off.
void TMessageDialog::layOut()
{
    const int width = kDialogWidth - 2 * kMargin;
    const QFontMetrics metrics(InpLabel->font());
    InpLabel->setFixedWidth(qMin(metrics.horizontalAdvance(FMsg) + 1, width - kInputSpacing - kInputMinWidth));
    int body = BodyHeight();
    if (const QScreen* shown = screen())
        body = qMin(body, qMax(kMessageHeight, shown->availableGeometry().height() - kDialogHeight + kMessageHeight));
    const int height = kDialogHeight + body - kMessageHeight;
    setFixedSize(kDialogWidth, height);
    MsgLabel->setGeometry(kMargin, kTopBarHeight + kMargin, width, body);
    InpPanel->setGeometry(kMargin, kTopBarHeight, width, height - kTopBarHeight - kRowHeight);
    for (QWidget* row : {SngPanel, DBLPanel, TrpPanel})
        row->move(0, height - kRowHeight);
}

QWidget* TMessageDialog::makeRow(const char* name, const std::initializer_list<std::pair<const char*, int>>& buttons)
{
    auto* row = new QWidget(this);
    row->setObjectName(QString::fromLatin1(name));
    row->setGeometry(0, kDialogHeight - kRowHeight, kDialogWidth, kRowHeight);
    for (const auto& [buttonName, left] : buttons) {
        auto* button = new TButton(row);
        button->setObjectName(QString::fromLatin1(buttonName));
        button->setGeometry(left, kButtonTop, kButtonWidth, kButtonHeight);
        connect(button, &QPushButton::clicked, this,
                [this, button] { done(button->property(kResultProperty).toInt()); });
    }
    row->hide();
    return row;
}

QList<TButton*> TMessageDialog::allButtons() const
{
    return findChildren<TButton*>();
}

void TMessageDialog::SetMsg(const QString& value)
{
    FMsg = value;
    MsgLabel->setText(value);
    InpLabel->setText(value);
    layOut();
}

void TMessageDialog::SetTitle(const QString& value)
{
    FTitle = value;
    TitleLabel->setText(value);
}

void TMessageDialog::SetDlgType(TMsgDlgType value)
{
    FDlgType = value;
    switch (value) {
    case TMsgDlgType::mtWarning:
        SetTitle(SDlgWarning());
        break;
    case TMsgDlgType::mtError:
        SetTitle(SDlgError());
        break;
    case TMsgDlgType::mtInformation:
        SetTitle(SDlgInformation());
        break;
    case TMsgDlgType::mtConfirmation:
        SetTitle(SDlgConfirm());
        break;
    case TMsgDlgType::mtCustom:
        break;
    }
    const TKindLook look = lookOf(value);
    SetKitTextColor(TitleLabel, look.Text);
    SetKitTextColor(MsgLabel, look.Text);
    SetKitTextColor(InpLabel, look.Text);
    for (TButton* button : allButtons())
        SetButtonColors(button, look.ButtonDefault, look.ButtonHoverDown, look.ButtonHoverDown, look.ButtonText,
                        look.ButtonText, look.ButtonText);
    SetKitBackground(this, look.Dialog);
    SetKitBackground(TopBarPanel, look.TopBar);
}

void TMessageDialog::showRow(QWidget* row, const std::initializer_list<std::pair<QString, TModalResult>>& captions)
{
    const QList<TButton*> buttons = row->findChildren<TButton*>(Qt::FindDirectChildrenOnly);
    auto caption = captions.begin();
    for (TButton* button : buttons) {
        button->setText(caption->first);
        button->setProperty(kResultProperty, caption->second);
        ++caption;
    }
    row->show();
}

void TMessageDialog::SetButtons(TMsgDlgButtons value)
{
    using B = TMsgDlgBtn;
    FButtons = value;
    SngPanel->hide();
    DBLPanel->hide();
    TrpPanel->hide();
    for (TButton* button : allButtons()) {
        button->setDefault(false);
        button->setAutoDefault(true);
    }
    if (value == TMsgDlgButtons{B::mbCancel}) {
        showRow(SngPanel, {{SDlgCancel(), mrCancel}});
    } else if (value == TMsgDlgButtons{B::mbClose}) {
        showRow(SngPanel, {{SDlgClose(), mrClose}});
    } else if (value == TMsgDlgButtons{B::mbYes, B::mbNo}) {
        showRow(DBLPanel, {{SDlgYes(), mrYes}, {SDlgNo(), mrNo}});
    } else if (value == TMsgDlgButtons{B::mbOK, B::mbCancel}) {
        showRow(DBLPanel, {{SDlgOK(), mrOk}, {SDlgCancel(), mrCancel}});
        findChild<TButton*>(QStringLiteral("DblBtn1"))->setDefault(true);
    } else if (value == TMsgDlgButtons{B::mbYes, B::mbNo, B::mbCancel}) {
        showRow(TrpPanel, {{SDlgYes(), mrYes}, {SDlgNo(), mrNo}, {SDlgCancel(), mrCancel}});
    } else {
        showRow(SngPanel, {{SDlgOK(), mrOk}});
    }
    InpEditChange();
}

void TMessageDialog::SetButtonCaptions(const QStringList& captions)
{
    for (QWidget* row : {SngPanel, DBLPanel, TrpPanel}) {
        if (row->isHidden())
            continue;
        const QList<TButton*> buttons = row->findChildren<TButton*>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i < buttons.size() && i < captions.size(); ++i)
            buttons.at(i)->setText(captions.at(i));
    }
}

void TMessageDialog::SetInput(bool value)
{
    FInput = value;
    MsgLabel->setVisible(!value);
    InpPanel->setVisible(value);
    InpEditChange();
    layOut();
}

QString TMessageDialog::Value() const
{
    return InpEdit->text();
}

void TMessageDialog::InpEditChange()
{
    auto* first = findChild<TButton*>(QStringLiteral("DblBtn1"));
    first->setEnabled(!FInput || !InpEdit->text().trimmed().isEmpty());
}

void TMessageDialog::reject()
{
    using B = TMsgDlgBtn;
    if (FButtons.contains(B::mbCancel) || FButtons == TMsgDlgButtons{B::mbCancel})
        done(mrCancel);
    else if (FButtons == TMsgDlgButtons{B::mbYes, B::mbNo})
        done(mrNo);
    else if (FButtons == TMsgDlgButtons{B::mbClose})
        done(mrClose);
    else
        done(mrOk);
}

void TMessageDialog::keyPressEvent(QKeyEvent* event)
{
    // The underlined letter of a caption answers with its button, with or
    // without Alt, unless the input field takes the typing.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool typing = FInput && InpEdit->hasFocus() && modifiers == Qt::NoModifier;
    if (!typing && (modifiers == Qt::NoModifier || modifiers == Qt::AltModifier)) {
        for (TButton* button : allButtons()) {
            if (!button->isVisibleTo(this) || !button->isEnabled())
                continue;
            const QKeySequence letter = QKeySequence::mnemonic(button->text());
            if (!letter.isEmpty() && letter[0].key() == event->key()) {
                button->click();
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
}

void TMessageDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (FInput) {
        InpEdit->setFocus();
        return;
    }
    for (QWidget* row : {SngPanel, DBLPanel, TrpPanel}) {
        if (!row->isVisibleTo(this))
            continue;
        if (auto* first = row->findChild<TButton*>())
            first->setFocus();
    }
}

// ---------------------------------------------------------------------------
// TOverlayForm

TOverlayForm::TOverlayForm()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowTransparentForInput
                           | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    SetKitBackground(this, 0x000000);
    setWindowOpacity(150.0 / 255.0);
    setEnabled(false);
}

int TOverlayForm::MaxHeightForWorkArea(const QRect& workArea)
{
    // The work area's bottom coordinate as the desktop gives it: one past the last row.
    const int bottom = workArea.y() + workArea.height();
    return bottom > 730 ? bottom - 1 : QWIDGETSIZE_MAX;
}

void TOverlayForm::AlignToWorkArea(const QRect& workArea)
{
    setMaximumHeight(MaxHeightForWorkArea(workArea));
    setGeometry(workArea.x(), workArea.y(), workArea.width(), qMin(workArea.height(), maximumHeight()));
}

void TOverlayForm::ShowOverScreen(QScreen* screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        AlignToWorkArea(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    show();
}

// ---------------------------------------------------------------------------
// ShowMessageDialog

TMessageDialogRunner SetMessageDialogRunner(TMessageDialogRunner runner)
{
    TMessageDialogRunner previous = std::move(messageDialogRunner());
    messageDialogRunner() = std::move(runner);
    return previous;
}

void EndDialogs()
{
    gDialogsEnded = true;
    // Closing one dialog can destroy other windows (its children, a cover).
    QList<QPointer<QDialog>> open;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
            open.append(dialog);
    }
    for (const QPointer<QDialog>& dialog : open) {
        if (dialog && dialog->isVisible())
            dialog->reject();
    }
}

bool DialogsEnded()
{
    return gDialogsEnded;
}

int ShowMessageDialog(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons)
{
    return ShowMessageDialog(Msg, DlgType, Buttons, true);
}

namespace {

// The answer of a dialog that is never shown: the one Esc gives.
int answerUnshown(const QString& Msg, TMsgDlgButtons Buttons)
{
    qCWarning(lcDialogs).noquote() << "Not shown, the program is ending:" << Msg;
    TMessageDialog dialog;
    dialog.SetButtons(Buttons);
    dialog.reject();
    return dialog.result();
}

int runMessageDialog(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, bool Overlay,
                     const std::function<void(TMessageDialog&)>& adjust)
{
    if (gDialogsEnded)
        return answerUnshown(Msg, Buttons);
    const QRect area = centringArea();
    QScreen* screen = QGuiApplication::screenAt(area.center());

    std::unique_ptr<TOverlayForm> overlay;
    if (Overlay) {
        overlay = std::make_unique<TOverlayForm>();
        overlay->ShowOverScreen(screen);
    }
    auto dialog = std::make_unique<TMessageDialog>();
    dialog->SetMsg(Msg);
    dialog->SetDlgType(DlgType);
    dialog->SetButtons(Buttons);
    if (adjust)
        adjust(*dialog);
    dialog->move(area.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
    if (overlay) {
        // Keeps the dialog above its cover where a window manager stacks windows.
        dialog->winId();
        if (QWindow* window = dialog->windowHandle())
            window->setTransientParent(overlay->windowHandle());
    }

    const TMessageDialogRunner& runner = messageDialogRunner();
    const int result = runner ? runner(*dialog) : dialog->exec();
    // The dialog goes first, then its cover; unique_ptr releases both on an exception too.
    dialog.reset();
    overlay.reset();
    return result;
}

} // namespace

int ShowMessageDialog(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, bool Overlay)
{
    return runMessageDialog(Msg, DlgType, Buttons, Overlay, {});
}

int ShowChoiceDialog(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, const QStringList& Captions)
{
    return runMessageDialog(Msg, DlgType, Buttons, true,
                            [&](TMessageDialog& dialog) { dialog.SetButtonCaptions(Captions); });
}

int ShowNoticeDialog(const QString& Title, const QString& Msg, const QString& ButtonCaption)
{
    return runMessageDialog(Msg, TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, true,
                            [&](TMessageDialog& dialog) {
                                dialog.SetTitle(Title);
                                dialog.SetButtonCaptions({ButtonCaption});
                            });
}
