#pragma once
// The sample portrait shown by the previews of the crop view.
#include <QImage>

// A drawn frontal head and shoulders, 256 x 280 pixels, 24-bit colour, placed
// so that the default guide lines fit it: head top at row 52, eyes at 140,
// chin at 215, face sides at columns 75 and 180, face middle at 128.
QImage DrawSamplePortrait();
