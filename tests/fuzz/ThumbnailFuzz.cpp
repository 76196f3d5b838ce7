// The thumbnail list's loader on any bytes: a thumbnail within the bounds or
// nothing, never a crash, hang or balloon.
#include "FuzzInput.h"
#include "engine/rules/Brisolt.ThumbnailModel.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QImage thumbnail = LoadThumbnailImage(fuzzing::inputFile(data, size, ".png"), QSize(94, 79));
    if (!thumbnail.isNull() && (thumbnail.width() > 94 || thumbnail.height() > 79))
        __builtin_trap();
    return 0;
}
