// Draws the splash picture from its drawing (resources/app/splash.svg) into
// the ready pictures the program ships: splash.png at the drawing's size and
// splash@2x.png at twice that for screens scaled by two. Run it after changing
// the drawing and commit the two pictures. Not part of the product.
//
//   SplashPictures [FOLDER]         writes into FOLDER (resources/app by default)
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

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
        if (!picture.save(name, "PNG", 0)) {
            std::fprintf(stderr, "SplashPictures: %s could not be written\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
