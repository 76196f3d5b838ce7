/*
 * Implements the sheet module. Setters that change the arrangement store their value and call
 * UpdateAll. UpdateAll clears the layers to a one-pixel sheet, sizes and fills the sheet from the
 * band and the geometry plan, adds one layer per copy and optionally a label strip, then fits the
 * view. Lengths held in FUoM become pixels at FDpi through Pixels. Each pixel count passes
 * pixelCount, so an out-of-range value raises RangeError. Bands, layouts and papers are kept as
 * "identifier=text" lines, and callers pass back list positions that lineAt turns into
 * identifiers. Printing and export first refuse a sheet without copies.
 */
#include "engine/layout/Layout.Module.h"

#include "engine/layout/Layout.Geometry.h"
#include "kit/Brisolt.Lang.h"
#include "kit/SettingsTable.h"
#include "platform/data/Database.h"
#include "platform/imaging/JpegWriter.h"
#include "platform/views/LayerView.h"
#include "platform/print/PrintBackend.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <iterator>
#include <limits>

namespace {

// Section of the settings source that holds the label strip's settings.
constexpr const char* kSettingsSection = "LayoutModule";
// Height of the label strip and the inset of its text, in millimetres.
constexpr double kLabelStripHeightMM = 10;
constexpr double kLabelTextInsetMM = 1;
// Width of the pmuLine outline, in millimetres.
constexpr double kOutlineWidthMM = 0.3;
constexpr TColor kOutlineColor = 0x808080;
constexpr TColor kLabelTextColor = 0x808080;

// The file's texts; the context is the struct's own name, which the
// translation tools find however a call is written.
struct LayoutModuleText {
    Q_DECLARE_TR_FUNCTIONS(LayoutModuleText)
};

// Text of a band width as the list shows it: "152", "101.6".
QString sizeText(double size)
{
    // Fifteen significant digits drop trailing zeros, so a whole size shows no decimal point.
    return QString::number(size, 'g', 15);
}

// The identifier before "=" of a "identifier=value" line.
int lineId(const QString& line)
{
    // A line without "=" is read whole; toInt gives 0 for text that is no number.
    return line.section(QLatin1Char('='), 0, 0).toInt();
}

int lineAt(const QStringList& list, int index)
{
    // An out-of-range position raises RangeError before QStringList::at is reached.
    if (index < 0 || index >= list.size())
        throw platform::RangeError(LayoutModuleText::tr("List index out of bounds (%1)").arg(index));
    return lineId(list.at(index));
}

// A quarter turn of the photo; clockwise for the layout, counter-clockwise for print.
QImage quarterTurned(const QImage& image, bool clockwise)
{
    return image.transformed(QTransform().rotate(clockwise ? 90 : -90));
}

platform::Bitmap quarterTurned(const platform::Bitmap& bitmap, bool clockwise)
{
    return platform::Bitmap::fromImage(quarterTurned(bitmap.rgb(), clockwise));
}

// Sign of (width / height - 1): +1 wider than high, 0 square, -1 higher than wide.
int orientationSign(double width, double height)
{
    // A zero height gives +1 for a positive width, and 0 when both are zero: the ratio is NaN,
    // which compares false both ways.
    const double ratio = width / height - 1;
    return (ratio > 0) - (ratio < 0);
}

// A length in pixels as an int; pixels that no int can hold (or not a number)
// are refused rather than wrapped round into a nonsense sheet.
int pixelCount(double pixels)
{
    if (!(pixels >= std::numeric_limits<int>::min() && pixels <= std::numeric_limits<int>::max()))
        throw platform::RangeError(LayoutModuleText::tr("Range check error: a length of %1 pixels is out of range.").arg(pixels));
    // int() truncates toward zero, so 12.7 pixels become 12.
    return int(pixels);
}

// The sheet's pixels in one colour, written over the last arrangement's sheet
// when it has that size: at 600 dpi a new sheet means allocating and faulting
// in some 76 MB again.
platform::Bitmap filledSheet(platform::Bitmap previous, int width, int height, const QColor& colour)
{
    // The old sheet is reused only at the same size and without an alpha channel; otherwise a
    // fresh bitmap is filled.
    if (previous.size() != QSize(width, height) || previous.hasAlpha())
        return platform::Bitmap::filled(width, height, colour);
    previous.fill(colour);
    return previous;
}

} // namespace

QString SAutoSize()
{
    return LayoutModuleText::tr("Auto size");
}

