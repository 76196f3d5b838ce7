/*
 * Builds the comparison screen: a header with column and row steppers and the photo limit, a flow
 * panel of picture cells, and a Next button shown only while a picture is chosen.
 * TPictureFrameList owns the cells through unique pointers whose deleter hides each one and defers
 * its deletion, and finds cells by position, ListID or file name. The screen keeps FCurrent as the
 * current cell's ListID, set to -1 when that cell goes, and FIDCounter gives each new cell a fresh
 * ListID. Adding a picture asks compare::DecideAdd, and every change of count or size goes through
 * UpdateLayout, which places the cells with GridGeometry and CellRect. A cell's close request
 * comes back as OnPictureDelete, and only that handler erases it from the list.
 */
#include "app/compare/ComparePicturesList.Frame.h"

#include "kit/Corvadine.Interceptors.h"
#include "kit/ImageButton.h"
#include "kit/KitShared.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* Caption(QWidget* parent, const QString& text, const QFont& font, TColor colour)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    // The text colour goes through a style sheet built from the colour's name, such as #cdcdcd for
    // 0xCDCDCD.
    label->setStyleSheet(QStringLiteral("color: %1").arg(TColorToQColor(colour).name()));
    return label;
}

TImageButton* StepButton(QWidget* parent, const char* picture, int tag, const char* name)
{
    auto* button = new TImageButton(parent);
    button->setObjectName(QLatin1String(name));
    const QString base = QLatin1String(picture);
    button->SetPictureIdle(KitPicture(base + QStringLiteral("-idle"), {20, 14}));
    button->SetPictureUp(KitPicture(base + QStringLiteral("-up"), {20, 14}));
    button->SetPictureDown(KitPicture(base + QStringLiteral("-down"), {20, 14}));
    button->setFixedSize(20, 14);
    // The tag is the step the button adds, +1 for up and -1 for down, read back by ColChange and
    // RowChange.
    button->SetTag(tag);
    return button;
}

// A number box: the value on the left, the up and down buttons on its right.
QWidget* NumberBox(QWidget* parent, QLabel*& label, TImageButton*& up, TImageButton*& down, const char* upName,
                   const char* downName)
{
    auto* box = new QWidget(parent);
    SetKitBackground(box, 0x434343);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(8, 1, 2, 1);
    row->setSpacing(4);
    // The label and button pointers go back through the reference arguments, so the caller's
    // members point at the widgets made here.
    label = Caption(box, QString(), KitFontPx(TKitFace::kfRegular, 16), 0xFFFFFF);
    label->setMinimumWidth(14);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(0);
    up = StepButton(box, "step-up", 1, upName);
    down = StepButton(box, "step-down", -1, downName);
    buttons->addWidget(up);
    buttons->addWidget(down);
    row->addWidget(label);
    row->addLayout(buttons);
    return box;
}

} // namespace

// ---- TPictureFrameList ----

void TPictureFrameList::LaterDeleter::operator()(TComparePictureFrame* frame) const
{
    // Hiding removes the cell from view at once, and deleteLater defers the delete to the event
    // loop, so a cell can be dropped from the list while one of its own callbacks is still
    // running.
    frame->hide();
    frame->deleteLater();
}

TComparePictureFrame* TPictureFrameList::GetItem(int Index) const
{
    // at() throws std::out_of_range for a bad index instead of reading past the end.
    return FItems.at(static_cast<std::size_t>(Index)).get();
}

void TPictureFrameList::SetItem(int Index, TComparePictureFrame* Frame)
{
    // reset hands the previous frame to LaterDeleter.
    FItems.at(static_cast<std::size_t>(Index)).reset(Frame);
}

void TPictureFrameList::Add(TComparePictureFrame* Frame)
{
    // The list takes ownership of the frame from here on.
    FItems.emplace_back(Frame);
}

void TPictureFrameList::Delete(int Index)
{
    // Erasing runs LaterDeleter on the cell; there is no range check, so Index has to be valid.
    FItems.erase(FItems.begin() + Index);
}

