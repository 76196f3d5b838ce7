// Shows every control of the interface kit in each of its states, for looking
// at them. Not part of the product.
//
//   KitDemo                         the controls
//   KitDemo --dialog KIND           also a message of KIND (warning, error,
//                                   information, confirm, input, input-long,
//                                   long: ten lines)
//   KitDemo --shot FILE.png         saves the screen after a moment and quits
#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.FlipPanel.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/ImageButton.h"
#include "kit/Morvex.SmartSplitView.h"
#include "kit/SmartButton.h"

#include <QApplication>
#include <QEnterEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Sends a synthetic enter event at the local point (5, 5), with the matching global position, so a
// control that reacts to the pointer entering draws its hover look without a real mouse over it.
void hover(QWidget* widget)
{
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(widget, &enter);
}

// A picture of the control as it looks with the keyboard focus. Only one
// control of a window can hold the focus, so each is shown focused in a window
// of its own and photographed there.
QLabel* focusedPicture(QWidget* control)
{
    // The control becomes a child of this stack window, so it is deleted along with host when the
    // function returns. Only the returned picture survives, and callers must not touch the control
    // afterwards.
    QWidget host;
    host.setWindowFlags(Qt::FramelessWindowHint);
    control->setParent(&host);
    control->move(0, 0);
    host.resize(control->size());
    host.show();
    // Focus only sticks in the active window, so host is made active before setFocus, and events
    // are processed so the focused look is painted before grab.
    QApplication::setActiveWindow(&host);
    control->setFocus();
    QApplication::processEvents();
    // The label has no parent here; it is owned by whatever layout or widget the caller adds it
    // to.
    auto* picture = new QLabel;
    picture->setPixmap(control->grab());
    picture->setFixedSize(control->size());
    return picture;
}

QLabel* heading(const QString& text)
{
    auto* label = new QLabel(text);
    label->setFont(KitFontPx(TKitFace::kfSemibold, 14));
    return label;
}

QLabel* note(const QString& text)
{
    auto* label = new QLabel(text);
    label->setFont(KitFontPx(TKitFace::kfRegular, 12));
    label->setStyleSheet("color: #555555");
    return label;
}

// Builds one Print button per state in row 0, with its caption underneath in row 1. The focused
// state is swapped for a grabbed picture, so the live button is never added to the grid.
QWidget* flatButtons()
{
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    const QStringList states = {"default", "hover", "down", "disabled", "focused"};
    for (int i = 0; i < states.size(); ++i) {
        auto* button = new TButton(QStringLiteral("Print"));
        button->setFixedSize(94, 40);
        // Gives the button six colors in hex RGB. Every button gets the same ones, so only the
        // state differs between columns.
        SetButtonColors(button, 0xAA9A58, 0x94864A, 0x81702A, 0xD7D2B9, 0xFFFFFF, 0xE7E5DB);
        if (i == 1)
            hover(button);
        if (i == 2)
            button->setDown(true);
        if (i == 3)
            button->setEnabled(false);
        if (i == 4) {
            grid->addWidget(focusedPicture(button), 0, i);
            grid->addWidget(note(states[i]), 1, i, Qt::AlignHCenter);
            continue;
        }
        grid->addWidget(button, 0, i);
        grid->addWidget(note(states[i]), 1, i, Qt::AlignHCenter);
    }
    return box;
}

// Three glyphs of 16×26 for the combo arrow, in this order: expand, expand under the pointer,
// collapse.
QList<QPixmap> comboGlyphs()
{
    const QSize size(16, 26);
    return {KitPicture("combo-expand", size), KitPicture("combo-expand-over", size), KitPicture("combo-collapse", size)};
}

QWidget* comboBoxes()
{
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    const QStringList states = {"selected", "nothing selected", "hover", "long name", "disabled", "focused"};
    for (int i = 0; i < states.size(); ++i) {
        auto* combo = new TComboBox;
        combo->setFixedSize(170, 26);
        combo->addItems({"Passport", "Identity card", "Residence permit for students abroad"});
        combo->SetImageList(comboGlyphs());
        // An index of -1 leaves the combo empty for "nothing selected". The "long name" state (i =
        // 3) selects item 2, the longest text, and every other state selects item 0.
        combo->setCurrentIndex(i == 1 ? -1 : (i == 3 ? 2 : 0));
        if (i == 2)
            hover(combo);
        if (i == 4)
            combo->setEnabled(false);
        // Lays out four controls per row, each with its note on the row below. For i = 5
        // ("focused"), row = 2·(5/4) = 2 and column = 5 % 4 = 1, so its note goes in row 3, column
        // 1.
        const int row = 2 * (i / 4), column = i % 4;
        grid->addWidget(i == 5 ? static_cast<QWidget*>(focusedPicture(combo)) : combo, row, column);
        grid->addWidget(note(states[i]), row + 1, column, Qt::AlignHCenter);
    }
    return box;
}