QString SPrintingAreaTooSmall()
{
    return LayoutModuleText::tr("The printing area is too small. Please change layout settings.");
}

QString SNoPhotoOnTheSheet()
{
    return LayoutModuleText::tr("The sheet holds no photo. Please change the number of photos.");
}

TLayoutModule::TLayoutModule(const platform::Database& database, QObject* owner, const SettingsSource& settings)
    : QObject(owner), FDatabase(database)
{
    // The photo and the composed sheet start as 10 by 10 bitmaps rather than empty ones.
    FIDIEBitmap.allocate(10, 10);
    FMultiIDIEBitmap.allocate(10, 10);
    // Read last, over the defaults; an empty source leaves them false, false and empty.
    LoadLayoutSettings(settings);
}

TLayoutModule::~TLayoutModule()
{
    // Passing nullptr makes an attached view stop showing FLayers before the layers are destroyed.
    SetIEnVect(nullptr);
}

platform::LayerView* TLayoutModule::IEnVect() const
{
    return FIEnVect;
}

void TLayoutModule::SetIEnVect(platform::LayerView* view)
{
    platform::ShowLayersIn(FIEnVect, view, FLayers);
}

void TLayoutModule::LoadLayoutSettings(const SettingsSource& settings)
{
    // An empty SettingsSource keeps the member defaults.
    if (!settings)
        return;
    const QString section = QString::fromLatin1(kSettingsSection);
    // Each entry gives section, key, target field and default.
    settings({
        {section, QStringLiteral("LabelBoxEnabled"), &FLabelBoxEnabled, false},
        {section, QStringLiteral("LabelBoxPict"), &FLabelBoxPict, false},
        {section, QStringLiteral("LabelBoxLogo"), &FLabelBoxLogo, QString()},
    });
}

// ---- property setters ----

void TLayoutModule::SetDpi(int value)
{
    // The value is stored before arranging. An exception from UpdateAll leaves the new value in
    // place with a cleared sheet.
    FDpi = value;
    UpdateAll();
}

void TLayoutModule::SetPaperMarginsTB(double value)
{
    FPaperMarginsTB = value;
    UpdateAll();
}

void TLayoutModule::SetPaperMarginsLR(double value)
{
    FPaperMarginsLR = value;
    UpdateAll();
}

void TLayoutModule::SetHorizGap(double value)
{
    FHorizGap = value;
    UpdateAll();
}

void TLayoutModule::SetIDBleed(double value)
{
    FIDBleed = value;
    UpdateAll();
}

void TLayoutModule::SetNumOfIds(int value)
{
    FNumOfIds = value;
    UpdateAll();
}

void TLayoutModule::SetMaxRows(int value)
{
    FMaxRows = value;
    UpdateAll();
}

void TLayoutModule::SetPrintMarkUp(TPrintMarkUp value)
{
    FPrintMarkUp = value;
    UpdateAll();
}

void TLayoutModule::SetBackgroundColor(TColor value)
{
    FBackgroundColor = value;
    platform::LayerStack& layers = Layers();
    if (layers.isEmpty())
        return;
    // Only the sheet layer is refilled; the copy and strip layers lie on top unchanged. Before the
    // first arrangement the stack may be empty, hence the check above.
    layers.layer(0).bitmap.fill(TColorToQColor(value));
    if (FIEnVect)
        FIEnVect->refresh();
}

void TLayoutModule::SetPaperBandID(int value)
{
    FPaperBandID = value;
    // The band's size, in millimetres, counts from the next UpdateAll.
    FPaperBandSize = ReadPaperBandSize(FDatabase, value);
}

void TLayoutModule::SetUoM(TUnitOfMeasure value)
{
    if (value == FUoM)
        return;
    // Known units are those ordered up to uomPixel. If either side is outside that range, the
    // lengths are kept and only the unit changes.
    const auto known = [](TUnitOfMeasure unit) { return EnumToOrd(unit) <= EnumToOrd(TUnitOfMeasure::uomPixel); };
    if (known(FUoM) && known(value)) {
        // All converted first, so that a conversion error changes nothing.
        double* const lengths[] = {&FIDBleed, &FPaperLength, &FPaperMarginsTB, &FPaperMarginsLR, &FHorizGap};
        double converted[std::size(lengths)];
        for (size_t i = 0; i < std::size(lengths); ++i)
            converted[i] = ConvertMeasure(FUoM, value, *lengths[i], FDpi);
        for (size_t i = 0; i < std::size(lengths); ++i)
            *lengths[i] = converted[i];
    }
    FUoM = value;
}

