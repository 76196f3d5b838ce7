/*
 * Builds the export dialog and checks the user's choice before it closes. The constructor lays out
 * rows from small builders, and each builder stores its widgets in members. Every text change goes
 * through UpdateExportPaths, which asks BuildExportPaths for the two full paths and their samples
 * and keeps the paths in FSingleIDPath and FMultiIDPath. "Confirm" runs three steps in order:
 * ExportChoiceError checks the names without touching the disk, openChosenFolder makes and opens
 * the folder, and replacingAllowed asks about existing entries through that opened folder. Only
 * when all three pass does it return mrOk.
 */
#include "app/export/ExportID.Form.h"

#include "app/export/ExportID.Names.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/DialogParts.h"
#include "kit/ErrorBoundary.h"
#include "kit/ImageButton.h"
#include "kit/SmartButton.h"
#include "platform/data/FolderAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// These colours are kit TColor values; the two edit colours are turned into QColor names for the
// edits' style sheet.
constexpr TColor kFormColour = 11974326;
constexpr TColor kTitleBarColour = 6699591;
constexpr TColor kLabelColour = 5329233;
constexpr TColor kEditColour = 3806998;
constexpr TColor kEditFrameColour = 9331311;
// Each mode row's preview label gets this fixed size, and showThumbnail scales into the label's
// size, so a preview never exceeds 81 by 83.
const QSize kThumbSize(81, 83);
// Every row shares these side margins, so captions and edits line up from row to row.
constexpr int kRowLeft = 40;
constexpr int kRowRight = 40;
constexpr int kCaptionWidth = 100;

// The default width gives the path and file name captions the same width, so their edits start at
// the same x; a width of 0 leaves the label at its natural size.
QLabel* captionLabel(const QString& text, QWidget* parent, int width = kCaptionWidth)
{
    QLabel* label = NewKitCaption(text, parent, KitFontPx(TKitFace::kfSemilight, 16), kLabelColour);
    if (width > 0)
        label->setMinimumWidth(width);
    return label;
}

QLineEdit* lineEdit(const QString& text, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setFont(KitFontPx(TKitFace::kfSemilight, 16));
    edit->setFixedHeight(30);
    // QColor::name() gives the "#rrggbb" form that the style sheet needs.
    edit->setStyleSheet(QStringLiteral("QLineEdit { color: %1; background: white; border: 1px solid %2; "
                                       "padding: 0 4px; }")
                            .arg(TColorToQColor(kEditColour).name(), TColorToQColor(kEditFrameColour).name()));
    return edit;
}

TSmartButton* checkButton(QWidget* parent)
{
    TSmartButton* button = NewPictureCheckButton(parent);
    // Each mode starts checked; the caller's SetSingleChecked and SetMultiChecked may turn it off
    // afterwards.
    button->SetDown(true);
    return button;
}

QHBoxLayout* rowLayout(QWidget* row)
{
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(kRowLeft, 0, kRowRight, 0);
    layout->setSpacing(10);
    return layout;
}

// The bitmap scaled into the thumbnail, keeping its proportions.
void showThumbnail(QLabel* view, const platform::Bitmap& bitmap)
{
    const QImage image = bitmap.toImage();
    // A null image clears the preview instead of scaling. Scaling uses view->size(), so the label
    // must already have its fixed size, which buildModeRow sets.
    view->setPixmap(image.isNull() ? QPixmap()
                                   : QPixmap::fromImage(image.scaled(view->size(), Qt::KeepAspectRatio,
                                                                     Qt::SmoothTransformation)));
}

// True when anything, a dangling link included, has the name path.
bool entryExists(const QString& path)
{
    // cleanPath drops a trailing "/", and QFileInfo::exists() follows links, so a dangling link
    // reports false there; isSymLink still counts it as present.
    const QFileInfo entry(QDir::cleanPath(path));
    return entry.exists() || entry.isSymLink();
}

} // namespace

