#include "app/workarea/Brisolt.SourcesParts.h"

#include "kit/Brisolt.Common.h"
#include "kit/SmartButton.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

// How much of a disabled white caption still shows over its bar.
constexpr int kFadedCaptionAlpha = 150;

} // namespace

void FillBackground(QWidget* widget, TColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, TColorToQColor(colour));
    palette.setColor(QPalette::Base, TColorToQColor(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QWidget* ColourBar(QWidget* parent, TColor colour, int height)
{
    auto* bar = new QWidget(parent);
    bar->setFixedHeight(height);
    FillBackground(bar, colour);
    return bar;
}

QPixmap TilePicture(const QSize& size, TColor back, TColor fore, const GlyphPainter& glyph)
{
    QPixmap picture(size);
    picture.fill(TColorToQColor(back));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    glyph(painter, QRectF(QPointF(0, 0), QSizeF(size)), TColorToQColor(fore));
    return picture;
}

void SetTilePictures(TSmartButton* button, const QSize& size, TColor idle, TColor hover, TColor down,
                     TColor foreIdle, TColor foreDown, const GlyphPainter& glyph)
{
    button->SetPictureIdle(TilePicture(size, idle, foreIdle, glyph));
    button->SetPictureUp(TilePicture(size, hover, foreIdle, glyph));
    button->SetPictureDown(TilePicture(size, down, foreDown, glyph));
    button->SetPictureUpUsedDown(TilePicture(size, down, foreDown, glyph));
    // Disabled: the resting tile with a faded glyph, under its faded caption.
    button->SetPictureDisabled(TilePicture(size, idle, kFadedGlyph, glyph));
}

TSmartButton* PanelCheckButton(QWidget* parent, const QString& caption)
{
    auto* button = new TSmartButton(parent);
    button->SetStyle(TButtonStyle::bsCheck);
    button->SetPictureIdle(KitPicture(QStringLiteral("check-idle"), QSize(22, 30)));
    button->SetPictureUp(KitPicture(QStringLiteral("check-up"), QSize(22, 30)));
    button->SetPictureDown(KitPicture(QStringLiteral("check-down"), QSize(22, 30)));
    button->SetPictureUpUsedDown(KitPicture(QStringLiteral("check-up-down"), QSize(22, 30)));
    button->SetCaption(caption);
    // The caption's line (about 18 pixels) level with the box in the middle of the 30-pixel picture.
    button->SetPadding({28, 6, 0, 0});
    const TKitFont font{KitFontPx(TKitFace::kfRegular, 13), Qt::white};
    // Disabled: the same face, faded into the bar.
    button->SetLabelDisabledFont({font.Font, QColor(255, 255, 255, kFadedCaptionAlpha)});
    button->SetLabelEnabledFont(font);
    button->SetLabelUpFont(font);
    button->SetLabelDownFont(font);
    button->SetAutoSize(true);
    button->SetAutoSizeMode(TAutoSizeMode::amLabel);
    // The caption sizes the button, but never below the picture's height,
    // which would cut the box off.
    button->setMinimumHeight(30);
    return button;
}
