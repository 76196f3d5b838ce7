/*
 * Passes the crop module's cropped photo to the layout module and arranges it at the crop rule's
 * resolution; returns false without a photo.
 */
#include "engine/layout/Layout.Handoff.h"

#include "engine/crop/ID.Export.h"
#include "engine/crop/ID.Module.h"
#include "engine/layout/Layout.Module.h"

bool GivePhotoToLayout(const TIDModule& crop, TLayoutModule& layout)
{
    const platform::Bitmap photo = CroppedIDPhoto(crop);
    if (photo.isEmpty())
        return false;
    layout.SetIDIEBitmap(photo);
    layout.SetDpi(crop.IDInformation().DpiResolution); // arranges
    return true;
}
