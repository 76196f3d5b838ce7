#pragma once
// The comparison screen: a grid of picture cells (at most MaxCol x MaxRow),
// each unique by file, of which one may be current and one chosen; "Next"
// shows while a picture is chosen and hands it to the work area.
#include "app/compare/ComparePicture.Common.h"
#include "app/compare/ComparePicture.Frame.h"

#include <QFrame>
#include <memory>
#include <vector>

class QLabel;
class TButton;
class TImageButton;

// The cells in the order of creation; it owns them: removing a cell frees it.
class TPictureFrameList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TComparePictureFrame* GetItem(int Index) const;
    // Puts the cell at Index and frees the one that was there.
    void SetItem(int Index, TComparePictureFrame* Frame);
    void Add(TComparePictureFrame* Frame);
    // Frees the cell at Index. A cell is freed once the event being handled is
    // over, so a cell may ask to be closed from its own click.
    void Delete(int Index);
    // File names compare exactly, case included.
    TComparePictureFrame* GetItemByName(const QString& FileName) const;
    int IndexOfListID(int ListID) const;
    int IndexOfFileName(const QString& FileName) const;
    TComparePictureFrame* FindByListID(int ListID) const;
    TComparePictureFrame* Last() const;

private:
    struct LaterDeleter {
        void operator()(TComparePictureFrame* frame) const;
    };
    std::vector<std::unique_ptr<TComparePictureFrame, LaterDeleter>> FItems;
};

class TComparePicturesListFrame : public QFrame {
    Q_OBJECT
public:
    explicit TComparePicturesListFrame(QWidget* AOwner = nullptr);
    ~TComparePicturesListFrame() override;

    // True when a new cell was made for the file.
    bool AddPicture(const QString& FileName);

    int MaxCol() const { return FMaxCol; }
    void SetMaxCol(int Value);
    int MaxRow() const { return FMaxRow; }
    void SetMaxRow(int Value);
    int MaxPhotos() const { return FMaxPhotos; }
    // The file named by the last selection change.
    const QString& FileName() const { return FFileName; }
    bool IsPictureSelected() const { return FIsPictureSelected; }
    // ListID of the current cell, -1 for none.
    int CurrentListID() const { return FCurrent; }
    const TPictureFrameList& PictureFrames() const { return FPictureFrameList; }

    TOnNextClick OnNextClick;

    // The cells' events.
    void OnPictureSelectionChange(const QString& PictureFileName, bool Selected);
    void OnPictureDelete(const QString& PictureFileName, bool Selected);
    void OnCurrentFrameChange(int ListID);

    QWidget* TopPanel = nullptr;
    QLabel* ColLabel = nullptr;
    QLabel* RowLabel = nullptr;
    QLabel* MaxPhotosLabel = nullptr;
    TImageButton* ColUpBtn = nullptr;
    TImageButton* ColDwnBtn = nullptr;
    TImageButton* RowUpBtn = nullptr;
    TImageButton* RowDwnBtn = nullptr;
    QWidget* FlowPanel = nullptr;
    QWidget* Panel1 = nullptr;
    TButton* NextBtn = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildForm();
    void ColChange(QObject* Sender);
    void RowChange(QObject* Sender);
    void NextBtnClick();
    void FrameResize();
    void UpdateLayout();
    void SetMaxPhotos(int count);
    void DeleteLastPictures(int count);

    TPictureFrameList FPictureFrameList;
    int FMaxCol = 3;
    int FMaxRow = 2;
    int FMaxPhotos = 6;
    int FPictMargin = 3;
    int FCellWidth = 0;
    int FCellHeight = 0;
    int FCurrent = -1;
    int FIDCounter = 0;
    QString FFileName;
    bool FIsPictureSelected = false;
};