QWidget* slidersAndSplitter()
{
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    // values is indexed in step with states, so both must keep the same length, five here.
    const int values[] = {0, 35, 100, 35, 35};
    const QStringList states = {"value 0", "value 35", "value 100", "disabled", "focused"};
    for (int i = 0; i < states.size(); ++i) {
        auto* slider = new TTrackBar;
        slider->setRange(0, 100);
        slider->setValue(values[i]);
        slider->setFixedSize(170, 14);
        if (i == 3)
            slider->setEnabled(false);
        // Three sliders per row. The focused one, i = 4, lands in row 2·(4/3) = 2, column 4 % 3 =
        // 1.
        const int row = 2 * (i / 3), column = i % 3;
        grid->addWidget(i == 4 ? static_cast<QWidget*>(focusedPicture(slider)) : slider, row, column);
        grid->addWidget(note(states[i]), row + 1, column, Qt::AlignHCenter);
    }
    auto* splitter = new TSplitter(Qt::Horizontal);
    splitter->SetColor(0xAA9A58);
    splitter->setHandleWidth(6);
    for (const char* pane : {"left", "right"}) {
        QLabel* label = note(QString::fromLatin1(pane));
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet("background: white; color: #555555");
        splitter->addWidget(label);
    }
    splitter->setFixedSize(200, 30);
    // The splitter takes column 3 of the first row, to the right of the three sliders, which only
    // ever use columns 0 to 2.
    grid->addWidget(splitter, 0, 3);
    grid->addWidget(note("splitter"), 1, 3, Qt::AlignHCenter);
    return box;
}

// Builds a 160×40 picture button with one picture per state, including the "used" idle picture. A
// top padding of 9 plus top alignment places the caption near the upper edge.
TSmartButton* smartButton(const QString& caption)
{
    auto* button = new TSmartButton;
    const QSize size(160, 40);
    button->SetPictureIdle(KitPicture("smart-idle", size));
    button->SetPictureUp(KitPicture("smart-up", size));
    button->SetPictureDown(KitPicture("smart-down", size));
    button->SetPictureDisabled(KitPicture("smart-disabled", size));
    button->SetPictureIdleUsed(KitPicture("smart-used", size));
    button->SetPadding({0, 9, 0, 0});
    button->LabelInner()->SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const QFont font = KitFontPx(TKitFace::kfRegular, 15);
    button->SetLabelEnabledFont({font, QColor(0xEE, 0xEE, 0xEE)});
    button->SetLabelDisabledFont({font, QColor(0x80, 0x80, 0x80)});
    button->SetLabelEnabledFont({font, QColor(0xEE, 0xEE, 0xEE)});
    button->SetLabelUpFont({font, Qt::white});
    button->SetLabelDownFont({font, Qt::white});
    button->SetCaption(caption);
    return button;
}

QWidget* pictureButtons()
{
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    const QStringList states = {"idle", "hover", "down (check)", "disabled", "used"};
    for (int i = 0; i < states.size(); ++i) {
        TSmartButton* button = smartButton(QStringLiteral("Crop"));
        // Check style lets SetDown(true) show the latched, checked look instead of a momentary
        // press.
        button->SetStyle(TButtonStyle::bsCheck);
        if (i == 1)
            hover(button);
        if (i == 2)
            button->SetDown(true);
        if (i == 3)
            button->setEnabled(false);
        if (i == 4)
            button->SetUsed(true);
        grid->addWidget(button, 0, i);
        grid->addWidget(note(states[i]), 1, i, Qt::AlignHCenter);
    }
    // The dialogs' close button on their dark title bar.
    const QStringList closeStates = {"close idle", "close hover", "close down"};
    // Each close button sits on a 120×37 bar filled with the dark title color. It is 36 wide and
    // placed at x = 84, so its right edge meets the bar's right edge at 120.
    for (int i = 0; i < 3; ++i) {
        auto* bar = new QWidget;
        bar->setFixedSize(120, 37);
        bar->setAutoFillBackground(true);
        QPalette palette = bar->palette();
        palette.setColor(QPalette::Window, TColorToQColor(0x663A47));
        bar->setPalette(palette);
        auto* close = new TImageButton(bar);
        close->SetPictureIdle(KitPicture("close-idle", {36, 37}));
        close->SetPictureUp(KitPicture("close-up", {36, 37}));
        close->SetPictureDown(KitPicture("close-down", {36, 37}));
        close->move(84, 0);
        if (i == 1)
            hover(close);
        if (i == 2)
            close->SetDown(true);
        grid->addWidget(bar, 2, i);
        grid->addWidget(note(closeStates[i]), 3, i, Qt::AlignHCenter);
    }
    // The stretch row under the close bars takes any extra height, which keeps the buttons packed
    // at the top.
    grid->setRowStretch(4, 1);
    return box;
}

