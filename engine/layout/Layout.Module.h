#pragma once
// The sheet module: it arranges copies of one cropped identity photo on a
// sheet cut from a band of roll paper (its own layers, which the sheet view
// shows: 0 the sheet, then one layer per copy, then the label strip when it is
// enabled), stores and recalls named layouts and lists the bands in the rules
// database, keeps the printer's paper, prints the sheet and exports the photo
// or the sheet as JPEG files.
//
// Lengths are in the unit UoM except PaperBandSize (always millimetres); the
// arrangement itself is computed in pixels at Dpi.
#include "engine/layout/Layout.Papers.h"
#include "engine/layout/Layout.StoredLayouts.h"
#include "kit/Brisolt.Common.h"
#include "kit/SettingsTable.h"
#include "platform/data/Database.h"
#include "platform/imaging/Bitmap.h"
#include "platform/imaging/LayerStack.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <vector>

namespace platform {
class FileReplacement;
class LayerView;
}
class QWidget;

// Translatable texts of this unit.
QString SAutoSize();
QString SPrintingAreaTooSmall();
QString SNoPhotoOnTheSheet();

class TLayoutModule : public QObject {
    Q_OBJECT
public:
    // The user-defined paper of the printer, shown as "Auto size".
    static constexpr int kAutoSizePaperId = ::kAutoSizePaperId;

    // database: the rules database connection (tables PaperBand and IDLayout);
    // settings: where the label strip's settings are read, at construction.
    explicit TLayoutModule(const platform::Database& database = {}, QObject* owner = nullptr,
                           const SettingsSource& settings = {});
    ~TLayoutModule() override;

    // ---- the sheet ----
    // The view shows the module's sheet layers; a view given before stops showing them.
    platform::LayerView* IEnVect() const;
    void SetIEnVect(platform::LayerView* view);
    // The layers of the sheet, owned by the module.
    platform::LayerStack& Layers() { return FLayers; }
    const platform::LayerStack& Layers() const { return FLayers; }

    const platform::Bitmap& IDIEBitmap() const { return FIDIEBitmap; }
    void SetIDIEBitmap(const platform::Bitmap& value) { FIDIEBitmap = value; }
    // The whole sheet composed from the layers in their current places.
    const platform::Bitmap& GetMultiIDBitmap();
    const platform::Bitmap& MultiIDIEBitmap() { return GetMultiIDBitmap(); }
    void SetMultiIDIEBitmap(const platform::Bitmap& value) { FMultiIDIEBitmap = value; }

    int Dpi() const { return FDpi; }
    void SetDpi(int value);
    TUnitOfMeasure UoM() const { return FUoM; }
    // Converts the lengths into the new unit; no new arrangement.
    void SetUoM(TUnitOfMeasure value);
    double PaperMarginsTB() const { return FPaperMarginsTB; }
    void SetPaperMarginsTB(double value);
    double PaperMarginsLR() const { return FPaperMarginsLR; }
    void SetPaperMarginsLR(double value);
    double HorizGap() const { return FHorizGap; }
    void SetHorizGap(double value);
    double IDBleed() const { return FIDBleed; }
    void SetIDBleed(double value);
    double PaperLength() const { return FPaperLength; }
    int NumOfIds() const { return FNumOfIds; }
    void SetNumOfIds(int value);
    int MaxRows() const { return FMaxRows; }
    void SetMaxRows(int value);
    TPrintMarkUp PrintMarkUp() const { return FPrintMarkUp; }
    void SetPrintMarkUp(TPrintMarkUp value);
    int PaperBandID() const { return FPaperBandID; }
    // Reads the band's width from the database; no new arrangement.
    void SetPaperBandID(int value);
    double PaperBandSize() const { return FPaperBandSize; }
    void SetPaperBandSize(double value) { FPaperBandSize = value; }
    TColor BackgroundColor() const { return FBackgroundColor; }
    // Refills the sheet; no new arrangement.
    void SetBackgroundColor(TColor value);
    TColor PaperMarginColor() const { return FPaperMarginColor; }
    void SetPaperMarginColor(TColor value) { FPaperMarginColor = value; }
    TColor VertGapColor() const { return FVertGapColor; }
    void SetVertGapColor(TColor value) { FVertGapColor = value; }
    QString LayoutName() const { return FLayoutName; }
    void SetLayoutName(const QString& value) { FLayoutName = value; }
    QString IDPath() const { return FIDPath; }
    void SetIDPath(const QString& value) { FIDPath = value; }
    bool LabelBoxEnabled() const { return FLabelBoxEnabled; }
    void SetLabelBoxEnabled(bool value) { FLabelBoxEnabled = value; }
    bool LabelBoxPict() const { return FLabelBoxPict; }
    void SetLabelBoxPict(bool value) { FLabelBoxPict = value; }
    QString LabelBoxLogo() const { return FLabelBoxLogo; }
    void SetLabelBoxLogo(const QString& value) { FLabelBoxLogo = value; }