TComparePictureFrame* TPictureFrameList::GetItemByName(const QString& FileName) const
{
    const int index = IndexOfFileName(FileName);
    return index < 0 ? nullptr : GetItem(index);
}

int TPictureFrameList::IndexOfListID(int ListID) const
{
    // Linear search in list order; the first match wins and -1 means none.
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->ListID() == ListID)
            return i;
    return -1;
}

int TPictureFrameList::IndexOfFileName(const QString& FileName) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->PictureFileName() == FileName)
            return i;
    return -1;
}

TComparePictureFrame* TPictureFrameList::FindByListID(int ListID) const
{
    const int index = IndexOfListID(ListID);
    return index < 0 ? nullptr : GetItem(index);
}

TComparePictureFrame* TPictureFrameList::Last() const
{
    return FItems.empty() ? nullptr : FItems.back().get();
}

// ---- TComparePicturesListFrame ----

TComparePicturesListFrame::TComparePicturesListFrame(QWidget* AOwner) : QFrame(AOwner)
{
    BuildForm();
    // The labels start with the values the members hold before any stepper is pressed.
    ColLabel->setText(QString::number(FMaxCol));
    RowLabel->setText(QString::number(FMaxRow));
    MaxPhotosLabel->setText(QString::number(FMaxPhotos));
}

TComparePicturesListFrame::~TComparePicturesListFrame() = default;

void TComparePicturesListFrame::BuildForm()
{
    resize(717, 620);
    SetKitBackground(this, 0xC9C9C9);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    TopPanel = new QWidget(this);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    TopPanel->setFixedHeight(36);
    SetKitBackground(TopPanel, 0x616161);
    auto* top = new QHBoxLayout(TopPanel);
    top->setContentsMargins(12, 2, 12, 2);
    top->setSpacing(8);
    const QFont captionFont = KitFontPx(TKitFace::kfSemilight, 13);
    top->addWidget(Caption(TopPanel, tr("Max columns"), captionFont, 0xCDCDCD));
    top->addWidget(NumberBox(TopPanel, ColLabel, ColUpBtn, ColDwnBtn, "ColUpBtn", "ColDwnBtn"));
    top->addSpacing(12);
    top->addWidget(Caption(TopPanel, tr("Max rows"), captionFont, 0xCDCDCD));
    top->addWidget(NumberBox(TopPanel, RowLabel, RowUpBtn, RowDwnBtn, "RowUpBtn", "RowDwnBtn"));
    top->addSpacing(12);
    top->addWidget(Caption(TopPanel, tr("Max photos:"), captionFont, 0xCDCDCD));
    MaxPhotosLabel = Caption(TopPanel, QString(), KitFontPx(TKitFace::kfSemilight, 21), 0xFFFFFF);
    top->addWidget(MaxPhotosLabel);
    top->addStretch(1);

    FlowPanel = new QWidget(this);
    FlowPanel->setObjectName(QStringLiteral("FlowPanel"));
    SetKitBackground(FlowPanel, 0xC9C9C9);
    // The screen filters its flow panel so the cells are laid out again when the panel changes
    // size.
    FlowPanel->installEventFilter(this);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(68);
    SetKitBackground(Panel1, 0x616161);
    NextBtn = new TButton(tr("Next"), Panel1);
    NextBtn->setObjectName(QStringLiteral("NextBtn"));
    NextBtn->setFixedSize(102, 68);
    // Hidden until a picture is chosen.
    NextBtn->hide();

    column->addWidget(TopPanel);
    column->addWidget(FlowPanel, 1);
    column->addWidget(Panel1);

    ColUpBtn->setToolTip(tr("More columns"));
    ColDwnBtn->setToolTip(tr("Fewer columns"));
    RowUpBtn->setToolTip(tr("More rows"));
    RowDwnBtn->setToolTip(tr("Fewer rows"));
    ColUpBtn->OnClick = [this](QObject* sender) { ColChange(sender); };
    ColDwnBtn->OnClick = [this](QObject* sender) { ColChange(sender); };
    RowUpBtn->OnClick = [this](QObject* sender) { RowChange(sender); };
    RowDwnBtn->OnClick = [this](QObject* sender) { RowChange(sender); };
    connect(NextBtn, &QPushButton::clicked, this, [this] { NextBtnClick(); });
}

