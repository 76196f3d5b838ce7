#include "engine/rules/Brisolt.Module.h"

#include "engine/rules/Brisolt.PictureScan.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "engine/rules/Brisolt.ThumbnailView.h"
#include "kit/PageParts.h"
#include "platform/views/LayerView.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <exception>
#include <limits>

namespace {

// The file's texts; the context is the struct's own name, which the
// translation tools find however a call is written.
struct BrisoltModuleText {
    Q_DECLARE_TR_FUNCTIONS(BrisoltModuleText)
};

// Reads the columns of one row by name. An empty column reads as 0, false or
// the empty text; a column the row lacks raises.
class RowReader {
public:
    RowReader(const platform::Row& row, const QString& table) : m_row(row), m_table(table) {}

    QVariant value(const char* column) const
    {
        const QString name = QLatin1String(column);
        if (!m_row.contains(name))
            throw platform::DatabaseError(BrisoltModuleText::tr("The table %1 has no column %2.").arg(m_table, name));
        return m_row.value(name);
    }
    // Text in a numeric column raises rather than reading as 0.
    qint32 integer(const char* column) const
    {
        value(column);
        return m_row.integer(QLatin1String(column));
    }
    double real(const char* column) const
    {
        value(column);
        return m_row.real(QLatin1String(column));
    }
    bool boolean(const char* column) const { return value(column).toBool(); }
    QString text(const char* column) const { return value(column).toString(); }
    // Money in ten-thousandths. The column's own bounds, once held as doubles,
    // reach 2^63 ten-thousandths, which the money type cannot hold.
    TCurrency currency(const char* column) const
    {
        const double scaled = RoundHalfEven(real(column) * 10000.0);
        constexpr double limit = 9223372036854775808.0; // 2^63
        if (!(scaled >= -limit && scaled < limit))
            throw platform::DatabaseError(
                BrisoltModuleText::tr("The value of column %1 in table %2 is out of range.").arg(QLatin1String(column), m_table));
        return TCurrency(scaled);
    }

private:
    const platform::Row& m_row;
    QString m_table;
};

void readRule(const RowReader& row, TIDInformation& info)
{
    info.ID = row.integer("ID");
    info.Name = row.text("NameEN");
    info.BackgroundDesc = row.text("BackgroundDescEN");
    info.Width = row.real("Width");
    info.Height = row.real("Height");
    info.DpiResolution = row.integer("DpiResolution");
    info.UnitMeasure_ID = OrdToEnum<TUnitOfMeasure>(row.integer("UnitMeasure_ID"));
    info.Type_ID = row.integer("Type_ID");
    info.FaceDetectionMethod = OrdToEnum<TFaceDetectionMethod>(row.integer("FaceDetectionMethod"));
    info.TopMargin = row.real("TopMargin");
    info.BottomMargin = row.real("BottomMargin");
    info.FacialArea = row.real("FacialArea");
    info.HeadSize = row.real("HeadSize");
    info.NumberOfPhotos = row.integer("NumberOfPhotos");
    info.PaperFinishID = row.integer("PaperFinish_ID");
    info.Price = row.currency("Price");
    info.PhotoCornerID = row.integer("PhotoCorner_ID");
    info.PhotoCornerWidth = row.real("PhotoCornerWidth");
    info.PhotoCornerHeight = row.real("PhotoCornerHeight");
    info.CheckFacialArea = row.boolean("CheckFacialArea");
    info.FacialAreaFrom = row.real("FacialAreaFrom");
    info.FacialAreaTo = row.real("FacialAreaTo");
    info.CheckEyeDistance = row.boolean("CheckEyeDistance");
    info.EyeDistanceFrom = row.real("EyeDistanceFrom");
    info.EyeDistanceTo = row.real("EyeDistanceTo");
    info.Requirements = row.text("RequirementsEN");
    info.CountryID = row.integer("CountryID");
}

} // namespace

namespace {

// A whole number of pixels as an int; a rule's length can be anything a
// double holds, and converting one beyond the int range is undefined.
int pixelCount(double pixels)
{
    if (!(pixels >= std::numeric_limits<int>::min() && pixels <= std::numeric_limits<int>::max()))
        throw platform::RangeError(QCoreApplication::translate("RangeCheck", "Range check error"));
    return int(pixels);
}

} // namespace

QSize IDCardPixelSize(const TIDInformation& info)
{
    const auto toPixels = [&info](double length) {
        return ConvertMeasure(info.UnitMeasure_ID, TUnitOfMeasure::uomPixel, length, info.DpiResolution);
    };
    QSize size(0, 0);
    switch (info.UnitMeasure_ID) {
    case TUnitOfMeasure::uomMM:
    case TUnitOfMeasure::uomInch:
        size = QSize(pixelCount(toPixels(info.Width)), pixelCount(toPixels(info.Height)));
        break;
    case TUnitOfMeasure::uomPixel:
        size = QSize(pixelCount(RoundHalfEven(info.Width)), pixelCount(RoundHalfEven(info.Height)));
        break;
    }
    // A negative side would pass unnoticed as an empty canvas and fail much
    // later, far from the rule that caused it.
    if (size.width() < 0 || size.height() < 0)
        throw platform::RangeError(
            QCoreApplication::translate("Brisolt.Module",
                                        "The document rule \"%1\" gives a photo of %2 x %3 pixels; its width, "
                                        "height and resolution must not be negative.")
                .arg(info.Name, QString::number(size.width()), QString::number(size.height())));
    return size;
}