    // Raised by each arrangement that has a band, with PaperLength in UoM.
    TOnUpdateLayutPaperLenght OnUpdateLayutPaperLenght;

    // Arranges the copies anew; false when no row of copies fits on the band.
    bool UpdateAll();
    // True when these margins and gap, in UoM, would leave room for the photo
    // on the band and along the longest custom paper (LeavesRoomForPhotos at
    // Dpi); the module's own lengths stay as they are.
    bool LeavesRoomForPhotos(double marginsTB, double marginsLR, double gap) const;
    // True when the last arrangement placed at least one copy.
    bool SheetHasCopies() const { return FCopiesPlaced > 0; }
    // Raises EInformation, saying why, when the sheet holds no copy: an empty
    // sheet is never printed or exported.
    void RefuseEmptySheet() const;
    // Sets MaxRows and NumOfIds and the band at position PpBndId of FBandsList,
    // without arranging.
    void Initialize(int MRows, int NoIds, int PpBndId);

    // ---- stored layouts and bands ----
    platform::Database FDDBConnection() const { return FDatabase; }
    void SetFDDBConnection(const platform::Database& database) { FDatabase = database; }
    // Lines "ID=Size", one per band; Items gets the sizes.
    void GetBands(QStringList& Items);
    // Lines "ID=Name", one per layout; Items gets the names and "[New Layout]" last.
    void GetLayouts(QStringList& Items);
    // Loads the layout of that list position and arranges; its ID, or -1 when
    // the index is negative (nothing done) or the layout no longer exists.
    int ChangeLayout(int CBItemIndex);
    // Stores the current settings as a new layout named LayoutName; its ID.
    int AddLayout();
    // Stores the current settings over the layout of that list position.
    void EditID(int ID);
    void DeleteID(int ID);

    QStringList FBandsList;
    QStringList FLayoutList;

    // ---- printers, papers, output ----
    void LoadPrinters(QStringList& Printers);
    void LoadPapers(QStringList& Papers);
    // -1 when the printing system reports an error (for example no printer).
    int PrinterIndex() const;
    // Chooses the printer and lists its papers; on the two roll printers
    // "Auto size" becomes the paper.
    void SetPrinterIndex(int value);
    // Position of the current paper in the paper list; -1 when absent or on error.
    int PaperIndex() const;
    void SetPaperIndex(int value);
    void EditPrintDeviceConf(QWidget* parent);
    // Gives the printer a landscape custom paper for a sheet of that size in mm
    // (the roll printers' shortest length applies). Raises platform::RangeError
    // when a side does not fit in 16 bits of tenths of a millimetre.
    void SetCustomPaperSize(double sheetWidthMM, double sheetHeightMM);
    // The paper list: lines "identifier=name", sorted by name.
    const QStringList& PaperList() const { return FPaperList; }

    void Print();
    // The photo as a JPEG file stating Dpi, the resolution it was made at.
    void ExportID(const QString& FileName);
    // The composed sheet as a JPEG file stating Dpi.
    void ExportMultiID(const QString& FileName);
    // The same into a file that the caller puts in place (with the other
    // files of the export, all or none).
    void ExportID(platform::FileReplacement& File);
    void ExportMultiID(platform::FileReplacement& File);

    TUnitOfMeasure FUoM = TUnitOfMeasure::uomMM;

private:
    void LoadLayoutSettings(const SettingsSource& settings);
    int Pixels(double length) const;
    void ClearSheet();
    void PlaceCopies(const platform::Bitmap& photo, const std::vector<QPoint>& positions);
    void DrawLabelStrip(const platform::Bitmap& photo, const QString& text, const QString& logoFile,
                        double heightMM);
    void FinishView();
    void RefreshPaperList();
    int LayoutIdAt(int index) const;
    void ApplyStoredLayout(const TStoredLayout& layout);
    TStoredLayout CurrentLayout() const;

    platform::Database FDatabase;
    QPointer<platform::LayerView> FIEnVect;
    platform::LayerStack FLayers;
    platform::Bitmap FIDIEBitmap;
    platform::Bitmap FMultiIDIEBitmap;
    int FDpi = 300;
    double FPaperMarginsTB = 0;
    double FPaperMarginsLR = 0;
    double FHorizGap = 0;
    double FIDBleed = 0;
    double FPaperLength = 0;
    int FNumOfIds = 0;
    int FMaxRows = 0;
    TPrintMarkUp FPrintMarkUp = TPrintMarkUp::pmuNone;
    int FPaperBandID = 0;
    double FPaperBandSize = 0;
    TColor FBackgroundColor = 0xFFFFFF;
    TColor FPaperMarginColor = 0;
    TColor FVertGapColor = 0;
    QString FLayoutName;
    QString FIDPath;
    bool FLabelBoxEnabled = false;
    bool FLabelBoxPict = false;
    QString FLabelBoxLogo;
    QStringList FPaperList;
    // Copies the last arrangement placed.
    int FCopiesPlaced = 0;
};