// The window has no frame, so the title bar that buildTopPanel makes, with its own close button,
// takes the frame's place.
TExportIDForm::TExportIDForm(QWidget* AOwner) : QDialog(AOwner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("ExportIDForm"));
    setFixedSize(650, 424);
    SetKitBackground(this, kFormColour);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTopPanel());
    layout->addSpacing(22);
    layout->addWidget(buildPathRow());
    auto* hintRow = new QWidget(this);
    auto* hintLine = rowLayout(hintRow);
    // Width 0 keeps the hint from taking the caption width; instead the spacing of kCaptionWidth
    // puts it under the path edit.
    FolderHintLabel = captionLabel(QString(), hintRow, 0);
    FolderHintLabel->setFont(KitFontPx(TKitFace::kfSemilight, 13));
    FolderHintLabel->setFixedHeight(24);
    hintLine->addSpacing(kCaptionWidth);
    hintLine->addWidget(FolderHintLabel, 1);
    layout->addWidget(hintRow);
    layout->addWidget(buildFileNameRow());
    layout->addSpacing(14);
    // buildModeRow fills the four members through references, so the tooltip can be set only after
    // this call.
    layout->addWidget(buildModeRow(SingleIDCheckBtn, IEViewSingleID, SingleIDEdit, SingleIDLabel));
    SingleIDCheckBtn->setToolTip(tr("Export the photo"));
    layout->addSpacing(10);
    layout->addWidget(buildModeRow(MultiIDCheckBtn, IEViewMultiID, MultiIDEdit, MultiIDLabel));
    MultiIDCheckBtn->setToolTip(tr("Export the sheet"));
    layout->addStretch(1);
    layout->addWidget(buildBottomPanel());
    // These texts are set before the textChanged connections exist, so they trigger no update; the
    // UpdateExportPaths call at the end of the constructor covers them once.
    SingleIDEdit->setText(QStringLiteral("-single"));
    MultiIDEdit->setText(QStringLiteral("-multi"));

    for (QLineEdit* edit : {PathEdit, FileNameEdit, SingleIDEdit, MultiIDEdit})
        connect(edit, &QLineEdit::textChanged, this, Guarded([this] { SomeEditChange(); }));
    connect(BrowseBtn, &QPushButton::clicked, this, Guarded([this] { BrowseBtnClick(); }));
    connect(ConfirmBtn, &QPushButton::clicked, this, Guarded([this] { ConfirmBtnClick(); }));
    connect(CancelBtn, &QPushButton::clicked, this, Guarded([this] { CloseClick(); }));
    // TImageButton reports clicks through an OnClick callback, not a Qt signal, so the wrapper
    // Guarded returns is called at once inside it.
    CloseButton->OnClick = [this](QObject*) { Guarded([this] { CloseClick(); })(); };
    // Fills the samples before the caller sets anything: with an empty path the files go to the
    // pictures folder, and the sample reads ".../Filename-single.jpg".
    UpdateExportPaths();
}

TExportIDForm::~TExportIDForm() = default;

QWidget* TExportIDForm::buildTopPanel()
{
    const TDialogTitleBar bar = NewDialogTitleBar(tr("Export settings"), kTitleBarColour, this);
    TopPanel = bar.Panel;
    TitleLabel = bar.Title;
    CloseButton = bar.CloseButton;
    return TopPanel;
}

QWidget* TExportIDForm::buildPathRow()
{
    auto* row = new QWidget(this);
    auto* line = rowLayout(row);
    PathEdit = lineEdit(QString(), row);
    PathEdit->setObjectName(QStringLiteral("PathEdit"));
    // The 36 by 30 button matches the edit's height of 30; buildFileNameRow reserves 36 plus the
    // spacing of 10 for it.
    BrowseBtn = NewDialogPushButton(QStringLiteral("..."), QSize(36, 30), row);
    line->addWidget(captionLabel(tr("Path"), row));
    line->addWidget(PathEdit, 1);
    line->addWidget(BrowseBtn);
    return row;
}

QWidget* TExportIDForm::buildFileNameRow()
{
    auto* row = new QWidget(this);
    auto* line = rowLayout(row);
    FileNameEdit = lineEdit(QStringLiteral("Filename"), row);
    FileNameEdit->setObjectName(QStringLiteral("FileNameEdit"));
    line->addWidget(captionLabel(tr("File name"), row));
    line->addWidget(FileNameEdit, 1);
    line->addSpacing(36 + 10); // in line with the path edit
    return row;
}

