#pragma once
// The hand-offs of the adjust step, needing no view: the adjusted picture, and
// its way back to the crop module when the user leaves the step.
#include "platform/imaging/Bitmap.h"

class TAdjustModule;
class TIDModule;

// Adjust -> crop: the adjusted picture (after the whole chain), or empty before AddImage.
[[nodiscard]] platform::Bitmap AdjustedPicture(const TAdjustModule& adjust);

// Leaving the adjust step: the crop module's picture becomes the adjusted picture.
// Its picture layer takes the adjusted pixels (turn, place and mask stay) and
// its IntermediateImage the adjust module's; nothing changes when either module
// has no picture or the sizes differ.
void ReturnAdjustedPicture(const TAdjustModule& adjust, TIDModule& crop);
