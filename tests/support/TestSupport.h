#pragma once
// Small helpers shared by the test programs.
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

namespace testsupport {

// Path of a file in the project's tests/fixtures folder.
QString fixturePath(const QString& name);

// Path of a file in the shared real-photograph fixtures (faces with annotated eyes).
QString facesFixturePath(const QString& name);

// Compares two images pixel by pixel; reports the largest channel difference and
// the first pixel that differs by more than the tolerance.
testing::AssertionResult imagesNear(const QImage& actual, const QImage& expected, int tolerance = 0);

} // namespace testsupport