// The parameters are references to member pointers, so one builder fills either the single or the
// multi set of widgets.
QWidget* TExportIDForm::buildModeRow(TSmartButton*& check, QLabel*& view, QLineEdit*& suffix, QLabel*& sample)
{
    auto* row = new QWidget(this);
    auto* line = rowLayout(row);
    check = checkButton(row);
    view = new QLabel(row);
    view->setFixedSize(kThumbSize);
    view->setAlignment(Qt::AlignCenter);
    SetKitBackground(view, kFormColour);
    suffix = lineEdit(QString(), row);
    suffix->setFixedWidth(110);
    sample = captionLabel(QString(), row, 0);
    // Plain text shows a file name exactly as typed, even when it contains characters that rich
    // text would treat as markup.
    sample->setTextFormat(Qt::PlainText);
    sample->setMinimumWidth(120);
    line->addWidget(check);
    line->addWidget(view);
    line->addSpacing(6);
    line->addWidget(captionLabel(tr("Suffix"), row, 0));
    line->addWidget(suffix);
    line->addWidget(sample, 1);
    return row;
}

QWidget* TExportIDForm::buildBottomPanel()
{
    const TDialogButtonRow bottom = NewDialogButtonRow(tr("Confirm"), tr("Cancel"), this);
    ConfirmBtn = bottom.ConfirmButton;
    CancelBtn = bottom.CancelButton;
    // Enter in any field confirms.
    ConfirmBtn->setDefault(true);
    return bottom.Panel;
}

void TExportIDForm::SetSingleIEBitmap(const platform::Bitmap& Value)
{
    // The bitmap is kept so the getter can return it; the label holds only a scaled copy.
    FSingleIEBitmap = Value;
    showThumbnail(IEViewSingleID, FSingleIEBitmap);
}

void TExportIDForm::SetMultiIEBitmap(const platform::Bitmap& Value)
{
    FMultiIEBitmap = Value;
    showThumbnail(IEViewMultiID, FMultiIEBitmap);
}

QString TExportIDForm::RootPath() const
{
    // For example, "  /tmp/out " gives "/tmp/out/", and an empty edit gives the pictures folder
    // with a "/" added.
    return ExportRootPath(PathEdit->text(), DefaultExportFolder());
}

