// The one-pass grey shrink gives, to the bit, what OpenCV's grey conversion
// followed by its area resize gives: the face search must see the same
// picture whichever way it was made.
#include "platform/vision/GreyShrink.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>
#include <random>

namespace {

cv::Mat randomPicture(int width, int height, unsigned seed)
{
    cv::Mat picture(height, width, CV_8UC3);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> level(0, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width * 3; ++x)
            picture.ptr<uchar>(y)[x] = uchar(level(random));
    return picture;
}

// Every pixel the same grey level in both; the first difference is named.
void expectSame(const cv::Mat& ours, const cv::Mat& theirs)
{
    ASSERT_EQ(ours.size(), theirs.size());
    for (int y = 0; y < ours.rows; ++y)
        for (int x = 0; x < ours.cols; ++x)
            if (ours.at<uchar>(y, x) != theirs.at<uchar>(y, x)) {
                FAIL() << "pixel " << x << ", " << y << ": " << int(ours.at<uchar>(y, x)) << " instead of "
                       << int(theirs.at<uchar>(y, x));
            }
}

cv::Mat opencvGrey(const cv::Mat& rgb, const cv::Size& size)
{
    cv::Mat grey, shrunk;
    cv::cvtColor(rgb, grey, cv::COLOR_RGB2GRAY);
    cv::resize(grey, shrunk, size, 0, 0, cv::INTER_AREA);
    return shrunk;
}

cv::Mat ourGrey(const cv::Mat& rgb, const cv::Size& size)
{
    cv::Mat grey(size, CV_8UC1, cv::Scalar(7));
    platform::ShrinkToGrey(rgb.data, rgb.cols, rgb.rows, rgb.step, grey.data, size.width, size.height, grey.step);
    return grey;
}

} // namespace

// The face search's sizes: a camera photo at the work area's 3000 pixels and
// at other sizes, landscape and portrait, shrunk to 360 on the longer side;
// odd sizes and shrinks barely above 1 as well.
TEST(GreyShrink, MatchesOpenCvConversionAndAreaResize)
{
    struct Case {
        int width, height, greyWidth, greyHeight;
    };
    const Case cases[] = {{3000, 2000, 360, 240}, {2000, 3000, 240, 360}, {1350, 900, 360, 240},
                          {2999, 1999, 360, 240}, {1081, 721, 360, 240},  {400, 300, 360, 270},
                          {361, 241, 360, 240},   {997, 13, 101, 2},      {5, 977, 1, 100}};
    unsigned seed = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " to " << c.greyWidth << " x " << c.greyHeight);
        ASSERT_TRUE(platform::GreyShrinkApplies(c.width, c.height, c.greyWidth, c.greyHeight));
        const cv::Mat rgb = randomPicture(c.width, c.height, seed++);
        const cv::Size size(c.greyWidth, c.greyHeight);
        expectSame(ourGrey(rgb, size), opencvGrey(rgb, size));
    }
}

// A smooth picture (the sums land near halves far more often than on noise)
// and a picture whose rows lie apart in memory.
TEST(GreyShrink, MatchesOnSmoothPicturesAndPaddedRows)
{
    cv::Mat smooth(1997, 2995, CV_8UC3);
    for (int y = 0; y < smooth.rows; ++y)
        for (int x = 0; x < smooth.cols; ++x)
            smooth.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(x / 12), uchar(y / 8), uchar((x + y) / 20));
    expectSame(ourGrey(smooth, {360, 240}), opencvGrey(smooth, {360, 240}));

    const cv::Mat wide = randomPicture(1210, 800, 99);
    const cv::Mat padded = wide(cv::Rect(3, 0, 1200, 800));
    expectSame(ourGrey(padded, {360, 240}), opencvGrey(padded, {360, 240}));
}

// Every colour turns to the grey level OpenCV gives it: 4096 x 4096 pixels
// hold every colour once, shrunk by a hair on both sides so that nearly every
// pixel's level reaches the result on its own.
TEST(GreyShrink, GreyLevelsOfEveryColour)
{
    cv::Mat rgb(4096, 4096, CV_8UC3);
    for (int y = 0; y < rgb.rows; ++y)
        for (int x = 0; x < rgb.cols; ++x)
            rgb.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(x % 256), uchar(y % 256), uchar((x / 256) * 16 + y / 256));
    expectSame(ourGrey(rgb, {4095, 4095}), opencvGrey(rgb, {4095, 4095}));
}

// Whole factors on both sides are OpenCV's block average, left to it; a
// picture not smaller on a side is not shrunk.
TEST(GreyShrink, AppliesOnlyToShrinksByFractions)
{
    EXPECT_FALSE(platform::GreyShrinkApplies(1080, 720, 360, 240));
    EXPECT_FALSE(platform::GreyShrinkApplies(360, 240, 360, 240));
    EXPECT_FALSE(platform::GreyShrinkApplies(300, 200, 360, 240));
    EXPECT_FALSE(platform::GreyShrinkApplies(0, 200, 360, 240));
    EXPECT_TRUE(platform::GreyShrinkApplies(1080, 721, 360, 240));
    EXPECT_TRUE(platform::GreyShrinkApplies(3000, 2000, 360, 240));
}