// Makes a 420-wide panel with a 48-pixel header and four 48×48 glyphs for expand and collapse,
// each with an "over" variant. withJobs adds a sub-caption and a summary through UpdateResume.
TNxFlipPanel* flipPanel(const QString& caption, bool expanded, bool withJobs)
{
    auto* panel = new TNxFlipPanel;
    panel->SetImageList({KitPicture("flip-expand", {48, 48}), KitPicture("flip-expand-over", {48, 48}),
                         KitPicture("flip-collapse", {48, 48}), KitPicture("flip-collapse-over", {48, 48})});
    panel->SetHeaderHeight(48);
    panel->SetHeaderFont({KitFontPx(TKitFace::kfLight, 15), TColorToQColor(0x333333)});
    panel->SetColor(0xC6C6C6);
    panel->SetHeaderColor(0xD6D6D6);
    panel->SetCaption(caption);
    panel->SetCollapsedCaption(caption + " (folded)");
    panel->setFixedWidth(420);
    panel->resize(420, 110);
    auto* body = new QVBoxLayout(panel);
    body->addWidget(note("Panel content below the header"));
    if (withJobs) {
        panel->SetSubCaption("2 orders waiting");
        panel->UpdateResume(2, 1, 0, 4);
    }
    panel->SetExpanded(expanded);
    // Only expanded panels are pinned to 110 pixels, the height given by resize. A collapsed one
    // keeps a free height so it can shrink to its header.
    if (expanded)
        panel->setFixedHeight(110);
    return panel;
}

QWidget* flipPanels()
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->addWidget(flipPanel("Source", true, false));
    column->addWidget(flipPanel("Source", false, false));
    column->addWidget(flipPanel("Print jobs", true, true));
    return box;
}

// Two slide-out menus side by side: the main menu open with its picture
// buttons, the language menu closed to a compact strip.
QWidget* slideOutMenus()
{
    auto* box = new QWidget;
    box->setFixedSize(420, 240);
    auto* menu = new TSmartSplitView(box);
    menu->SetColor(0x6A6A6A);
    menu->setGeometry(0, 0, 210, 240);
    menu->SetWidth(210);
    // Menu rows are stacked by hand, 46 pixels apart, so the three buttons start at y = 0, 46 and
    // 92.
    int top = 0;
    const QStringList items = {"Language", "Assistance", "Exit"};
    for (const QString& item : items) {
        auto* button = new TSmartButton(menu);
        QPixmap row(210, 46);
        row.fill(TColorToQColor(0x6A6A6A));
        QPixmap rowOver(210, 46);
        rowOver.fill(TColorToQColor(0x7A7A7A));
        button->SetPictureIdle(row);
        button->SetPictureUp(rowOver);
        button->SetPictureDown(rowOver);
        button->SetPadding({50, 12, 0, 0});
        button->SetLabelEnabledFont({KitFontPx(TKitFace::kfRegular, 16), QColor(0xC0, 0xC0, 0xC0)});
        button->SetLabelUpFont({KitFontPx(TKitFace::kfRegular, 16), Qt::white});
        button->SetCaption(item);
        button->move(0, top);
        top += 46;
    }
    // Compact is called once all rows exist, so the menu is laid out with its buttons already in
    // place.
    menu->Compact();
    auto* compact = new TSmartSplitView(box);
    compact->SetColor(0x7A7A7A);
    compact->SetCloseStyle(TSplitViewCloseStyle::svcCompact);
    compact->setGeometry(220, 0, 200, 240);
    // The second view is closed at once into its compact strip. The label's glyph stays visible
    // inside that strip.
    compact->Close(false);
    auto* label = new QLabel(compact);
    label->setText("≡");
    label->setFont(KitFontPx(TKitFace::kfRegular, 24));
    label->setStyleSheet("color: white");
    label->move(16, 6);
    return box;
}

