#include "support/TestSupport.h"

#include <QColor>
#include <QDir>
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
