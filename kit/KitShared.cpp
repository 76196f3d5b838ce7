#include "kit/KitShared.h"

#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* kStandInFamily = "Open Sans";
// Property of a top-level widget holding its modal result.
constexpr const char* kModalResultProperty = "ModalResult";

QFont kitFace(TKitFace face)
{
    QFont font(QString::fromLatin1(kStandInFamily));
    switch (face) {
    case TKitFace::kfRegular:
        font.setWeight(QFont::Normal);
        break;
    case TKitFace::kfLight:
        font.setWeight(QFont::Light);
        break;
    case TKitFace::kfSemilight:
        // Open Sans has no semilight cut; the light one is the nearer.
        font.setWeight(QFont::Light);
        break;
    case TKitFace::kfSemibold:
        font.setWeight(QFont::DemiBold);
        break;
    }
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void closeModalFormWhenResultSet(QDialog* dialog)
{
    QMetaObject::invokeMethod(
        dialog,
        [dialog] {
            const TModalResult result = FormModalResult(dialog);
            if (result != mrNone && dialog->isVisible() && dialog->isModal())
                dialog->done(result);
        },
        Qt::QueuedConnection);
}

} // namespace

QFont KitFontPx(TKitFace face, int pixelSize)
{
    QFont font = kitFace(face);
    font.setPixelSize(qMax(1, pixelSize));
    return font;
}

QFont KitFontPt(TKitFace face, int pointSize)
{
    QFont font = kitFace(face);
    font.setPointSize(qMax(1, pointSize));
    return font;
}

QFont KitFormFont()
{
    QFont font = kitFace(TKitFace::kfRegular);
    const QFont standard = QGuiApplication::font();
    if (standard.pixelSize() > 0)
        font.setPixelSize(standard.pixelSize());
    else
        font.setPointSizeF(standard.pointSizeF());
    return font;
}

void UseKitFormFontByDefault()
{
    QGuiApplication::setFont(KitFormFont());
}

TModalResult FormModalResult(const QWidget* widget)
{
    if (!widget)
        return mrNone;
    return widget->window()->property(kModalResultProperty).toInt();
}

void SetFormModalResult(QWidget* widget, TModalResult result)
{
    if (!widget)
        return;
    QWidget* form = widget->window();
    form->setProperty(kModalResultProperty, result);
    if (auto* dialog = qobject_cast<QDialog*>(form))
        closeModalFormWhenResultSet(dialog);
}

QPixmap KitPicture(const QString& name, const QSize& size)
{
    if (size.isEmpty())
        return {};
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    // Many buttons share a picture: each is drawn once per size and scale,
    // and let go of with the application.
    static QHash<QString, QPixmap> drawn;
    static const bool clearedAtEnd = [] {
        qAddPostRoutine([] { drawn.clear(); });
        return true;
    }();
    Q_UNUSED(clearedAtEnd);
    const QString key = QStringLiteral("%1|%2x%3|%4").arg(name).arg(size.width()).arg(size.height()).arg(ratio);
    const auto found = drawn.constFind(key);
    if (found != drawn.constEnd())
        return *found;
    const QString path = QStringLiteral(":/kit/%1.svg").arg(name);
    if (!QFile::exists(path))
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    drawn.insert(key, pixmap);
    return pixmap;
}

void DrawKitFocusMark(QPainter& painter, const QRect& area, const QColor& color)
{
    painter.save();
    QPen pen(color, 1, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({1, 1});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.restore();
}

QColor KitDisabledLight(const QColor& fill)
{
    return fill.lighter(118);
}

QColor KitDisabledDark(const QColor& fill)
{
    return fill.darker(140);
}

void DrawKitDisabledText(QPainter& painter, const QRect& area, int flags, const QString& text, const QColor& fill)
{
    painter.save();
    painter.setPen(KitDisabledLight(fill));
    painter.drawText(area.translated(1, 1), flags, text);
    painter.setPen(KitDisabledDark(fill));
    painter.drawText(area, flags, text);
    painter.restore();
}

QColor KitDisabledColor(const QColor& color)
{
    const int grey = qGray(color.rgb());
    return QColor(grey, grey, grey);
}

TKitDisabledLook KitDisabledLook(const QColor& fill)
{
    // Greys from 180 to 230 keep the box's own lightness in a narrow band in
    // which grey 60 text stays above 4.5 : 1.
    const int grey = 180 + qGray(fill.rgb()) * 50 / 255;
    return {QColor(grey, grey, grey), QColor(60, 60, 60)};
}

void SetKitBackground(QWidget* widget, TColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, TColorToQColor(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetKitTextColor(QWidget* widget, TColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, TColorToQColor(colour));
    widget->setPalette(palette);
}

QLabel* NewKitCaption(const QString& text, QWidget* parent, const QFont& font, TColor colour)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    SetKitTextColor(label, colour);
    return label;
}

QPixmap KitFlatTile(const QSize& size, TColor colour)
{
    QPixmap picture(size);
    picture.fill(TColorToQColor(colour));
    return picture;
}