// The left column alternates heading and sample, filling rows 0 to 7, with a stretch in row 8. The
// right column puts its flip panels in rows 1 to 5, next to the left samples, and the slide-out
// menus in row 7.
QWidget* demoWindow()
{
    auto* window = new QWidget;
    window->setWindowTitle("Kit demo");
    window->setFont(KitFontPx(TKitFace::kfRegular, 13));
    auto* grid = new QGridLayout(window);
    grid->setContentsMargins(24, 16, 24, 16);
    grid->setVerticalSpacing(6);
    grid->setHorizontalSpacing(40);
    int row = 0;
    grid->addWidget(heading("Flat buttons"), row++, 0);
    grid->addWidget(flatButtons(), row++, 0);
    grid->addWidget(heading("Combo boxes"), row++, 0);
    grid->addWidget(comboBoxes(), row++, 0);
    grid->addWidget(heading("Sliders and splitter"), row++, 0);
    grid->addWidget(slidersAndSplitter(), row++, 0);
    grid->addWidget(heading("Picture buttons"), row++, 0);
    grid->addWidget(pictureButtons(), row++, 0);
    grid->setRowStretch(row, 1);
    grid->addWidget(heading("Flip panels (expanded, collapsed, with job summary)"), 0, 1);
    grid->addWidget(flipPanels(), 1, 1, 5, 1);
    grid->addWidget(heading("Slide-out menus (open; closed to compact)"), 6, 1);
    grid->addWidget(slideOutMenus(), 7, 1);
    return window;
}

// The input kinds return early, so the fallback at the end catches "confirm" and any unknown kind
// alike and shows the confirmation message.
void showMessage(const QString& kind)
{
    const QString fileName = QStringLiteral("C:/Photos/<b>Smith</b> 2024.jpg");
    if (kind == "input" || kind == "input-long") {
        // The overlay is a local, so it stays over the screen while the modal dialog runs and goes
        // away when the function returns.
        TOverlayForm overlay;
        overlay.ShowOverScreen(nullptr);
        TMessageDialog dialog;
        dialog.SetMsg(kind == "input" ? "Layout name" : "Name under which the new layout is stored in the list");
        dialog.SetDlgType(TMsgDlgType::mtConfirmation);
        dialog.SetButtons({TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel});
        dialog.SetInput(true);
        // exec runs a nested event loop until the dialog ends. The --shot timer can still fire
        // inside that loop.
        dialog.exec();
        return;
    }
    if (kind == "long") {
        QStringList lines;
        for (int i = 1; i <= 10; ++i)
            lines << QStringLiteral("Line %1: C:/Photos/Counter/2024/customer_%1.jpg could not be read.").arg(i);
        // Ten lines joined by newlines make up the "long" case, with Yes and No buttons.
        ShowMessageDialog(lines.join('\n'), TMsgDlgType::mtError, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo});
    } else if (kind == "warning")
        ShowMessageDialog("Source change will erase the image list, continue?", TMsgDlgType::mtWarning,
                          {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo});
    else if (kind == "error")
        ShowMessageDialog("The picture " + fileName + " could not be read: the file is damaged or is not a picture.",
                          TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    else if (kind == "information")
        ShowMessageDialog("Please select at least one export mode", TMsgDlgType::mtInformation,
                          {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel});
    else
        ShowMessageDialog("Are you sure to modify ID: \"Italy - Passport \"?", TMsgDlgType::mtConfirmation,
                          {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel});
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Returns the argument that follows name. It gives an empty string when the flag is absent or
    // is the last argument, and an empty string later means the option was not given.
    const auto option = [&](const QString& name) {
        const qsizetype at = args.indexOf(name);
        return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
    };
    const QString shot = option("--shot");
    const QString dialogKind = option("--dialog");

    QWidget* window = demoWindow();
    // Placed at the screen origin so the whole window is inside a full-screen grab.
    window->move(0, 0);
    window->show();

    if (!shot.isEmpty()) {
        // Window id 0 grabs the whole primary screen, so any open dialog is captured too. Each
        // dialog is then ended with done(0), which lets its nested exec loop return before quit
        // stops the application.
        QTimer::singleShot(1500, [shot] {
            QGuiApplication::primaryScreen()->grabWindow(0).save(shot);
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QDialog*>(widget))
                    dialog->done(0);
            }
            QApplication::quit();
        });
    }
    if (!dialogKind.isEmpty())
        QTimer::singleShot(300, [dialogKind] { showMessage(dialogKind); });
    const int result = app.exec();
    // The window was created without a parent, so it is deleted here once the event loop has
    // ended.
    delete window;
    return result;
}
