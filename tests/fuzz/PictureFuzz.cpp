// The picture reader on any bytes: reading the size, loading whole and loading
// fitted must each give a picture or raise platform::Exception, never crash,
// hang or balloon.
#include "FuzzInput.h"
#include "platform/Exception.h"
#include "platform/imaging/ImageFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzing::inputFile(data, size, ".jpg");
    try {
        const QSize declared = platform::ReadPictureSize(path);
        const QImage whole = platform::LoadPicture(path);
        if (whole.isNull() || whole.size() != declared)
            __builtin_trap(); // a picture is never empty, and has the size it declared
        const platform::Bitmap fitted = platform::LoadPictureFitted(path, 64, platform::Resample::Bilinear);
        if (fitted.width() > 64 || fitted.height() > 64)
            __builtin_trap();
    } catch (const platform::Exception&) {
    }
    return 0;
}