// ---- arrangement ----

int TLayoutModule::Pixels(double length) const
{
    // In pixels a length is only rounded; other units are converted and then truncated by
    // pixelCount.
    if (FUoM == TUnitOfMeasure::uomPixel)
        return pixelCount(RoundHalfEven(length));
    return pixelCount(ConvertMeasure(FUoM, TUnitOfMeasure::uomPixel, length, FDpi));
}

void TLayoutModule::ClearSheet()
{
    platform::LayerStack& layers = Layers();
    platform::Layer sheet;
    sheet.bitmap.allocate(1, 1);
    sheet.bitmap.fill(Qt::white);
    // restore replaces the whole stack with this one layer, dropping the copies and the strip.
    layers.restore({sheet});
}

bool TLayoutModule::UpdateAll()
{
    platform::Bitmap previous;
    if (!Layers().isEmpty())
        previous = std::move(Layers().layer(0).bitmap);
    ClearSheet();
    // Reset first, so an arrangement that throws or has no band leaves SheetHasCopies false.
    FCopiesPlaced = 0;
    // Without a band the sheet stays 1x1 white, OnUpdateLayutPaperLenght is not raised and false
    // is returned.
    if (FPaperBandSize == 0) {
        if (FIEnVect)
            FIEnVect->refresh();
        return false;
    }
    // The band's width is the sheet's height; a 152 mm band at 300 dpi is about 1795 pixels.
    const int band = pixelCount(MMToPixels(FPaperBandSize, FDpi));
    // The photo is turned as a copy: FIDIEBitmap keeps its orientation whatever happens below.
    platform::Bitmap photo = FIDIEBitmap;
    if (NeedsQuarterTurn(photo.size(), band))
        photo = quarterTurned(photo, true);
    const int marginTB = Pixels(FPaperMarginsTB);
    const int marginLR = Pixels(FPaperMarginsLR);
    const int gap = Pixels(FHorizGap);
    // The sheet first: a count of copies no sheet can hold is refused before
    // a place is reckoned for each of them.
    const int sheetWidth = PlanSheetSize(band, photo.size(), marginTB, marginLR, gap, FMaxRows, FNumOfIds).SheetWidth;
    platform::Bitmap& sheet = Layers().layer(0).bitmap;
    sheet = filledSheet(std::move(previous), sheetWidth, band, TColorToQColor(FBackgroundColor));
    // An empty bitmap for a positive band is reported as too large. With band 0 an empty sheet
    // passes.
    if (band > 0 && sheet.isEmpty())
        throw platform::RangeError(LayoutModuleText::tr("The sheet of %1 x %2 pixels is too large.").arg(sheetWidth).arg(band));
    // Recomputes the same size, then the places.
    const TSheetPlan plan = PlanSheet(band, photo.size(), marginTB, marginLR, gap, FMaxRows, FNumOfIds);

    // The plan's pixel width goes back into UoM and is reported to the listener.
    FPaperLength = ConvertMeasure(TUnitOfMeasure::uomPixel, FUoM, plan.SheetWidth, FDpi);
    RaiseEvent(OnUpdateLayutPaperLenght, FPaperLength);

    // Copies take layers 1 onward in plan order; the strip, when enabled, comes after them.
    PlaceCopies(photo, plan.Positions);
    FCopiesPlaced = int(plan.Positions.size());
    if (FLabelBoxEnabled)
        DrawLabelStrip(photo, QFileInfo(FIDPath).completeBaseName(), FLabelBoxLogo, kLabelStripHeightMM);
    FinishView();
    // The result is true whenever a row fits, even when NumOfIds is 0 and nothing was placed;
    // SheetHasCopies tells those apart.
    return plan.Rows > 0;
}

bool TLayoutModule::LeavesRoomForPhotos(double marginsTB, double marginsLR, double gap) const
{
    try {
        // Without a band nothing is arranged yet; the band judges the top and
        // bottom margins once it is chosen.
        const int band = FPaperBandSize == 0 ? std::numeric_limits<int>::max()
                                             : pixelCount(MMToPixels(FPaperBandSize, FDpi));
        // Pixels raises RangeError for lengths beyond int, which the handler turns into false.
        return ::LeavesRoomForPhotos(band, FIDIEBitmap.size(), Pixels(marginsTB), Pixels(marginsLR), Pixels(gap),
                                     MMToPixels(kLongestCustomPaperMM, FDpi));
    } catch (const platform::RangeError&) {
        return false; // a length no int of pixels holds
    }
}