void TExportIDForm::SetRootPath(const QString& Value)
{
    const QString folder = Value.trimmed();
    // A "/" is added only to a folder that is not empty, so an empty value stays empty and the
    // hint about the pictures folder stays visible.
    PathEdit->setText(folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
    UpdateExportPaths();
}

QString TExportIDForm::FileName() const
{
    return FileNameEdit->text();
}

void TExportIDForm::SetFileName(const QString& Value)
{
    FileNameEdit->setText(Value);
}

bool TExportIDForm::SingleChecked() const
{
    // The button's down state is the mode's on/off state.
    return SingleIDCheckBtn->Down();
}

void TExportIDForm::SetSingleChecked(bool Value)
{
    SingleIDCheckBtn->SetDown(Value);
}

bool TExportIDForm::MultiChecked() const
{
    return MultiIDCheckBtn->Down();
}

void TExportIDForm::SetMultiChecked(bool Value)
{
    MultiIDCheckBtn->SetDown(Value);
}

void TExportIDForm::SomeEditChange()
{
    UpdateExportPaths();
}

void TExportIDForm::UpdateExportPaths()
{
    // For example, root "/p/", name "a" and suffix "-s" give the path "/p/a-s.jpg" and the sample
    // ".../a-s.jpg". The stored paths are what SingleIDPath and MultiIDPath return.
    const TExportPaths paths = BuildExportPaths(RootPath(), FileName(), SingleIDEdit->text(), MultiIDEdit->text());
    SingleIDLabel->setText(paths.SingleSample);
    FSingleIDPath = paths.Single;
    MultiIDLabel->setText(paths.MultiSample);
    FMultiIDPath = paths.Multi;
    // The raw text is tested here because RootPath is never empty: it falls back to the pictures
    // folder.
    const bool noFolder = PathEdit->text().trimmed().isEmpty();
    FolderHintLabel->setText(noFolder ? tr("No folder given: the files go to your pictures folder %1")
                                            .arg(QDir::toNativeSeparators(DefaultExportFolder()))
                                      : QString());
}

void TExportIDForm::CloseClick()
{
    done(mrCancel);
}

void TExportIDForm::reject()
{
    // Esc takes the same path as "Cancel" and the title bar's close button.
    CloseClick();
}

void TExportIDForm::BrowseBtnClick()
{
    // The folder dialog starts at the folder in use; when the user cancels it, the result is empty
    // and the path is left as it was.
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Path"), RootPath());
    if (!folder.isEmpty())
        SetRootPath(folder);
}

QString TExportIDForm::SingleIDName() const
{
    // For example, "/p/a-s.jpg" gives "a-s.jpg"; the name is meant to be used inside ChosenFolder.
    return QFileInfo(FSingleIDPath).fileName();
}

QString TExportIDForm::MultiIDName() const
{
    return QFileInfo(FMultiIDPath).fileName();
}

bool TExportIDForm::openChosenFolder()
{
    const QString root = RootPath();
    // Messages show the cleaned path with the platform's separators.
    const QString shown = QDir::toNativeSeparators(QDir::cleanPath(root));
    const auto refuse = [](const QString& message) {
        ShowMessageDialog(message, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, true);
        return false;
    };
    // The pictures folder the program proposes is made without a word (a fresh
    // account does not have it yet); any other missing folder only on a yes, so
    // that a typing error makes no folders.
    if (!entryExists(root) && ExportFolderNeedsAsking(root, DefaultExportFolder())) {
        const QString question = tr("The folder %1 does not exist. Do you want to create it?").arg(shown);
        if (ShowMessageDialog(question, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, true) !=
            mrYes)
            return false;
    }
    // This step also runs for a folder that already exists; its result, then the check that files
    // can be written, decide, and each reason goes into the message.
    const platform::FolderCheck made = platform::MakeFolder(root);
    if (!made.ok())
        return refuse(tr("The folder %1 cannot be created: %2.").arg(shown, platform::ReasonText(made)));
    const platform::FolderCheck writable = platform::CheckWritableFolder(root);
    if (!writable.ok())
        return refuse(tr("No files can be written into the folder %1: %2.").arg(shown, platform::ReasonText(writable)));
    try {
        // FChosenFolder is replaced only when Open succeeds; an IOError keeps the dialog open and
        // shows the error's message.
        FChosenFolder = platform::OpenedFolder::Open(root);
    } catch (const platform::IOError& error) {
        return refuse(error.message());
    }
    return true;
}

bool TExportIDForm::replacingAllowed()
{
    using Kind = platform::OpenedFolder::EntryKind;
    // Each mode is paired with its path; an unchecked mode counts as Missing, so the folder is not
    // asked about it.
    for (const auto& [chosen, path] : {std::pair{SingleChecked(), FSingleIDPath}, std::pair{MultiChecked(), FMultiIDPath}}) {
        // The kind is looked up by name in the opened folder, so the check applies to the folder
        // that was opened, not to whatever its path names now.
        const Kind kind = chosen ? FChosenFolder.entryKind(QFileInfo(path).fileName()) : Kind::Missing;
        const QString shown = QDir::toNativeSeparators(path);
        if (kind == Kind::Missing)
            continue;
        // A link gets its own message; any other entry that is not a file gets the general one.
        // Either refusal stops at once.
        if (kind != Kind::File) {
            const QString why = kind == Kind::Link
                                    ? tr("%1 is a link. Nothing is written through links: please choose another name.")
                                    : tr("%1 is not a file. Please choose another name.");
            ShowMessageDialog(why.arg(shown), TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, true);
            return false;
        }
        const QString question = tr("The file %1 already exists. Do you want to replace it?").arg(shown);
        // The modes are asked in order, single then multi, so two existing files mean two
        // questions; any "No" keeps the dialog open.
        if (ShowMessageDialog(question, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, true) != mrYes)
            return false;
    }
    return true;
}

void TExportIDForm::ConfirmBtnClick()
{
    // The choice is read once, so every check below sees the same values.
    const TExportChoice choice{RootPath(),        FileName(),      SingleIDEdit->text(),
                               MultiIDEdit->text(), SingleChecked(), MultiChecked()};
    // Names are checked before the disk is touched, so a choice that is refused makes no folder.
    const QString error = ExportChoiceError(choice);
    if (!error.isEmpty()) {
        ShowMessageDialog(error, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, true);
        return;
    }
    // openChosenFolder must come first because replacingAllowed reads FChosenFolder; a false from
    // either keeps the dialog open.
    if (!openChosenFolder() || !replacingAllowed())
        return;
    done(mrOk);
}
