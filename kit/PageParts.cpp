#include "kit/PageParts.h"

#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/SmartButton.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QStackedWidget>
#include <algorithm>

namespace {

constexpr int kCoverAlpha = 150;

// Paints a cover translucent black: a child widget's own background fill
// would be drawn opaque.
class CoverPainter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return QObject::eventFilter(watched, event);
        auto* cover = static_cast<QWidget*>(watched);
        QPainter painter(cover);
        painter.fillRect(cover->rect(), QColor(0, 0, 0, kCoverAlpha));
        return true;
    }
};

} // namespace

QWidget* Page(QStackedWidget* pages, const char* name)
{
    auto* page = new QWidget(pages);
    page->setObjectName(QLatin1String(name));
    pages->addWidget(page);
    return page;
}

void SizeByShownPage(QStackedWidget* pages)
{
    const auto follow = [pages](int shown) {
        for (int i = 0; i < pages->count(); ++i) {
            const auto policy = i == shown ? QSizePolicy::Preferred : QSizePolicy::Ignored;
            pages->widget(i)->setSizePolicy(policy, policy);
        }
    };
    QObject::connect(pages, &QStackedWidget::currentChanged, pages, follow);
    follow(pages->currentIndex());
}

QLabel* Label(const QString& text, QWidget* parent, int pixelSize, TKitFace face, TColor colour)
{
    return NewKitCaption(text, parent, KitFontPx(face, pixelSize), colour);
}

TButton* WizardButton(const QString& caption, QWidget* parent, QSize size, int pixelSize, const char* name)
{
    auto* button = new TButton(caption, parent);
    if (name)
        button->setObjectName(QLatin1String(name));
    button->setFixedSize(size);
    button->setFont(KitFontPx(TKitFace::kfSemibold, pixelSize));
    return button;
}

TSmartButton* StepButton(QWidget* parent, const QString& caption, int tag, const char* name, const QSize& size,
                         int fontPixels)
{
    auto* button = new TSmartButton(parent);
    button->setObjectName(QLatin1String(name));
    button->SetStyle(TButtonStyle::bsCheck);
    button->SetTag(tag);
    button->SetPictureIdle(KitFlatTile(size, 0x616161));
    button->SetPictureUp(KitFlatTile(size, 0x717171));
    button->SetPictureDown(KitFlatTile(size, 0x434343));
    button->SetPictureUpUsedDown(KitFlatTile(size, 0x434343));
    button->SetCaption(caption);
    button->LabelInner()->SetAlignment(Qt::AlignCenter);
    const TKitFont idle{KitFontPx(TKitFace::kfLight, fontPixels), TColorToQColor(0xCDCDCD)};
    const TKitFont down{KitFontPx(TKitFace::kfSemibold, fontPixels), Qt::white};
    button->SetLabelEnabledFont(idle);
    button->SetLabelUpFont({idle.Font, Qt::white});
    button->SetLabelDownFont(down);
    button->setFixedSize(size);
    return button;
}

TButton* SmallButton(const QString& caption, QWidget* parent, const char* name, int width)
{
    auto* button = new TButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // As wide as the caption needs in the user's language.
    button->setFixedSize(qMax(width, button->fontMetrics().horizontalAdvance(caption) + 12), 24);
    return button;
}

void StepSlider(QSlider* slider, int step)
{
    slider->setValue(std::clamp(slider->value() + step, slider->minimum(), slider->maximum()));
    slider->repaint();
}

void ShowCover(TOverlayForm* cover, QWidget* parent, const QRect& area, bool visible)
{
    if (cover->parentWidget() != parent) {
        cover->setParent(parent, Qt::Widget);
        cover->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        cover->setAutoFillBackground(false);
        cover->installEventFilter(new CoverPainter(cover));
    }
    cover->setGeometry(area);
    cover->setVisible(visible);
    if (visible)
        cover->raise();
}

WaitCursor::WaitCursor() : FShown(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
{
    if (FShown)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    if (FShown)
        QGuiApplication::restoreOverrideCursor();
}
