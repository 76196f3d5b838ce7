// Writes a picture file in the raw form the program shows without decoding
// (kit/RawPicture.h); run by the build.
//
//   MakeRawPicture <picture> <raw-file>
#include "kit/RawPicture.h"

#include <QImageReader>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: MakeRawPicture <picture> <raw-file>\n", stderr);
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    const QImage picture = reader.read();
    if (picture.isNull()) {
        std::fprintf(stderr, "MakeRawPicture: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(RawPictureBytes(picture)) < 0 || !out.commit()) {
        std::fprintf(stderr, "MakeRawPicture: %s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
