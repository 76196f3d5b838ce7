#pragma once
// The work area's rules and picture list module and the states it shares with
// the work area. The enumerations are stored by position like every enumeration.
#include "engine/rules/Brisolt.ThumbnailModel.h"
#include "kit/Brisolt.Common.h"
#include "platform/data/Database.h"

#include "platform/imaging/LayerStack.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <cstdint>
#include <functional>

class TThumbnailView;
namespace platform {
class LayerView;
}

// What a double-clicked thumbnail does: start a composition, or join the comparison.
enum class TSelectionMode : std::uint8_t { smSinglePict = 0, smComparePict = 1 };

// The work area's step.
enum class TPassportModuleState : std::uint8_t {
    pmsSelImg = 0,
    pmsSelectID = 1,
    pmsCrop = 2,
    pmsEdit = 3,
    pmsProduce = 4,
    pmsNone = 5,
};

// The crop wizard's page, in page order.
enum class TCropState : std::uint8_t {
    csCropped = 0,
    csRotation = 1,
    csLeftEye = 2,
    csRightEye = 3,
    csHeadTop = 4,
    csHeadBottom = 5,
    csLeftFace = 6,
    csRighFace = 7,
    csNone = 8,
};

// The background wizard's page.
enum class TBackgndStep : std::uint8_t { bsIdle = 0, bsTrace = 1, bsEdit = 2 };

// Size in pixels of a document photo of the rule at its own resolution:
// millimetres and inches converted at DpiResolution, pixels rounded (halves
// to even); 0 x 0 for any other unit value. Raises platform::RangeError when
// a side does not fit an int, or is negative (the message names the rule).
QSize IDCardPixelSize(const TIDInformation& info);

// The work area's module for the rules database and the picture list: it owns
// the connection to "Vorlane.dat", reads one document rule and a country's
// name, fills and sorts the thumbnail list and prepares the white canvas of
// one document photo.
class TBrisoltModule : public QObject {
    Q_OBJECT
public:
    explicit TBrisoltModule(QObject* owner = nullptr);
    ~TBrisoltModule() override;

    // The one connection to the rules database, opened on first use. Raises
    // platform::DatabaseError when the file is missing or cannot be opened (it
    // is never created here).
    platform::Database DBConn() const;
    // The rules database's full file name.
    QString DatabaseName() const { return FDatabaseName; }

    // Stored only; not owned.
    TThumbnailView* MView() const { return FMView; }
    void SetMView(TThumbnailView* view) { FMView = view; }
    // The view shows the module's photo canvas; a view given before stops showing it.
    platform::LayerView* IDCardIEview() const;
    void SetIDCardIEview(platform::LayerView* view);
    // The photo canvas's layers, owned by the module.
    const platform::LayerStack& IDCardLayers() const { return FIDCardLayers; }
    const TIDInformation& IDInfo() const { return FIDInfo; }
    void SetIDInfo(const TIDInformation& value) { FIDInfo = value; }

    // Reads the rule with that ID into IDInformation (BlackAndWhite excepted,
    // empty columns as 0, false or ""). Without such a row only the record's
    // ID changes, to -1, and the result is false. Database failures raise.
    bool LoadIDInfo(int ID_Id, TIDInformation& IDInformation);
    // The country's name; empty when there is no such country.
    QString GetCountry(int ID);

    // Refills MView with the pictures of the folders (and of every folder
    // beneath them when SubFolders is set; nothing for istSmart), sorted.
    // Pending events are processed after the view is cleared and after each
    // folder; the view stays locked meanwhile. OnBeforeRender is called and the
    // view unlocked whether the listing succeeded or not; the first failure then
    // goes on to the caller.
    void LoadImages(const QStringList& PathList, TImgFltSet ImgFilter, bool SubFolders, TImgSrcType SrcType,
                    TThumbSortBy SortBy, bool Ascending, const std::function<void()>& OnBeforeRender);
    void SortImages(TThumbSortBy SortBy, bool Ascending);
    // Remakes at the current size each thumbnail made smaller than the width
    // of ThumbRect (QRect::width(), the right edge excluded).
    void ReloadThumbs(const QRect& ThumbRect);
    // Clears the photo canvas to one white layer of the size of IDInfo's photo.
    void PrepareIDCardBackground();

protected:
    void DataModuleCreate();

private:
    QString FDatabaseName;
    mutable platform::Database FDBConn;
    TThumbnailView* FMView = nullptr;
    QPointer<platform::LayerView> FIDCardIEview;
    platform::LayerStack FIDCardLayers;
    TIDInformation FIDInfo;
};
