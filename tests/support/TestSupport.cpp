#include "support/TestSupport.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cmath>
#include <cstdlib>

namespace testsupport {

QString fixturePath(const QString& name)
{
    return QDir(QStringLiteral(VORLANE_FIXTURES_DIR)).filePath(name);
}

QString facesFixturePath(const QString& name)
{
    return QDir(QStringLiteral(VORLANE_SOURCE_DIR)).filePath(QStringLiteral("tests/fixtures/faces/") + name);
}

double FaceAnnotation::eyeDistance() const
{
    return std::hypot(rightEye.x() - leftEye.x(), rightEye.y() - leftEye.y());
}

std::vector<FaceAnnotation> faceAnnotations()
{
    QFile file(facesFixturePath(QStringLiteral("eyes.csv")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << "cannot open " << qPrintable(file.fileName());
        return {};
    }
    QTextStream in(&file);
    in.readLine(); // file,left_eye_x,left_eye_y,right_eye_x,right_eye_y,chin_x,chin_y
    std::vector<FaceAnnotation> rows;
    while (!in.atEnd()) {
        const QStringList cells = in.readLine().trimmed().split(QLatin1Char(','));
        if (cells.size() < 7) {
            continue;
        }
        auto at = [&](int i) { return cells[i].toDouble(); };
        rows.push_back({cells[0], QPointF(at(1), at(2)), QPointF(at(3), at(4)), QPointF(at(5), at(6))});
    }
    if (rows.empty()) {
        ADD_FAILURE() << "no annotations in " << qPrintable(file.fileName());
    }
    // Companion files: file,crown_x,crown_y and file,age,sex,origin.
    for (const char* name : {"crowns.csv", "people.csv"}) {
        QFile companion(facesFixturePath(QString::fromLatin1(name)));
        if (!companion.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream lines(&companion);
        lines.readLine();
        while (!lines.atEnd()) {
            const QStringList cells = lines.readLine().trimmed().split(QLatin1Char(','));
            for (FaceAnnotation& row : rows) {
                if (cells.size() < 3 || cells[0] != row.file)
                    continue;
                if (qstrcmp(name, "crowns.csv") == 0)
                    row.crown = QPointF(cells[1].toDouble(), cells[2].toDouble());
                else if (cells.size() >= 4) {
                    row.sex = cells[2];
                    row.origin = cells[3];
                }
            }
        }
    }
    return rows;
}

testing::AssertionResult imagesNear(const QImage& actual, const QImage& expected, int tolerance)
{
    if (actual.size() != expected.size())
        return testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height()
                                           << " differs from " << expected.width() << "x" << expected.height();
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage e = expected.convertToFormat(QImage::Format_ARGB32);
    int worst = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* pe = reinterpret_cast<const QRgb*>(e.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int d = std::max({std::abs(qRed(pa[x]) - qRed(pe[x])), std::abs(qGreen(pa[x]) - qGreen(pe[x])),
                                    std::abs(qBlue(pa[x]) - qBlue(pe[x])), std::abs(qAlpha(pa[x]) - qAlpha(pe[x]))});
            if (d > tolerance && first.x() < 0)
                first = QPoint(x, y);
            worst = std::max(worst, d);
        }
    }
    if (worst <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "largest difference " << worst << " (tolerance " << tolerance
                                       << "), first at (" << first.x() << ", " << first.y() << ")";
}

} // namespace testsupport