TBrisoltModule::TBrisoltModule(QObject* owner) : QObject(owner)
{
    DataModuleCreate();
}

TBrisoltModule::~TBrisoltModule()
{
    SetIDCardIEview(nullptr);
}

void TBrisoltModule::DataModuleCreate()
{
    FDatabaseName = RulesDatabasePath();
}

platform::Database TBrisoltModule::DBConn() const
{
    if (!FDBConn.isOpen()) {
        WaitCursor wait;
        FDBConn = OpenRulesDatabase(FDatabaseName);
    }
    return FDBConn;
}

bool TBrisoltModule::LoadIDInfo(int ID_Id, TIDInformation& IDInformation)
{
    WaitCursor wait;
    const std::optional<platform::Row> row =
        DBConn().queryFirst(QStringLiteral("SELECT * FROM ID WHERE (Id = :CurrentId)"), {ID_Id});
    if (!row) {
        IDInformation.ID = -1;
        return false;
    }
    // Filled into a copy so that a bad row leaves the caller's record as it was.
    TIDInformation read = IDInformation;
    readRule(RowReader(*row, QStringLiteral("ID")), read);
    IDInformation = read;
    return true;
}

QString TBrisoltModule::GetCountry(int ID)
{
    WaitCursor wait;
    const std::optional<platform::Row> row =
        DBConn().queryFirst(QStringLiteral("SELECT NameEN FROM Countries WHERE (ID = :CountryID)"), {ID});
    return row ? row->at(0).toString() : QString();
}

namespace {

// A deep tree takes a while to walk: the walk runs on a worker while the
// window keeps drawing (user input waits until the list is made).
QStringList SubFoldersKeepingTheWindowDrawn(const QString& folder)
{
    QFutureWatcher<QStringList> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<QStringList>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(CollectSubFoldersInBackground(folder));
    if (!watcher.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return watcher.result();
}

} // namespace

void TBrisoltModule::LoadImages(const QStringList& PathList, TImgFltSet ImgFilter, bool SubFolders, TImgSrcType SrcType,
                                TThumbSortBy SortBy, bool Ascending, const std::function<void()>& OnBeforeRender)
{
    if (!FMView)
        throw platform::Exception(BrisoltModuleText::tr("The picture list has no view."));
    TThumbnailView* view = FMView;
    view->clear();
    view->repaint();
    QCoreApplication::processEvents();
    view->lockUpdate();

    std::exception_ptr failure;
    try {
        QStringList files;
        if (SrcType != TImgSrcType::istSmart) {
            for (const QString& folder : PathList) {
                AddPictureFiles(folder, ImgFilter, files);
                if (SubFolders)
                    for (const QString& subFolder : SubFoldersKeepingTheWindowDrawn(folder))
                        AddPictureFiles(subFolder, ImgFilter, files);
                QCoreApplication::processEvents();
            }
        }
        view->thumbnails()->appendImages(files);
        view->thumbnails()->sortImages(SortBy, Ascending);
    } catch (...) {
        failure = std::current_exception();
    }

    // The view is unlocked even when the handler fails; the listing's own
    // failure, when there was one, is the one reported.
    try {
        if (OnBeforeRender)
            OnBeforeRender();
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    view->unlockUpdate();
    if (failure)
        std::rethrow_exception(failure);
}

void TBrisoltModule::SortImages(TThumbSortBy SortBy, bool Ascending)
{
    if (FMView)
        FMView->thumbnails()->sortImages(SortBy, Ascending);
}

void TBrisoltModule::ReloadThumbs(const QRect& ThumbRect)
{
    if (!FMView)
        return;
    TThumbnailModel* model = FMView->thumbnails();
    for (int row = 0; row < model->imageCount(); ++row) {
        const QSize stored = model->storedThumbnailSize(row);
        if (stored.width() > 0 && std::max(stored.width(), stored.height()) < ThumbRect.width())
            model->reloadImage(row);
    }
}

platform::LayerView* TBrisoltModule::IDCardIEview() const
{
    return FIDCardIEview;
}

void TBrisoltModule::SetIDCardIEview(platform::LayerView* view)
{
    platform::ShowLayersIn(FIDCardIEview, view, FIDCardLayers);
}

void TBrisoltModule::PrepareIDCardBackground()
{
    const QSize size = IDCardPixelSize(FIDInfo);
    platform::Bitmap canvas;
    canvas.allocate(size.width(), size.height());
    canvas.fill(Qt::white);
    FIDCardLayers.clear();
    FIDCardLayers.add(canvas);
    if (!FIDCardIEview)
        return;
    FIDCardIEview->fit();
    FIDCardIEview->refresh();
}
