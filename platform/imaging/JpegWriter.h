#pragma once
// Writes pictures as standard baseline-compatible JFIF files: YCbCr without
// chroma subsampling (4:4:4), progressive scans, quality 100, and the JFIF
// density set to the picture's resolution in dots per inch. The file appears
// under its final name only once it is complete.
#include "platform/imaging/Bitmap.h"
#include "platform/imaging/LayerStack.h"
#include "platform/Exception.h"

#include <QString>

namespace platform {

class FileReplacement;

// Raises IOError (naming the file and the reason) when the picture is empty,
// the resolution does not fit the JFIF density field (1..65535) or the file
// cannot be written; an earlier file of that name is then left as it was.
void WriteJpeg(const Bitmap& picture, const QString& filePath, int dpi);
// The same for ComposeLayers(layers); layers that compose by rows are encoded
// row by row as they are composed, never made into a whole second picture.
void WriteJpeg(const LayerStack& layers, const QString& filePath, int dpi);
// The same into a replacement that the caller puts in place (commit), for
// files that must appear together or inside a folder opened once. The file
// is finished (flushed and its size checked) when these return.
void WriteJpeg(const Bitmap& picture, FileReplacement& file, int dpi);
void WriteJpeg(const LayerStack& layers, FileReplacement& file, int dpi);

} // namespace platform
