#pragma once
// The hand-off of the cropped photo to the sheet layout, needing no view.

class TIDModule;
class TLayoutModule;

// Crop -> layout: the layout gets CroppedIDPhoto at the rule's resolution; false without a photo.
// Sets IDIEBitmap, then Dpi to the rule's DpiResolution, which arranges the
// sheet once with both; without a photo the layout is left unchanged.
bool GivePhotoToLayout(const TIDModule& crop, TLayoutModule& layout);
