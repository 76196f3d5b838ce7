#pragma once
// Turns of pictures worked out the way OpenCV's warpAffine works them out, for
// the image operations that make only some pixels of a turned picture and
// must give those pixels exactly as a turn of the whole gives them.
#include <QImage>
#include <QPointF>
#include <opencv2/core.hpp>
#include <vector>

namespace platform {

// An OpenCV view of a QImage's pixels (no copy).
cv::Mat MatOf(QImage& image, int type);
cv::Mat MatOf(const QImage& image, int type);

bool IsWholeNumber(double value);

// The affine map from source pixel indices to target pixel indices for a turn
// by angle degrees (positive counter-clockwise on screen) about centre
// (continuous coordinates) with the source origin at offset.
cv::Mat TurnMatrix(double angle, const QPointF& centre, const QPointF& offset);

// The fixed-point source positions that warpAffine works out for the target
// pixels at the given columns and rows (whole-target coordinates): per pixel
// the source pixel (CV_16SC2) and, unless nearest, the 1/32 pixel fraction
// index (CV_16UC1).
void SourceMapOfTurn(const cv::Mat& forward, const std::vector<int>& columns, const std::vector<int>& rows,
                     bool nearest, cv::Mat& sourceAt, cv::Mat& weightsAt);

// Writes, at the target pixel (rows[y] - origin.y, columns[x] - origin.x) for
// each row and column, source turned by the forward map, bicubic: where the
// source position lies inside the source, the very pixel a remap with
// SourceMapOfTurn's maps gives (BORDER_TRANSPARENT); where the turn leaves the
// pixel uncovered, the source's nearest edge pixels, bicubic over replicated
// edges (BORDER_REPLICATE). Worked out a row at a time without maps of the
// whole; every target pixel must lie inside target (CV_8UC3, already made).
void TurnBicubicFilled(const cv::Mat& source, const cv::Mat& forward, const std::vector<int>& columns,
                       const std::vector<int>& rows, cv::Mat& target, const cv::Point& origin);

// first, first + 1, ..., count numbers.
std::vector<int> RunOf(int first, int count);

} // namespace platform