bool TComparePicturesListFrame::AddPicture(const QString& FileName)
{
    // The current cell's position, not its ListID, is passed, because DecideAdd chooses by index;
    // -1 stands for no current cell.
    const compare::TAddDecision decision =
        compare::DecideAdd(FPictureFrameList.Count(), FMaxPhotos, FPictureFrameList.IndexOfFileName(FileName) >= 0,
                           FPictureFrameList.IndexOfListID(FCurrent));
    if (decision.action == compare::TAddAction::Refuse)
        return false;
    if (decision.action == compare::TAddAction::Replace) {
        // Replacing keeps the cell with its ListID and state and only loads the new file; false is
        // returned because no cell was made.
        TComparePictureFrame* cell = FPictureFrameList.GetItem(decision.index);
        cell->SetPictureFileName(FileName);
        cell->update();
        // A chosen cell stays chosen, so "Next" hands over what it now shows.
        if (cell->Selected())
            FFileName = FileName;
        return false;
    }
    auto* cell = new TComparePictureFrame(FlowPanel);
    // Object names and ListIDs come from the same counter, which only grows, so a removed cell's
    // id is never handed out again.
    cell->setObjectName(QStringLiteral("PictureFrame%1").arg(FIDCounter));
    cell->SetPictureFileName(FileName);
    cell->OnPictureSelectionChange = [this](const QString& file, bool selected) {
        OnPictureSelectionChange(file, selected);
    };
    cell->OnPictureDelete = [this](const QString& file, bool selected) { OnPictureDelete(file, selected); };
    cell->OnCurrentFrameChange = [this](int listId) { OnCurrentFrameChange(listId); };
    cell->SetListID(FIDCounter);
    FPictureFrameList.Add(cell);
    // The old current cell loses its colour before the new one becomes current.
    if (TComparePictureFrame* previous = FPictureFrameList.FindByListID(FCurrent))
        previous->SetCurrent(false);
    cell->SetCurrent(true);
    FCurrent = cell->ListID();
    ++FIDCounter;
    // The layout runs after the cell is in the list, so the grid counts it.
    UpdateLayout();
    cell->update();
    return true;
}

void TComparePicturesListFrame::UpdateLayout()
{
    const int count = FPictureFrameList.Count();
    // Sizes come from the flow panel's contents rectangle, not from the whole frame.
    const compare::TGridGeometry grid =
        compare::GridGeometry(count, FMaxCol, FMaxRow, FlowPanel->contentsRect().size(), FPictMargin);
    // With no cells the last cell sizes are kept and nothing is placed.
    if (count == 0)
        return;
    FCellWidth = grid.cellWidth;
    FCellHeight = grid.cellHeight;
    for (int i = 0; i < count; ++i) {
        TComparePictureFrame* cell = FPictureFrameList.GetItem(i);
        cell->setGeometry(compare::CellRect(grid, i, FPictMargin));
        cell->show();
        cell->update();
        // Each picture is refitted even when its cell's size did not change.
        cell->PictureImageView->Fit();
    }
}

void TComparePicturesListFrame::SetMaxCol(int Value)
{
    // At least one column; each change also resets the photo limit to columns times rows, for
    // example 3 x 2 gives 6.
    FMaxCol = std::max(Value, 1);
    ColLabel->setText(QString::number(FMaxCol));
    // A lower limit closes the surplus cells before the layout is redone.
    SetMaxPhotos(FMaxCol * FMaxRow);
    UpdateLayout();
}

