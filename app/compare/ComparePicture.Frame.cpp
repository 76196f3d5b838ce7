/*
 * Builds one comparison cell and its picture view. TComparePictureView keeps the loaded image and
 * a count of quarter turns; every change rebuilds the scene from the turned copy and refits it,
 * and every resize refits too. TComparePictureFrame lays out three coloured panels, loads the file
 * into the view, and through an event filter turns presses on its panels, picture and choose
 * button into the OnPictureSelectionChange, OnCurrentFrameChange and OnPictureDelete callbacks.
 * The list that holds the cells reacts to those callbacks; a cell never removes itself. Panel
 * colour follows the cell's state, and SetCurrent leaves a chosen cell's colour alone.
 */
#include "app/compare/ComparePicture.Frame.h"

#include "kit/ImageButton.h"
#include "kit/KitShared.h"
#include "platform/Exception.h"
#include "platform/imaging/ImageFile.h"

#include <QGraphicsPixmapItem>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Pictures are shown at most this large on their longer side: enough to pan
// into at the cell's sizes, and six cells of camera photos stay small.
constexpr int kShownSide = 2400;

// Loads the idle, up and down pictures from one base name, such as close-idle, close-up and
// close-down, all at the button's fixed size.
TImageButton* PictureButton(QWidget* parent, const QString& picture, const QSize& size, const char* name)
{
    auto* button = new TImageButton(parent);
    button->setObjectName(QLatin1String(name));
    button->SetPictureIdle(KitPicture(picture + QStringLiteral("-idle"), size));
    button->SetPictureUp(KitPicture(picture + QStringLiteral("-up"), size));
    button->SetPictureDown(KitPicture(picture + QStringLiteral("-down"), size));
    button->setFixedSize(size);
    return button;
}

} // namespace

// ---- TComparePictureView ----

TComparePictureView::TComparePictureView(QWidget* parent) : QGraphicsView(parent), FScene(new QGraphicsScene(this))
{
    // The scene is a child of the view and goes with it; scroll bars stay off because Fit sets the
    // zoom and panning uses the drag mode.
    setScene(FScene);
    setBackgroundBrush(Qt::white);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Zoom and turns are anchored at the view centre.
    setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    setRenderHint(QPainter::SmoothPixmapTransform);
    // Strong focus lets the view receive key presses, which the cell's filter reads for the space
    // bar.
    setFocusPolicy(Qt::StrongFocus);
}

void TComparePictureView::SetPicture(const QImage& picture)
{
    // A new picture resets the turns, so an earlier rotation never carries over to it.
    FPicture = picture;
    FQuarterTurns = 0;
    showTurned();
}

QImage TComparePictureView::ShownPicture() const
{
    // An unturned or empty picture is returned as it is, without a transformed copy.
    if (FQuarterTurns == 0 || FPicture.isNull())
        return FPicture;
    // The angle grows with the count: three turns give 270 degrees.
    return FPicture.transformed(QTransform().rotate(90.0 * FQuarterTurns));
}

void TComparePictureView::RotateShown()
{
    // Wraps 3 back to 0, so four turns bring back the original.
    FQuarterTurns = (FQuarterTurns + 1) % 4;
    showTurned();
}

void TComparePictureView::showTurned()
{
    // Clearing the scene deletes the old pixmap item, so FItem is reset before anything can use
    // the dead pointer.
    FScene->clear();
    FItem = nullptr;
    if (!FPicture.isNull()) {
        FItem = FScene->addPixmap(QPixmap::fromImage(ShownPicture()));
        FItem->setTransformationMode(Qt::SmoothTransformation);
        // The scene rect is set to the picture so the view does not keep a larger rect left by an
        // earlier, bigger item.
        FScene->setSceneRect(FItem->boundingRect());
    }
    // Fit runs even with no item, which clears any zoom left behind.
    Fit();
}

void TComparePictureView::Fit()
{
    // Resetting first keeps fitInView from scaling on top of the previous zoom.
    resetTransform();
    if (FItem)
        fitInView(FItem, Qt::KeepAspectRatio);
}

