#pragma once
// Pictures the benchmarks make at start from the test portraits, in a
// temporary folder removed when the program ends.
#include <QImage>
#include <QString>
#include <QTemporaryDir>

namespace benchsupport {

// The folder the made pictures are written to.
inline QTemporaryDir& PictureFolder()
{
    static QTemporaryDir temporary;
    return temporary;
}

// A 24-megapixel JPEG (6000 x 4000): a real portrait scaled up.
inline QString BigPortraitJpeg()
{
    static const QString path = [] {
        const QImage portrait(QStringLiteral(VORLANE_SOURCE_DIR "/tests/fixtures/faces/london_002.jpg"));
        const QImage big = portrait.scaled(6000, 4000, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
                               .copy(0, 1000, 6000, 4000);
        const QString file = PictureFolder().filePath(QStringLiteral("portrait-24mp.jpg"));
        big.save(file, "JPEG", 92);
        return file;
    }();
    return path;
}

} // namespace benchsupport
