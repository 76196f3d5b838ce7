#pragma once
// Small helpers shared by the test programs.
#include <QImage>
#include <QString>
#include <QPointF>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace testsupport {

// Path of a file in the project's tests/fixtures folder.
QString fixturePath(const QString& name);

// Path of a file in the shared real-photograph fixtures (faces with annotated eyes).
QString facesFixturePath(const QString& name);

// One annotated photograph of the real-photograph fixtures (eyes.csv): the
// pupils (left = smaller x) and the tip of the chin, in the photo's pixels.
struct FaceAnnotation {
    QString file;
    QPointF leftEye, rightEye, chin;
    // From crowns.csv and people.csv where they list the photo.
    std::optional<QPointF> crown;
    QString sex, origin;
    double eyeDistance() const;
};

// Every row of the fixtures' eyes.csv, with the crown, sex and origin of the
// companion files; fails the calling test when eyes.csv cannot be read.
std::vector<FaceAnnotation> faceAnnotations();

// Compares two images pixel by pixel; reports the largest channel difference and
// the first pixel that differs by more than the tolerance.
testing::AssertionResult imagesNear(const QImage& actual, const QImage& expected, int tolerance = 0);

} // namespace testsupport
