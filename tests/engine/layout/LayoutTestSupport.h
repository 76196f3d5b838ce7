#pragma once
// Shared set-up of the sheet module tests: a module on a temporary rules
// database with the layout used throughout (300 dpi, millimetres, margins
// 6 mm = 71 px, gap 4 mm = 47 px, two rows, four copies, band 152 mm) and a
// synthetic photo of 413 x 531 pixels.
#include "LayoutTestDatabase.h"
#include "engine/layout/Layout.Module.h"

#include <QColor>
#include <memory>

namespace layouttest {

inline const QColor kPhotoColour(0x20, 0x60, 0xC0);
inline const QColor kMarkerColour(Qt::red);

// A flat photo with a 10 x 10 marker in its top-left corner, to see turns.
inline platform::Bitmap MakePhoto(int width, int height)
{
    platform::Bitmap photo(width, height);
    photo.fill(kPhotoColour);
    photo.fillRect(QRect(0, 0, 10, 10), kMarkerColour);
    return photo;
}

inline void ApplyStandardLayout(TLayoutModule& module)
{
    module.SetIDIEBitmap(MakePhoto(413, 531));
    module.SetPaperBandID(1);
    module.SetPaperMarginsTB(6);
    module.SetPaperMarginsLR(6);
    module.SetHorizGap(4);
    module.SetMaxRows(2);
    module.SetNumOfIds(4);
}

} // namespace layouttest
