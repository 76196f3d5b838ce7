#pragma once
// The hand-offs of the adjust step, needing no view: the adjusted picture, and
// its way back to the crop module when the user leaves the step.
#include "platform/imaging/Bitmap.h"

class TAdjustModule;
class TIDModule;

// The working picture after the whole chain (unsharp level, tone correction,
// colour chain); empty before AddImage.
[[nodiscard]] platform::Bitmap AdjustedPicture(const TAdjustModule& adjust);

// Leaving the adjust step: the adjusted picture replaces the crop module's
// picture layer (its turn, place and the mask stay) and the adjust module's
// intermediate image becomes the crop module's IntermediateImage. Nothing
// changes when either module has no picture or the sizes differ.
void ReturnAdjustedPicture(const TAdjustModule& adjust, TIDModule& crop);
