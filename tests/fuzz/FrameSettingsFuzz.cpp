// The work area's settings read from an ini file of any bytes: whatever is
// read, written back into an empty file and read again, gives the same
// settings, and the values the work area takes from them stay usable.
#include "FuzzInput.h"
#include "app/main/Main.Settings.h"
#include "app/workarea/Brisolt.PictureSources.h"
#include "engine/rules/Brisolt.ThumbnailModel.h"
#include "platform/data/IniFile.h"

#include <QTemporaryDir>

namespace {

QString* blank = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::startQt();
    static QTemporaryDir root;
    blank = new QString(root.path() + QStringLiteral("/never-saved.ini"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const TBrisoltFrameSettings defaults = DefaultFrameSettings();
    TBrisoltFrameSettings read = defaults;
    ReadFrameSettings(platform::IniFile(fuzzing::inputFile(data, size, ".ini")), read);

    const int source = EnumToOrd(StoredSourceType(read.LastSrcType));
    if (source < EnumToOrd(TImgSrcType::istHD) || source > EnumToOrd(TImgSrcType::istSmart))
        __builtin_trap();
    if (UsableImageFilter(read.ImgFilters).isEmpty())
        __builtin_trap();
    (void)ThumbSortByFromName(read.SortBy);

    platform::IniFile written(*blank);
    WriteFrameSettings(written, read);
    TBrisoltFrameSettings again = defaults;
    ReadFrameSettings(written, again);
    // The rules editor's two keys are read, never written.
    again.CountriesID = read.CountriesID;
    again.ID_Card = read.ID_Card;
    if (!(again == read))
        __builtin_trap(); // a value does not survive being written and read back
    return 0;
}
