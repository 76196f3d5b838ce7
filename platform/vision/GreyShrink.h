#pragma once
// The grey picture the face search looks at, made in one pass over the RGB
// rows: a few rows at a time turned grey and at once added into the shrunk
// rows, so that no full-size grey picture is written and read back. The result is that of
// OpenCV's RGB-to-grey conversion followed by its area resize, to the bit:
// the same fixed-point grey levels, the same weights and the same order of
// floating-point sums.
#include <cstddef>

namespace platform {

// Whether the fused shrink applies to these sizes: the grey picture is
// smaller on both sides and not by whole factors on both (OpenCV averages
// whole blocks another way; that case is left to it).
[[nodiscard]] bool GreyShrinkApplies(int width, int height, int greyWidth, int greyHeight);

// Writes the greyWidth x greyHeight grey picture of the width x height RGB
// picture (3 bytes a pixel, rows `stride` bytes apart) to grey (rows
// greyStride bytes apart). Only for sizes GreyShrinkApplies to.
void ShrinkToGrey(const unsigned char* rgb, int width, int height, std::size_t stride, unsigned char* grey,
                  int greyWidth, int greyHeight, std::size_t greyStride);

} // namespace platform
