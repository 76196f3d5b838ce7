/*
 * Carries the adjust module's picture layer back into the crop module. AdjustedPicture reads that
 * layer. ReturnAdjustedPicture copies it over the crop picture layer, passes the intermediate
 * image on and repaints the crop view if there is one.
 */
#include "engine/adjust/Adjust.Handoff.h"

#include "engine/adjust/Adjust.Module.h"
#include "engine/crop/ID.Module.h"
#include "platform/views/LayerView.h"

platform::Bitmap AdjustedPicture(const TAdjustModule& adjust)
{
    const platform::LayerStack& layers = adjust.Layers();
    if (layers.isEmpty())
        return {};
    return layers.layer(TAdjustModule::kPictureLayer).bitmap;
}

void ReturnAdjustedPicture(const TAdjustModule& adjust, TIDModule& crop)
{
    const platform::Bitmap adjusted = AdjustedPicture(adjust);
    platform::LayerStack& layers = crop.Layers();
    // An adjust module with no layers yields an empty bitmap, and a crop stack this short has no
    // picture layer to write.
    if (adjusted.isEmpty() || layers.count() <= TIDModule::kPictureLayer)
        return;
    platform::Bitmap& picture = layers.layer(TIDModule::kPictureLayer).bitmap;
    // A picture of another size would no longer match the crop's lines and mask.
    if (adjusted.size() != picture.size())
        return;
    picture = adjusted;
    picture.setAlphaEnabled(false);
    crop.SetIntermediateImage(adjust.IntermediateImage());
    if (platform::LayerView* view = crop.ImageEnVect())
        view->refresh();
}