void TLayoutModule::RefuseEmptySheet() const
{
    if (SheetHasCopies())
        return;
    // With copies asked for but none placed, no row fitted; otherwise the count itself is zero or
    // negative.
    throw EInformation(FNumOfIds > 0 ? SPrintingAreaTooSmall() : SNoPhotoOnTheSheet());
}

void TLayoutModule::PlaceCopies(const platform::Bitmap& photo, const std::vector<QPoint>& positions)
{
    platform::Bitmap copy = photo;
    // When the width comes to 0 pixels at a low Dpi, no outline is drawn.
    const int outline = pixelCount(MMToPixels(kOutlineWidthMM, FDpi));
    if (FPrintMarkUp == TPrintMarkUp::pmuLine && outline > 0) {
        // The outline lies inside the copy, so the copy keeps its size.
        const QColor grey = TColorToQColor(kOutlineColor);
        const int w = copy.width();
        const int h = copy.height();
        // Top, bottom, left and right bands of the outline, in that order.
        copy.fillRect(QRect(0, 0, w, outline), grey);
        copy.fillRect(QRect(0, h - outline, w, outline), grey);
        copy.fillRect(QRect(0, 0, outline, h), grey);
        copy.fillRect(QRect(w - outline, 0, outline, h), grey);
    }
    platform::LayerStack& layers = Layers();
    for (const QPoint& position : positions) {
        // Every copy layer gets the same outlined content at its own place.
        const int index = layers.add(copy);
        layers.layer(index).pos = position;
    }
}

