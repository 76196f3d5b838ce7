#pragma once
// Types shared by every subsystem (document rules, guide lines, picture
// adjustments, enumerations, events, exceptions) and the helper routines that
// go with them: data and pictures folders, unit conversions, language codes,
// printer models and the version string.
//
// Every enumeration is stored (database columns, settings keys) as the position
// of its value, first value 0; the values are therefore explicit and their order
// and spelling must never change.
#include "platform/Exception.h"

#include <QString>
#include <QtGlobal>
#include <bitset>
#include <cstdint>
#include <functional>

class QColor;
class QComboBox;

// A colour as the settings and rules store it: 32 bits in $00BBGGRR order.
using TColor = quint32;

// $00BBGGRR, as stored by the settings and given by the screens, to a Qt colour.
QColor TColorToQColor(TColor color);
// A Qt colour as the settings store it ($00BBGGRR); the alpha is dropped.
TColor QColorToTColor(const QColor& color);

// Money: a fixed-point value with four decimals, held as a count of ten-thousandths.
using TCurrency = qint64;

enum class TImgSrcType : std::uint8_t { istNone = 0, istHD = 1, istDVD = 2, istCard = 3, istUSB = 4, istSmart = 5 };

// Picture file kinds: ".JPG"/".JPEG", ".TIF"/".TIFF", ".PSD", ".PNG".
enum class TImgFlt : std::uint8_t { imfJpg = 0, imfTif = 1, imfPsd = 2, imfPng = 3 };

enum class TGuideLineType : std::uint8_t {
    glHorizHeadBottom = 0,
    glHorizEyes = 1,
    glHorizHeadTop = 2,
    glVertMiddle = 3,
    glFaceLeft = 4,
    glFaceRight = 5,
    glNone = 6,
};

// Two points: head top and chin, sized by HeadSize. Three points: eye line and
// chin, sized by FacialArea.
enum class TFaceDetectionMethod : std::uint8_t { fdmTwoPoints = 0, fdmTrheePoint = 1 };

enum class TUnitOfMeasure : std::uint8_t { uomMM = 0, uomInch = 1, uomPixel = 2 };

enum class TIDFrameState : std::uint8_t {
    idfsNone = 0,
    idfsNormal = 1,
    idfsPreview = 2,
    idfsRotation = 3,
    idfsLeftEyeSel = 4,
    idfsRightEyeSel = 5,
    idfsTopHeadLine = 6,
    idfsBottomHeadLIne = 7,
    idfsFacialLeftLine = 8,
    idfsFacialRightLine = 9,
};

enum class TUnsharpMask : std::uint8_t { umNone = 0, umUnsharp1 = 1, umUnsharp2 = 2, umUnsharp3 = 3 };

enum class TAdjAutoMode : std::uint8_t { aamNone = 0, aamLevel1 = 1, aamLevel2 = 2, aamLevel3 = 3, aamLevel4 = 4 };

// Position of an enumeration value as stored, and back. A stored position that
// lies outside the enumeration is kept as it is; readers decide what it means.
template <typename E>
constexpr int EnumToOrd(E value)
{
    return int(static_cast<std::underlying_type_t<E>>(value));
}
template <typename E>
constexpr E OrdToEnum(int position)
{
    return static_cast<E>(static_cast<std::underlying_type_t<E>>(position));
}

// Set of picture file kinds; bit 0 is imfJpg.
class TImgFltSet {
public:
    constexpr TImgFltSet() = default;
    constexpr TImgFltSet(std::initializer_list<TImgFlt> kinds)
    {
        for (TImgFlt kind : kinds)
            m_bits |= bit(kind);
    }
    static constexpr TImgFltSet fromBits(quint8 bits)
    {
        TImgFltSet set;
        set.m_bits = bits & 0x0F;
        return set;
    }
    constexpr quint8 bits() const { return m_bits; }
    constexpr bool contains(TImgFlt kind) const { return (m_bits & bit(kind)) != 0; }
    constexpr void include(TImgFlt kind) { m_bits |= bit(kind); }
    constexpr void exclude(TImgFlt kind) { m_bits &= quint8(~bit(kind)); }
    constexpr bool isEmpty() const { return m_bits == 0; }
    friend constexpr bool operator==(TImgFltSet, TImgFltSet) = default;

private:
    static constexpr quint8 bit(TImgFlt kind) { return quint8(1u << EnumToOrd(kind)); }
    quint8 m_bits = 0;
};

// Set of primary language identifiers (1 Arabic, 4 Chinese, 7 German, 9 English,
// 10 Spanish, 12 French, 16 Italian).
using TAvlbLang = std::bitset<256>;

