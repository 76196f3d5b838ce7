// Draws the splash picture from its drawing (resources/app/splash.svg) into
// the ready pictures the program ships: splash.png at the drawing's size and
// splash@2x.png at twice that for screens scaled by two. Run it after changing
// the drawing and commit the two pictures. Not part of the product.
//
//   SplashPictures [FOLDER]         writes into FOLDER (resources/app by default)
//
// The rows are stored unfiltered: the flat drawing packs as small that way,
// and reading it at start then costs a third of what undoing libpng's
// adaptive row filters costs.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <png.h>
#include <vector>

namespace {

// Writes the picture's rows; false when libpng gives up.
bool writeRows(png_structp png, png_infop info, FILE* file, const QImage& rgb)
{
    if (setjmp(png_jmpbuf(png)) != 0)
        return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(rgb.width()), png_uint_32(rgb.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < rgb.height(); ++y)
        png_write_row(png, rgb.constScanLine(y));
    png_write_end(png, info);
    return true;
}

// RGB rows, every row unfiltered, at zlib's strongest compression.
bool writeUnfilteredPng(const QImage& picture, const QString& name)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    FILE* file = std::fopen(QFile::encodeName(name).constData(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool written = info && writeRows(png, info, file, rgb);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0 && written;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(VORLANE_SOURCE_DIR "/resources/app");
    QSvgRenderer drawing(QStringLiteral(VORLANE_SOURCE_DIR "/resources/app/splash.svg"));
    if (!drawing.isValid()) {
        std::fputs("SplashPictures: the drawing could not be read\n", stderr);
        return 1;
    }
    for (const int scale : {1, 2}) {
        QImage picture(drawing.defaultSize() * scale, QImage::Format_RGB32);
        picture.fill(QColor(0x6F, 0x6F, 0x6F));
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        drawing.render(&painter, QRectF(QPointF(0, 0), QSizeF(picture.size())));
        painter.end();
        const QString name = folder + (scale == 1 ? QStringLiteral("/splash.png") : QStringLiteral("/splash@2x.png"));
        if (!writeUnfilteredPng(picture, name)) {
            std::fprintf(stderr, "SplashPictures: %s could not be written\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
