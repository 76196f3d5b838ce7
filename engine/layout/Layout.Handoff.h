#pragma once
// The hand-off of the cropped photo to the sheet layout, needing no view.

class TIDModule;
class TLayoutModule;

// The layout's photo becomes the crop module's CroppedIDPhoto and its
// resolution the rule's DpiResolution; the sheet is then arranged once, with
// both. False, with the layout unchanged, when there is no photo to hand over.
bool GivePhotoToLayout(const TIDModule& crop, TLayoutModule& layout);