// The rules of one document type; the in-memory form of one row of table ID.
// Lengths are in the unit of UnitMeasure_ID. Copied by value.
struct TIDInformation {
    qint32 ID = 0;                 // -1 after a read that found no row
    QString Name;
    double Width = 0;
    double Height = 0;
    qint32 DpiResolution = 0;
    TUnitOfMeasure UnitMeasure_ID = TUnitOfMeasure::uomMM;
    qint32 Type_ID = 0;
    QString BackgroundDesc;
    TFaceDetectionMethod FaceDetectionMethod = TFaceDetectionMethod::fdmTwoPoints;
    double TopMargin = 0;          // photo top edge to top of head
    double BottomMargin = 0;       // chin to photo bottom edge (two-point rules)
    double FacialArea = 0;         // eye line to chin (three-point rules)
    double HeadSize = 0;           // top of head to chin (two-point rules)
    qint32 NumberOfPhotos = 0;
    qint32 PaperFinishID = 0;
    TCurrency Price = 0;
    qint32 PhotoCornerID = 0;
    double PhotoCornerWidth = 0;
    double PhotoCornerHeight = 0;
    bool CheckFacialArea = false;
    double FacialAreaFrom = 0;     // percent of the photo width
    double FacialAreaTo = 0;
    bool CheckEyeDistance = false;
    double EyeDistanceFrom = 0;    // in the record's unit
    double EyeDistanceTo = 0;
    QString Requirements;
    bool BlackAndWhite = false;
    qint32 CountryID = 0;

    friend bool operator==(const TIDInformation&, const TIDInformation&) = default;
};

// One guide line of the crop view; horizontal lines use PosY, vertical ones PosX.
struct TGuideLine {
    TGuideLineType GuideType = TGuideLineType::glHorizHeadBottom;
    qint32 PosX = 0;
    qint32 PosY = 0;
    qint32 Size = 0;               // pen width in pixels
    qint32 TriangleSize = 0;
    TColor Color = 0;

    friend bool operator==(const TGuideLine&, const TGuideLine&) = default;
};

// Three-byte colour, blue first.
struct TRGB {
    quint8 b = 0;
    quint8 g = 0;
    quint8 r = 0;

    friend bool operator==(const TRGB&, const TRGB&) = default;
};

// Snapshot of one picture's adjustment values.
struct TImageInfo {
    TRGB LevelsDown;
    TRGB LevelsUp;
    qint16 OutputLevelsDown = 0;
    qint16 OutputLevelsUp = 0;
    qint16 Cyan = 0;
    qint16 Magenta = 0;
    qint16 Yellow = 0;
    qint16 Brightness = 0;
    qint16 Contrast = 0;
    qint16 Hue = 0;
    qint16 Saturation = 0;
    qint16 Lightness = 0;
    TAdjAutoMode AutoAdjMode = TAdjAutoMode::aamNone;
    TUnsharpMask UnsharpMask = TUnsharpMask::umNone;
    bool PerferctTouch = false;

    friend bool operator==(const TImageInfo&, const TImageInfo&) = default;
};

// Change events. Each has at most one handler; an event without a handler is not raised.
using TOnFacialAreaChange = std::function<void(qint32 FacialArea, bool CheckFacialOK)>;
using TOnHeadSizeChange = std::function<void(double HeadSize, qint32 HeadSizePerc)>;
using TOnEyesDistanceChange = std::function<void(double EyesDistance)>;
using TOnCropStateChange = std::function<void(TIDFrameState CropState)>;
using TOnUpdateLayutPaperLenght = std::function<void(double NewValue)>;

// Raises an event when it has a handler.
template <typename Event, typename... Args>
void RaiseEvent(const Event& event, Args&&... args)
{
    if (event)
        event(std::forward<Args>(args)...);
}

// Engine failures. They carry no text: the catching screen chooses the words.
class EIEVisionDLLNotFound : public platform::Exception {};
class EFileNotFound : public platform::Exception {};
class EFaceNotDetected : public platform::Exception {};
class ETooMuchFaces : public platform::Exception {};
class EEyesDiffersFromTwo : public platform::Exception {};
// Shown by the application's handler as information instead of an error.
class EInformation : public platform::Exception {
public:
    using platform::Exception::Exception;
};

// The per-user data folder, ending in "/": "Vorlane/" beneath the user's data
// home when that folder exists, otherwise "Corvadine/" there, whether it exists
// or not. Nothing is created; use ForceAppDataFolder before writing there.
QString GetAppDataFolder();
// GetAppDataFolder, created when it is missing.
QString ForceAppDataFolder();
// When "Vorlane" beneath the data home exists but is no usable folder (a
// file, a link whose target is missing such as an unmounted share, a link to
// a file), the text telling the user that the program works in the other
// folder, with both paths; else empty.
QString DataFolderFallbackNotice();
// The user's pictures folder, ending in "/".
QString GetPicturesFolder();

// Widens a combo box's drop-down list to its widest item.
void AdjustComboDropDownWidth(QComboBox* comboBox);

// Length conversions at a resolution in dots per inch (25.4 mm per inch).
// Pixel results are rounded to the nearest integer, halves to even.
double MMToPixels(double Value, double DPI);
double PixelsToMM(double Value, double DPI);
double PixelsToInches(double Value, double DPI);
// Raises platform::RangeError when the result does not fit 32 bits.
qint32 InchesToPixels(double Value, double DPI);
double ConvertMeasure(TUnitOfMeasure From, TUnitOfMeasure To, double Value, double DPI);

// Rounds to the nearest integer, halves to even.
double RoundHalfEven(double value);

QString LangIDToCode(int languageId);
// The code, when the language file (the program's file name with the code as
// extension) exists beside the program; else empty.
QString GetLanguageFileCode(int languageId);
QString GetLanguageFileCode(int languageId, const QString& programFilePath);

// 1 for names containing "SL-D700", 2 for "SL-D800", else 0 (case-insensitive).
int GetPrinterModel(const QString& printerName);

// "v1.0.8.230".
QString GetAppVersion();