void TLayoutModule::DrawLabelStrip(const platform::Bitmap& photo, const QString& text, const QString& logoFile,
                                   double heightMM)
{
    platform::LayerStack& layers = Layers();
    const platform::Bitmap& sheet = layers.layer(0).bitmap;
    // The strip spans the sheet between the side margins.
    const int stripWidth = sheet.width() - 2 * Pixels(FPaperMarginsLR);
    // Millimetres to pixels, rounded: 10 mm at 300 dpi is 118.11, giving 118.
    const int stripHeight = pixelCount(RoundHalfEven(heightMM / 25.4 * FDpi));
    if (stripWidth <= 0 || stripHeight <= 0)
        return; // no room between the side margins (e.g. no copies)

    QImage strip(stripWidth, stripHeight, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    int x0 = 0;
    // A logo path that is not an existing file is skipped. An existing file that cannot be read
    // raises IOError.
    if (!logoFile.isEmpty() && QFileInfo(logoFile).isFile()) {
        const QImage logo(logoFile);
        if (logo.isNull())
            throw platform::IOError(LayoutModuleText::tr("Cannot read the logo picture %1.").arg(QDir::toNativeSeparators(logoFile)));
        // The logo and then the photo are scaled to the strip's height and set left to right; x0
        // marks where the text may start.
        const QImage scaled = logo.scaledToHeight(stripHeight, Qt::SmoothTransformation);
        painter.drawImage(QPoint(x0, 0), scaled);
        x0 += scaled.width();
    }
    if (FLabelBoxPict && !photo.isEmpty()) {
        const QImage small = photo.rgb().scaledToHeight(stripHeight, Qt::SmoothTransformation);
        painter.drawImage(QPoint(x0, 0), small);
        x0 += small.width();
    }
    QFont font(QStringLiteral("Arial"));
    // Half the strip's height, at least 1: 59 pixels for a 118-pixel strip.
    font.setPixelSize(std::max(1, int(RoundHalfEven(0.5 * stripHeight))));
    painter.setFont(font);
    painter.setPen(TColorToQColor(kLabelTextColor));
    const int textLeft = x0 + pixelCount(MMToPixels(kLabelTextInsetMM, FDpi));
    painter.drawText(QRect(textLeft, 0, stripWidth - textLeft, stripHeight), Qt::AlignLeft | Qt::AlignVCenter, text);
    // Ending the painter before the image goes to the layer stack makes all drawing land in it.
    painter.end();

    const int index = layers.add(platform::Bitmap::fromImage(strip));
    // Across the middle of the band, between the side margins (division toward zero).
    layers.layer(index).pos = QPoint((sheet.width() - stripWidth) / 2, (sheet.height() - stripHeight) / 2);
}

void TLayoutModule::FinishView()
{
    // FIEnVect is a QPointer, so a view deleted elsewhere reads as null and the module works
    // without one.
    if (!FIEnVect)
        return;
    FIEnVect->fit();
    // Code 1 tells listeners the view was refitted after a new arrangement.
    emit FIEnVect->viewChanged(1);
    FIEnVect->refresh();
}

const platform::Bitmap& TLayoutModule::GetMultiIDBitmap()
{
    // Composed anew on each call, so copies moved by hand in the view are included.
    FMultiIDIEBitmap = platform::ComposeLayers(Layers());
    return FMultiIDIEBitmap;
}

void TLayoutModule::Initialize(int MRows, int NoIds, int PpBndId)
{
    FMaxRows = MRows;
    FNumOfIds = NoIds;
    // PpBndId is a position from the last GetBands. Without that call FBandsList is empty and
    // lineAt raises RangeError.
    SetPaperBandID(lineAt(FBandsList, PpBndId));
}

// ---- stored layouts and bands ----

void TLayoutModule::GetBands(QStringList& Items)
{
    // Both lists are rebuilt together, so position i in Items matches line i in FBandsList.
    FBandsList.clear();
    Items.clear();
    for (const TPaperBand& band : ReadPaperBands(FDatabase)) {
        const QString size = sizeText(band.Size);
        FBandsList.append(QString::number(band.ID) + QLatin1Char('=') + size);
        Items.append(size);
    }
}

void TLayoutModule::GetLayouts(QStringList& Items)
{
    FLayoutList.clear();
    Items.clear();
    for (const TStoredLayout& layout : ReadStoredLayoutNames(FDatabase)) {
        FLayoutList.append(QString::number(layout.ID) + QLatin1Char('=') + layout.Name);
        Items.append(layout.Name);
    }
    // The new-layout entry has no line in FLayoutList, so LayoutIdAt on its position raises
    // RangeError.
    Items.append(SNewLayout());
}

int TLayoutModule::LayoutIdAt(int index) const
{
    return lineAt(FLayoutList, index);
}

void TLayoutModule::ApplyStoredLayout(const TStoredLayout& layout)
{
    FLayoutName = layout.Name;
    // Fields are set directly: nothing is arranged or converted midway, and the stored lengths are
    // taken in the stored UoM.
    FUoM = layout.UoM;
    FBackgroundColor = layout.BgColor;
    FIDBleed = layout.Bleed;
    FNumOfIds = layout.NumPhotos;
    FPrintMarkUp = layout.PrintMarkUp;
    // Goes through the setter so the band's size is read from the database.
    SetPaperBandID(layout.BandID);
    FPaperMarginsTB = layout.PgBordersTB;
    FPaperMarginsLR = layout.PgBordersLR;
    FHorizGap = layout.HorizIDSpace;
    FMaxRows = layout.MaxRows;
}

int TLayoutModule::ChangeLayout(int CBItemIndex)
{
    if (CBItemIndex < 0)
        return -1;
    const std::optional<TStoredLayout> layout = ReadStoredLayout(FDatabase, LayoutIdAt(CBItemIndex));
    // When the layout no longer exists the settings stay as they were, yet the sheet is still
    // arranged anew.
    if (layout)
        ApplyStoredLayout(*layout);
    UpdateAll();
    return layout ? layout->ID : -1;
}

TStoredLayout TLayoutModule::CurrentLayout() const
{
    TStoredLayout layout;
    layout.Name = FLayoutName;
    layout.UoM = FUoM;
    layout.BgColor = FBackgroundColor;
    layout.Bleed = FIDBleed;
    layout.NumPhotos = FNumOfIds;
    layout.PrintMarkUp = FPrintMarkUp;
    layout.BandID = FPaperBandID;
    layout.PgBordersTB = FPaperMarginsTB;
    layout.PgBordersLR = FPaperMarginsLR;
    layout.HorizIDSpace = FHorizGap;
    layout.MaxRows = FMaxRows;
    return layout;
}

int TLayoutModule::AddLayout()
{
    return InsertStoredLayout(FDatabase, CurrentLayout());
}

void TLayoutModule::EditID(int ID)
{
    // ID is a position in FLayoutList, not a layout's identifier.
    UpdateStoredLayout(FDatabase, LayoutIdAt(ID), CurrentLayout());
}

void TLayoutModule::DeleteID(int ID)
{
    DeleteStoredLayout(FDatabase, LayoutIdAt(ID));
}

// ---- printers and papers ----

void TLayoutModule::LoadPrinters(QStringList& Printers)
{
    Printers = platform::Printer().printerNames();
}

void TLayoutModule::LoadPapers(QStringList& Papers)
{
    Papers.clear();
    for (const QString& line : FPaperList)
        Papers.append(PaperLineName(line));
}

int TLayoutModule::PrinterIndex() const
{
    try {
        return platform::Printer().currentIndex();
    } catch (const std::exception&) {
        return -1;
    }
}

void TLayoutModule::SetPrinterIndex(int value)
{
    platform::Printer().setCurrentIndex(value);
    RefreshPaperList();
}

void TLayoutModule::RefreshPaperList()
{
    platform::PrintBackend& printer = platform::Printer();
    // value() yields an empty name for an index of -1 instead of failing.
    const QString printerName = printer.printerNames().value(printer.currentIndex());
    FPaperList = PaperListLines(printer.papers(), SAutoSize());
    const int preselected = PreselectedPaperIndex(FPaperList, GetPrinterModel(printerName));
    // With no preselection the printer keeps its current paper.
    if (preselected >= 0)
        SetPaperIndex(preselected);
}

int TLayoutModule::PaperIndex() const
{
    try {
        return PaperLineIndex(FPaperList, platform::Printer().currentPaperId());
    } catch (const std::exception&) {
    }
    return -1;
}

void TLayoutModule::SetPaperIndex(int value)
{
    // The list position becomes the paper identifier stored in that line.
    platform::Printer().setPaperId(lineAt(FPaperList, value));
}

void TLayoutModule::EditPrintDeviceConf(QWidget* parent)
{
    platform::Printer().showProperties(parent);
}

void TLayoutModule::SetCustomPaperSize(double sheetWidthMM, double sheetHeightMM)
{
    platform::PrintBackend& printer = platform::Printer();
    // When no printer is reported, PrinterIndex gives -1 and the model is looked up for an empty
    // name.
    const QString printerName = printer.printerNames().value(PrinterIndex());
    const TCustomPaper paper = CustomPaperForSheet(sheetWidthMM, sheetHeightMM, GetPrinterModel(printerName));
    printer.setCustomPaper(paper.widthTenths, paper.lengthTenths);
}

// ---- output ----

void TLayoutModule::Print()
{
    // The refusal comes first, so an empty sheet never reaches the printer.
    RefuseEmptySheet();
    const QString title = QGuiApplication::applicationDisplayName();
    QImage sheet = platform::ComposeLayers(Layers()).toImage();
    if (sheet.isNull())
        throw platform::IOError(LayoutModuleText::tr("There is no sheet to print."));
    platform::PrintBackend& printer = platform::Printer();
    const int paper = PaperIndex();
    if (paper >= 0 && PaperLineId(FPaperList.at(paper)) == kAutoSizePaperId) {
        // Pixels to millimetres: 3600 pixels at 300 dpi are 304.8 mm.
        SetCustomPaperSize(sheet.width() / double(FDpi) * 25.4, sheet.height() / double(FDpi) * 25.4);
    } else {
        const QSizeF page = printer.pageSizeMM();
        // A landscape sheet on a portrait page is turned. A square sheet counts as its own
        // orientation and is turned on any page that is not square, which leaves its size
        // unchanged.
        if (orientationSign(sheet.width(), sheet.height()) != orientationSign(page.width(), page.height()))
            sheet = quarterTurned(sheet, false);
    }
    printer.printImage(sheet, FDpi, title);
}

void TLayoutModule::ExportID(const QString& FileName)
{
    // Writes the photo itself, so it needs no copies on the sheet.
    platform::WriteJpeg(FIDIEBitmap, FileName, FDpi);
}

void TLayoutModule::ExportMultiID(const QString& FileName)
{
    RefuseEmptySheet();
    platform::WriteJpeg(FLayers, FileName, FDpi);
}

void TLayoutModule::ExportID(platform::FileReplacement& File)
{
    platform::WriteJpeg(FIDIEBitmap, File, FDpi);
}

void TLayoutModule::ExportMultiID(platform::FileReplacement& File)
{
    RefuseEmptySheet();
    platform::WriteJpeg(FLayers, File, FDpi);
}