void TComparePicturesListFrame::SetMaxRow(int Value)
{
    FMaxRow = std::max(Value, 1);
    RowLabel->setText(QString::number(FMaxRow));
    SetMaxPhotos(FMaxCol * FMaxRow);
    UpdateLayout();
}

void TComparePicturesListFrame::ColChange(QObject* Sender)
{
    // The button's tag, +1 or -1, steps the count, and SetMaxCol keeps the result at 1 or more.
    SetMaxCol(FMaxCol + static_cast<TImageButton*>(Sender)->Tag());
}

void TComparePicturesListFrame::RowChange(QObject* Sender)
{
    // Same as ColChange, for the row count.
    SetMaxRow(FMaxRow + static_cast<TImageButton*>(Sender)->Tag());
}

void TComparePicturesListFrame::SetMaxPhotos(int count)
{
    FMaxPhotos = count;
    // Only the cells beyond the new limit go, taken from the end of the list.
    if (FPictureFrameList.Count() > count)
        DeleteLastPictures(FPictureFrameList.Count() - count);
    MaxPhotosLabel->setText(QString::number(count));
}

void TComparePicturesListFrame::DeleteLastPictures(int count)
{
    // Each pass asks the last cell to close, and the OnPictureDelete handler set in AddPicture
    // erases it, so Last moves on; the Count check ends the loop once the list is empty.
    for (int k = 0; k < count && FPictureFrameList.Count() > 0; ++k) {
        TComparePictureFrame* cell = FPictureFrameList.Last();
        if (cell->ListID() == FCurrent)
            FCurrent = -1;
        cell->Delete();
    }
}

void TComparePicturesListFrame::OnCurrentFrameChange(int ListID)
{
    // A cell that is already current, or no current cell at all (-1), needs nothing un-marked.
    if (FCurrent >= 0 && FCurrent != ListID)
        if (TComparePictureFrame* previous = FPictureFrameList.FindByListID(FCurrent))
            previous->SetCurrent(false);
    FCurrent = ListID;
}

void TComparePicturesListFrame::OnPictureSelectionChange(const QString& PictureFileName, bool Selected)
{
    // Every other cell is deselected without raising events, so at most one cell stays chosen; the
    // cell that raised the event is left as it is.
    for (int i = 0; i < FPictureFrameList.Count(); ++i) {
        TComparePictureFrame* cell = FPictureFrameList.GetItem(i);
        if (cell->PictureFileName() != PictureFileName)
            cell->Deselect();
    }
    // Next shows only while a picture is chosen, and un-choosing still records the file name.
    NextBtn->setVisible(Selected);
    FIsPictureSelected = Selected;
    FFileName = PictureFileName;
}

void TComparePicturesListFrame::OnPictureDelete(const QString& PictureFileName, bool Selected)
{
    const int index = FPictureFrameList.IndexOfFileName(PictureFileName);
    if (index < 0)
        return;
    if (FPictureFrameList.GetItem(index)->ListID() == FCurrent)
        FCurrent = -1;
    // Only removing a chosen cell hides Next and clears the chosen flag.
    if (Selected) {
        NextBtn->hide();
        FIsPictureSelected = false;
    }
    // Erasing hides the cell and defers its deletion, so this can run from inside the cell's own
    // close callback.
    FPictureFrameList.Delete(index);
    UpdateLayout();
}

void TComparePicturesListFrame::NextBtnClick()
{
    RaiseEvent(OnNextClick);
}

void TComparePicturesListFrame::FrameResize()
{
    UpdateLayout();
    // Next is centred across the whole frame width, at the top of its panel.
    NextBtn->move(compare::CentredLeft(width(), NextBtn->width()), 0);
}

void TComparePicturesListFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    FrameResize();
}

bool TComparePicturesListFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The flow panel's own resizes also lay the cells out again, so the grid follows the panel
    // even when the frame's size is unchanged.
    if (watched == FlowPanel && event->type() == QEvent::Resize)
        UpdateLayout();
    return QFrame::eventFilter(watched, event);
}
