#pragma once
// The thumbnail grid of the work area without widgets: the size slider's steps,
// the cell size that fills the view for a step, and where a cell's frame and
// caption are drawn.
#include <QRect>
#include <QSize>
#include <QString>

// Thumbnail size steps: 1 is one large thumbnail per view, 11 the smallest.
inline constexpr int kMinThumbStep = 1;
inline constexpr int kMaxThumbStep = 11;
// Room kept for the vertical scroll bar when the pictures do not all fit.
inline constexpr int kThumbScrollBarRoom = 14;

struct TThumbGrid {
    int Columns = 0;
    int Rows = 0;
    friend bool operator==(const TThumbGrid&, const TThumbGrid&) = default;
};

constexpr bool IsThumbStep(int step)
{
    return step >= kMinThumbStep && step <= kMaxThumbStep;
}
// Columns step div 2 + 1, rows (step + 1) div 2; the step must be valid.
constexpr TThumbGrid ThumbGridOfStep(int step)
{
    return {step / 2 + 1, (step + 1) / 2};
}
// The slider shows 12 minus the step, so its right end is the largest thumbnail.
constexpr int ThumbStepOfSlider(int position)
{
    return kMaxThumbStep + 1 - position;
}
constexpr int SliderOfThumbStep(int step)
{
    return kMaxThumbStep + 1 - step;
}

// What the cell size depends on: the view's width and client height in pixels,
// the space between cells and above the first row, and how many pictures it holds.
struct TThumbViewMetrics {
    int Width = 0;
    int ClientHeight = 0;
    int HorizBorder = 4;
    int VertBorder = 4;
    int UpperGap = 0;
    int ImageCount = 0;
};

// The cell size that fills the view with the step's columns and rows; the
// columns share 14 pixels less when the view holds more pictures than one
// screen shows. Never below 1 x 1.
QSize ThumbCellSize(int step, const TThumbViewMetrics& view);

// The smallest picture side a thumbnail shows recognisably: an icon's size.
inline constexpr int kMinThumbPicture = 24;
// The step every start begins at where the view has room for it.
inline constexpr int kStandardThumbStep = 6;

// The step a start begins at: the standard step, or where the view is too
// small for its pictures to reach kMinThumbPicture on each side (with room
// kept for the scroll bar), the nearest step of larger thumbnails whose
// pictures do; step 1 when none does.
int DefaultThumbStep(const TThumbViewMetrics& view);

// The left column: the sources panel above the thumbnails, one line between.
// The panel's full height, and the room the thumbnails keep below it (their
// room on a 720-pixel-high screen) before it gives up any.
inline constexpr int kSourcesPanelHeight = 452;
inline constexpr int kThumbListRoom = 227;

// The sources panel's height in a column of room pixels below the line:
// its full height while the thumbnails keep their room, less on a lower
// column, never below minimum (what its own widgets need).
int SourcesPanelHeight(int room, int minimum);

// The scroll position (pixels from the top) that keeps the selected picture on
// the last row of the screen, never above the top.
int ThumbScrollTop(int step, int cellHeight, int vertBorder, int upperGap, int selectedImage);

// A thumbnail cell's picture area: the cell less 3 pixels on each side and an
// 18-pixel caption band at the bottom.
QRect ThumbPictureRect(const QRect& cell);

// Where a drawn thumbnail's frame and caption go, around the picture area R
// (inclusive-exclusive rectangles as the drawing calls take them): the band
// below the picture, the selection's left, right and top bars, and the text
// area (the band narrowed by 3 pixels on each side). The bars widen as the
// grid has fewer columns.
struct TThumbCaptionFrame {
    QRect Band;
    QRect LeftBar;
    QRect RightBar;
    QRect TopBar;
    QRect Text;
};
TThumbCaptionFrame ThumbCaptionFrame(const QRect& picture, int columns);

// A picture's caption: its file name without folder and last extension.
QString ThumbCaption(const QString& filePath);
