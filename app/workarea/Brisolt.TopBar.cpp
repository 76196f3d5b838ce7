#include "app/workarea/Brisolt.TopBar.h"

#include "kit/Brisolt.Common.h"
#include "kit/ErrorBoundary.h"
#include "kit/KitShared.h"
#include "kit/SmartButton.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

constexpr TColor kTopBar = 0x515151;
constexpr int kTopBarHeight = 40;
// The caption's pixel size at rest, white; hovered or pressed the caption is
// black in the buttons' standard caption size.
constexpr int kRestingPixels = 18;
constexpr int kActivePixels = 16;

TSmartButton* TopButton(QWidget* parent, int width, const char* name)
{
    auto* button = new TSmartButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(width, kTopBarHeight);
    button->LabelInner()->setAlignment(Qt::AlignCenter);
    button->SetLabelEnabledFont({KitFontPx(TKitFace::kfLight, kRestingPixels), Qt::white});
    return button;
}

TSmartButton* TopTextButton(QWidget* parent, const QString& caption, int width, const char* name)
{
    TSmartButton* button = TopButton(parent, width, name);
    button->SetCaption(caption);
    return button;
}

// Draws a symbol of the given em size centred in rect.
using TopSymbol = void (*)(QPainter&, const QRectF& rect, qreal em, const QColor& colour);

// Three bars, as the "menu" sign is drawn in common sans fonts.
void DrawMenuSymbol(QPainter& painter, const QRectF& rect, qreal em, const QColor& colour)
{
    const qreal width = 0.73 * em;
    const qreal thickness = 0.098 * em;
    const qreal pitch = 0.3155 * em;
    for (int bar = -1; bar <= 1; ++bar) {
        const QPointF middle = rect.center() + QPointF(0, bar * pitch);
        painter.fillRect(QRectF(middle.x() - width / 2, middle.y() - thickness / 2, width, thickness), colour);
    }
}

// A diagonal cross, as the "close" sign is drawn in common sans fonts.
void DrawCloseSymbol(QPainter& painter, const QRectF& rect, qreal em, const QColor& colour)
{
    const qreal reach = 0.22 * em;
    painter.setPen(QPen(colour, 0.085 * em, Qt::SolidLine, Qt::FlatCap));
    // Level with the middle of the caption's small letters, as the minimise
    // button's dash is.
    const QPointF c = rect.center() + QPointF(0, 0.09 * em);
    painter.drawLine(c + QPointF(-reach, -reach), c + QPointF(reach, reach));
    painter.drawLine(c + QPointF(reach, -reach), c + QPointF(-reach, reach));
}

QPixmap SymbolTile(const QSize& size, TopSymbol symbol, qreal em, const QColor& colour)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap tile(size * ratio);
    tile.setDevicePixelRatio(ratio);
    tile.fill(TColorToQColor(kTopBar));
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    symbol(painter, QRectF(QPointF(0, 0), QSizeF(size)), em, colour);
    return tile;
}

// A button whose caption is a symbol that the sans fonts lack. The caption
// still names the button, but the symbol is drawn, in the colour and size the
// caption would have in each state, so that no other font is looked up for it.
TSmartButton* TopSymbolButton(QWidget* parent, const QString& caption, TopSymbol symbol, int width, const char* name)
{
    TSmartButton* button = TopTextButton(parent, caption, width, name);
    button->LabelInner()->hide();
    const QSize size(width, kTopBarHeight);
    const QPixmap active = SymbolTile(size, symbol, kActivePixels, Qt::black);
    button->SetPictureIdle(SymbolTile(size, symbol, kRestingPixels, Qt::white));
    button->SetPictureUp(active);
    button->SetPictureDown(active);
    button->SetPictureUpUsedDown(active);
    button->SetPictureDisabled(active);
    return button;
}

} // namespace

TTopBar::TTopBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TopPanel"));
    setFixedHeight(kTopBarHeight);
    SetKitBackground(this, kTopBar);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    FMenuBtn = TopSymbolButton(this, QStringLiteral("\u2630"), DrawMenuSymbol, 52, "MenuBtn");
    FMenuBtn->SetStyle(TButtonStyle::bsCheck);
    OrderIdCaption = new QLabel(tr("ORDER ID:"), this);
    OrderIdCaption->hide();
    OrderIdLabel = new QLabel(this);
    CustomerNameLabel = new QLabel(this);
    OrderIdCaption->setObjectName(QStringLiteral("OrderIdCaption"));
    OrderIdLabel->setObjectName(QStringLiteral("OrderIdLabel"));
    CustomerNameLabel->setObjectName(QStringLiteral("CustomerNameLabel"));
    for (QLabel* label : {OrderIdCaption, OrderIdLabel, CustomerNameLabel}) {
        label->setStyleSheet(QStringLiteral("color: white"));
        // The size of the work area's other small captions: one font fewer to set up at start.
        label->setFont(KitFontPx(TKitFace::kfRegular, 13));
    }
    FMinimizeBtn = TopTextButton(this, QStringLiteral("\u2013"), 41, "MinimizeBtn");
    XBtn = TopSymbolButton(this, QStringLiteral("\u2715"), DrawCloseSymbol, 41, "XBtn");
    XBtn->OnClick = [this](QObject*) {
        RunGuarded([this] {
            if (OnExitClick)
                OnExitClick();
        });
    };

    row->addWidget(FMenuBtn);
    row->addSpacing(12);
    row->addWidget(OrderIdCaption);
    row->addWidget(OrderIdLabel);
    row->addSpacing(24);
    row->addWidget(CustomerNameLabel);
    row->addStretch(1);
    row->addWidget(FMinimizeBtn);
    row->addWidget(XBtn);
}
