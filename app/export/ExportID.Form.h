#pragma once
// The modal dialog in which the user chooses where and under which names the
// work area writes its JPEG files: the single photo, the whole sheet, or both.
// It shows a thumbnail of each, the folder, the common base name, each file's
// suffix and a sample of each file name, and computes the two paths; the
// writing itself is the caller's.
//
// Calling order: create, SetRootPath, SetFileName, SetSingleChecked,
// SetMultiChecked, SetSingleIEBitmap, SetMultiIEBitmap, exec; on mrOk read
// SingleChecked, MultiChecked, SingleIDPath, MultiIDPath, RootPath, FileName.
//
// "Confirm" closes the dialog only for a choice that can be written: at least
// one mode, a folder given as a full path, names that stay inside the folder,
// two different paths, a folder that files can be written into (a missing one
// is made: the user's pictures folder at once, any other after a yes), no link
// or folder at a file's name, and a yes for each existing file that would be
// replaced. The folder stays open from then on (ChosenFolder): the
// files are written into it even when its path is changed afterwards.
#include "platform/data/FileReplacement.h"
#include "platform/imaging/Bitmap.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TImageButton;
class TSmartButton;

class TExportIDForm : public QDialog {
    Q_OBJECT
public:
    explicit TExportIDForm(QWidget* AOwner = nullptr);
    ~TExportIDForm() override;

    const platform::Bitmap& SingleIEBitmap() const { return FSingleIEBitmap; }
    void SetSingleIEBitmap(const platform::Bitmap& Value);
    const platform::Bitmap& MultiIEBitmap() const { return FMultiIEBitmap; }
    void SetMultiIEBitmap(const platform::Bitmap& Value);

    // The folder typed, trimmed and ending with "/"; the user's pictures folder
    // when none is typed.
    QString RootPath() const;
    void SetRootPath(const QString& Value);
    QString FileName() const;
    void SetFileName(const QString& Value);
    QString SingleIDPath() const { return FSingleIDPath; }
    QString MultiIDPath() const { return FMultiIDPath; }
    // The file names alone, inside ChosenFolder.
    QString SingleIDName() const;
    QString MultiIDName() const;
    // The folder as it was when "Confirm" checked it; open once mrOk is returned.
    const platform::OpenedFolder& ChosenFolder() const { return FChosenFolder; }
    bool SingleChecked() const;
    void SetSingleChecked(bool Value);
    bool MultiChecked() const;
    void SetMultiChecked(bool Value);

    // Handlers of the controls.
    void SomeEditChange();
    void CloseClick();
    void ConfirmBtnClick();
    void BrowseBtnClick();

    // Esc closes with mrCancel, as "Cancel" does.
    void reject() override;

    QWidget* TopPanel = nullptr;
    QLabel* TitleLabel = nullptr;
    TImageButton* CloseButton = nullptr;
    QLineEdit* PathEdit = nullptr;
    QPushButton* BrowseBtn = nullptr;
    // Says which folder is used while none is typed.
    QLabel* FolderHintLabel = nullptr;
    QLineEdit* FileNameEdit = nullptr;
    TSmartButton* SingleIDCheckBtn = nullptr;
    QLabel* IEViewSingleID = nullptr;
    QLineEdit* SingleIDEdit = nullptr;
    QLabel* SingleIDLabel = nullptr;
    TSmartButton* MultiIDCheckBtn = nullptr;
    QLabel* IEViewMultiID = nullptr;
    QLineEdit* MultiIDEdit = nullptr;
    QLabel* MultiIDLabel = nullptr;
    QPushButton* ConfirmBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

private:
    QWidget* buildTopPanel();
    QWidget* buildPathRow();
    QWidget* buildFileNameRow();
    QWidget* buildModeRow(TSmartButton*& check, QLabel*& view, QLineEdit*& suffix, QLabel*& sample);
    QWidget* buildBottomPanel();
    void UpdateExportPaths();
    // Opens the chosen folder, making it when it is missing (after asking,
    // unless it is the pictures folder); false when the user says no or (the
    // user told why, in the user's language) files cannot be written there.
    bool openChosenFolder();
    // True when each existing file that would be replaced may be replaced;
    // false (the user told why) for a link or anything but a file at a name.
    bool replacingAllowed();

    platform::Bitmap FSingleIEBitmap;
    platform::Bitmap FMultiIEBitmap;
    QString FSingleIDPath;
    QString FMultiIDPath;
    platform::OpenedFolder FChosenFolder;
};
