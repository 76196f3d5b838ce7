// The thumbnail list's loader on any bytes: a thumbnail within the bounds or
// nothing, never a crash, hang or balloon. The same file is also shrunk to a
// few dozen pixels under a small memory budget, which takes the decoders'
// strongest reductions (a progressive JPEG from its first coefficients, an
// interlaced PNG from its first pass) and the budget's path for a picture that
// needs more than the whole budget; every reservation must be given back.
#include "FuzzInput.h"
#include "engine/rules/Brisolt.ThumbnailModel.h"
#include "platform/Exception.h"
#include "platform/imaging/ImageFile.h"
#include "platform/imaging/MemoryBudget.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::startQt();
    return 0;
}

namespace {

bool within(const QImage& image, const QSize& bounds)
{
    return image.width() <= bounds.width() && image.height() <= bounds.height();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzing::inputFile(data, size, ".png");
    const QSize listBounds(94, 79);
    const QImage thumbnail = LoadThumbnailImage(path, listBounds);
    if (!thumbnail.isNull() && !within(thumbnail, listBounds))
        __builtin_trap();

    static platform::MemoryBudget budget(64 * 1024);
    const QSize tinyBounds(24, 20);
    try {
        const QImage tiny = platform::LoadPictureScaled(path, tinyBounds, &budget);
        if (tiny.isNull() || !within(tiny, tinyBounds))
            __builtin_trap(); // a picture is never empty, and fits the bounds
    } catch (const platform::Exception&) {
    }
    if (budget.reserved() != 0)
        __builtin_trap(); // a reservation outlived its decode
    return 0;
}
