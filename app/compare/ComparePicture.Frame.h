#pragma once
// One cell of the comparison screen: the file name with a close button above,
// the picture in the middle (pan with the space bar held, fit, a quarter turn
// that changes only what is shown), and a button below that chooses it.
#include "app/compare/ComparePicture.Common.h"
#include "kit/Brisolt.Common.h"

#include <QFrame>
#include <QGraphicsView>

class QGraphicsPixmapItem;
class QLabel;
class TImageButton;

// The cell's picture view: shows a picture fitted or panned, turned by whole
// quarters on screen only.
class TComparePictureView : public QGraphicsView {
    Q_OBJECT
public:
    explicit TComparePictureView(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return FPicture; }
    // The picture as shown: turned by the quarters asked for so far.
    QImage ShownPicture() const;
    // Quarter turns applied on screen, 0 to 3 (clockwise).
    int QuarterTurns() const { return FQuarterTurns; }
    // Turns the shown picture by -90 degrees (a quarter clockwise).
    void RotateShown();
    // Zooms so that the whole picture fits and centres it.
    void Fit();
    // Dragging pans the picture while set.
    void SetPanning(bool value);
    bool Panning() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showTurned();

    QGraphicsScene* FScene;
    QGraphicsPixmapItem* FItem = nullptr;
    QImage FPicture;
    int FQuarterTurns = 0;
};

class TComparePictureFrame : public QFrame {
    Q_OBJECT
public:
    // The owner becomes the cell's parent.
    explicit TComparePictureFrame(QWidget* AOwner);

    static constexpr TColor kNormalColor = 0x867B48;
    static constexpr TColor kCurrentColor = 0x9B9E47;
    static constexpr TColor kChosenColor = 0x479E4D;

    const QString& PictureFileName() const { return FPictureFileName; }
    // Loads the file into the view and fits it. A picture that cannot be read
    // leaves the view empty and says why in place of the picture.
    void SetPictureFileName(const QString& Value);
    int ListID() const { return FListID; }
    void SetListID(int Value) { FListID = Value; }
    bool Current() const { return FCurrent; }
    void SetCurrent(bool Value);
    bool Selected() const { return FSelected; }
    // The colour the three panels show now.
    TColor PanelColor() const { return FPanelColor; }

    // Stops being chosen, without raising events.
    void Deselect();
    // Asks to be closed: raises OnPictureDelete; the cell does not free itself.
    void Delete();

    TOnPictureSelectionChange OnPictureSelectionChange;
    TOnPictureDelete OnPictureDelete;
    TOnCurrentFrameChange OnCurrentFrameChange;

    QWidget* TopPanel = nullptr;
    TImageButton* CloseBtn = nullptr;
    QLabel* FileNameLabel = nullptr;
    QWidget* CenterPanel = nullptr;
    TComparePictureView* PictureImageView = nullptr;
    QLabel* ReadErrorLabel = nullptr;
    QWidget* BottomPanel = nullptr;
    TImageButton* SelectBtn = nullptr;
    TImageButton* RotateBtn = nullptr;
    TImageButton* FitInBtn = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildForm();
    void SetSelected(bool Value);
    void PaintPanels(TColor colour);
    void CellMouseDown();
    void SelectBtnClick();
    void CloseBtnClick();
    void FitInBtnClick();
    void RotateBtnClick();
    void PictureImageViewKeyDown(int Key);
    void PictureImageViewKeyUp();

    QString FPictureFileName;
    int FListID = 0;
    bool FCurrent = false;
    bool FSelected = false;
    bool FKeySpaceDown = false;
    TColor FPanelColor = kNormalColor;
};