void TComparePictureView::SetPanning(bool value)
{
    // Hand drag scrolls the view with a left drag; the cursor is set on the viewport, the part
    // under the mouse.
    setDragMode(value ? QGraphicsView::ScrollHandDrag : QGraphicsView::NoDrag);
    viewport()->setCursor(value ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

bool TComparePictureView::Panning() const
{
    // The drag mode is the only record of whether panning is on.
    return dragMode() == QGraphicsView::ScrollHandDrag;
}

void TComparePictureView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    // Refits after every resize so the whole picture stays visible, which drops any pan or zoom.
    Fit();
}

// ---- TComparePictureFrame ----

TComparePictureFrame::TComparePictureFrame(QWidget* AOwner) : QFrame(AOwner)
{
    // BuildForm has to run first, since the calls below use the button and panels it creates.
    BuildForm();
    SelectBtn->SetDown(false);
    PaintPanels(kNormalColor);
}

void TComparePictureFrame::BuildForm()
{
    resize(419, 656);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    TopPanel = new QWidget(this);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    TopPanel->setFixedHeight(28);
    auto* top = new QHBoxLayout(TopPanel);
    top->setContentsMargins(6, 0, 3, 0);
    FileNameLabel = new QLabel(TopPanel);
    FileNameLabel->setObjectName(QStringLiteral("FileNameLabel"));
    FileNameLabel->setFont(KitFontPx(TKitFace::kfSemilight, 13));
    FileNameLabel->setStyleSheet(QStringLiteral("color: white"));
    // A minimum width of 1 lets a long file name shrink with the cell instead of widening it.
    FileNameLabel->setMinimumWidth(1);
    CloseBtn = PictureButton(TopPanel, QStringLiteral("close"), {22, 22}, "CloseBtn");
    top->addWidget(FileNameLabel, 1);
    top->addWidget(CloseBtn);

    CenterPanel = new QWidget(this);
    CenterPanel->setObjectName(QStringLiteral("CenterPanel"));
    auto* centre = new QVBoxLayout(CenterPanel);
    centre->setContentsMargins(0, 0, 0, 0);
    PictureImageView = new TComparePictureView(CenterPanel);
    PictureImageView->setObjectName(QStringLiteral("PictureImageView"));
    // The error label shares the centre panel with the view, and SetPictureFileName shows only one
    // of the two at a time.
    ReadErrorLabel = new QLabel(CenterPanel);
    ReadErrorLabel->setWordWrap(true);
    ReadErrorLabel->setAlignment(Qt::AlignCenter);
    ReadErrorLabel->setStyleSheet(QStringLiteral("color: white"));
    ReadErrorLabel->hide();
    centre->addWidget(PictureImageView);
    centre->addWidget(ReadErrorLabel);

    BottomPanel = new QWidget(this);
    BottomPanel->setObjectName(QStringLiteral("BottomPanel"));
    BottomPanel->setFixedHeight(44);
    SelectBtn = PictureButton(BottomPanel, QStringLiteral("choose"), {40, 40}, "SelectBtn");
    // Checked style; its Down state is what SelectBtnClick and CellMouseDown read.
    SelectBtn->SetStyle(TButtonStyle::bsCheck);
    // Placed by hand rather than by a layout; resizeEvent centres it horizontally.
    SelectBtn->move(0, 2);
    FitInBtn = PictureButton(BottomPanel, QStringLiteral("fit"), {30, 36}, "FitInBtn");
    // The fit and rotate buttons are also placed by hand, in resizeEvent.
    RotateBtn = PictureButton(BottomPanel, QStringLiteral("rotate"), {30, 36}, "RotateBtn");

    column->addWidget(TopPanel);
    column->addWidget(CenterPanel, 1);
    column->addWidget(BottomPanel);

    CloseBtn->setToolTip(tr("Close"));
    SelectBtn->setToolTip(tr("Choose this picture"));
    FitInBtn->setToolTip(tr("Fit in the view"));
    RotateBtn->setToolTip(tr("Turn left"));
    CloseBtn->OnClick = [this](QObject*) { CloseBtnClick(); };
    FitInBtn->OnClick = [this](QObject*) { FitInBtnClick(); };
    RotateBtn->OnClick = [this](QObject*) { RotateBtnClick(); };
    SelectBtn->OnClick = [this](QObject*) { SelectBtnClick(); };
    // A press on the choose button also counts as a press in the cell, so the cell becomes
    // current.
    SelectBtn->OnMouseDown = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { CellMouseDown(); };
    // A mouse press on any of these parts reaches eventFilter and makes the cell current; the view
    // widget itself is filtered for its key events.
    for (QObject* part : {static_cast<QObject*>(TopPanel), static_cast<QObject*>(FileNameLabel),
                          static_cast<QObject*>(CenterPanel), static_cast<QObject*>(BottomPanel),
                          static_cast<QObject*>(PictureImageView->viewport())})
        part->installEventFilter(this);
    PictureImageView->installEventFilter(this);
}

void TComparePictureFrame::SetPictureFileName(const QString& Value)
{
    FPictureFileName = Value;
    FileNameLabel->setText(Value);
    FileNameLabel->setToolTip(Value);
    try {
        // LoadPictureFitted reports a failure by throwing platform::Exception, which the catch
        // below turns into the label's text.
        PictureImageView->SetPicture(platform::LoadPictureFitted(Value, kShownSide, platform::Resample::Bilinear).toImage());
        ReadErrorLabel->hide();
        PictureImageView->show();
    } catch (const platform::Exception& error) {
        // The view is emptied so no earlier picture stays behind the message.
        PictureImageView->SetPicture({});
        PictureImageView->hide();
        ReadErrorLabel->setText(error.message());
        ReadErrorLabel->show();
    }
}

void TComparePictureFrame::SetCurrent(bool Value)
{
    FCurrent = Value;
    // A chosen cell keeps its chosen colour whether it gains or loses current.
    if (!FSelected)
        PaintPanels(Value ? kCurrentColor : kNormalColor);
}

void TComparePictureFrame::SetSelected(bool Value)
{
    FSelected = Value;
    // The selection change is raised before the current change, so the list deselects the other
    // cells first and then records this cell as current.
    PaintPanels(Value ? kChosenColor : kNormalColor);
    RaiseEvent(OnPictureSelectionChange, FPictureFileName, Value);
    RaiseEvent(OnCurrentFrameChange, FListID);
}

void TComparePictureFrame::Deselect()
{
    // Also lifts the button so its state agrees with FSelected.
    SelectBtn->SetDown(false);
    FSelected = false;
    PaintPanels(kNormalColor);
}

void TComparePictureFrame::Delete()
{
    // The list removes the cell in response; FSelected tells it whether the Next button has to be
    // hidden.
    RaiseEvent(OnPictureDelete, FPictureFileName, FSelected);
}

void TComparePictureFrame::PaintPanels(TColor colour)
{
    // The colour is kept so PanelColor can report it.
    FPanelColor = colour;
    for (QWidget* panel : {TopPanel, CenterPanel, BottomPanel})
        SetKitBackground(panel, colour);
}

void TComparePictureFrame::CellMouseDown()
{
    // With the button down, the selection is raised again and SetSelected raises the current
    // change; otherwise only the current change is raised, so each press raises
    // OnCurrentFrameChange once.
    SetCurrent(true);
    if (SelectBtn->Down())
        SetSelected(true);
    else
        RaiseEvent(OnCurrentFrameChange, FListID);
}

void TComparePictureFrame::SelectBtnClick()
{
    // The button's Down state decides whether the cell becomes chosen or un-chosen.
    SetSelected(SelectBtn->Down());
}

void TComparePictureFrame::CloseBtnClick()
{
    Delete();
}

void TComparePictureFrame::FitInBtnClick()
{
    PictureImageView->Fit();
}

void TComparePictureFrame::RotateBtnClick()
{
    PictureImageView->RotateShown();
}

void TComparePictureFrame::PictureImageViewKeyDown(int Key)
{
    // Any key other than space turns panning off.
    FKeySpaceDown = Key == Qt::Key_Space;
    PictureImageView->SetPanning(FKeySpaceDown);
}

void TComparePictureFrame::PictureImageViewKeyUp()
{
    // Any key release ends panning, not only the space bar's.
    FKeySpaceDown = false;
    PictureImageView->SetPanning(false);
}

bool TComparePictureFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Every press on a filtered part makes the cell current; only a press on the picture also
    // moves focus to the view so it gets the key events.
    if (event->type() == QEvent::MouseButtonPress) {
        CellMouseDown();
        if (watched == PictureImageView->viewport())
            PictureImageView->setFocus();
    } else if (watched == PictureImageView && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeated presses and releases are ignored, so holding space keeps panning on until
        // it is let go.
        if (!key->isAutoRepeat())
            PictureImageViewKeyDown(key->key());
    } else if (watched == PictureImageView && event->type() == QEvent::KeyRelease) {
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            PictureImageViewKeyUp();
    }
    // The event is never swallowed here, so the watched widgets still handle it.
    return QFrame::eventFilter(watched, event);
}

void TComparePictureFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Frame 419 wide, button 40: 209.5 - 20 = 189.5 rounds to even, 190.
    SelectBtn->move(compare::CentredLeft(width(), SelectBtn->width()), SelectBtn->y());
    // Both buttons sit 34 pixels apart from the right edge: rotate at width - 68 and fit at width
    // - 34.
    RotateBtn->move(width() - 2 * 34, 4);
    FitInBtn->move(width() - 34, 4);
}
