#include "kit/Corvadine.Interceptors.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEnterEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStyledItemDelegate>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

// A font's size in points, also for fonts given in pixels (96 pixels per inch).
int fontSizeInPoints(const QFont& font)
{
    if (font.pointSize() > 0)
        return font.pointSize();
    return int(std::lround(font.pixelSize() * 72.0 / 96.0));
}

// Distance of a focus mark from the control's edges.
constexpr int kFocusInset = 3;
// How strongly a disabled combo box still shows its arrow.
constexpr double kDisabledGlyphOpacity = 0.4;

} // namespace

// ---------------------------------------------------------------------------
// TButton

TButton::TButton(QWidget* parent) : TButton(QString(), parent) {}

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setFont(KitFontPt(TKitFace::kfRegular, 9));
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
}

QSize TButton::minimumSizeHint() const
{
    int widestWord = 0;
    for (const QString& word : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widestWord = std::max(widestWord, fontMetrics().horizontalAdvance(word));
    return {std::min(widestWord + 12, sizeHint().width()), QPushButton::minimumSizeHint().height()};
}

void TButton::SetDefaultColor(TColor value)
{
    if (value == FDefaultColor)
        return;
    FDefaultColor = value;
    FBackColor = value;
    update();
}

void TButton::SetDefaultTextColor(TColor value)
{
    if (value == FDefaultTextColor)
        return;
    FDefaultTextColor = value;
    FFontColor = value;
    update();
}

void TButton::SetDownColor(TColor value)
{
    if (value == FDownColor)
        return;
    FDownColor = value;
    update();
}

void TButton::SetDownTextColor(TColor value)
{
    if (value == FDownTextColor)
        return;
    FDownTextColor = value;
    update();
}

void TButton::enterEvent(QEnterEvent* event)
{
    // A disabled control takes no pointer input, so it does not light up either.
    if (isEnabled()) {
        FBackColor = FHoverColor;
        FFontColor = FHoverTextColor;
        update();
    }
    QPushButton::enterEvent(event);
}

void TButton::leaveEvent(QEvent* event)
{
    FBackColor = FDefaultColor;
    FFontColor = FDefaultTextColor;
    update();
    QPushButton::leaveEvent(event);
}

void TButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor fill = TColorToQColor(isDown() ? FDownColor : FBackColor);
    painter.fillRect(rect(), fill);
    painter.setFont(font());
    paintCaption(painter, fill);
}

void TButton::paintCaption(QPainter& painter, const QColor& fill)
{
    // A caption longer than the button breaks at its spaces rather than
    // being cut at the edges.
    const bool fits = fontMetrics().horizontalAdvance(text()) <= rect().width();
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | (fits ? Qt::TextSingleLine : Qt::TextWordWrap);
    if (!isEnabled()) {
        DrawKitDisabledText(painter, rect(), flags, text(), fill);
        return;
    }
    const QColor caption = TColorToQColor(isDown() ? FDownTextColor : FFontColor);
    painter.setPen(caption);
    painter.drawText(rect(), flags, text());
    if (hasFocus())
        DrawKitFocusMark(painter, rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset), caption);
}

// ---------------------------------------------------------------------------
// TComboBox

// Draws the items of the open list in the combo box's list colours.
class TComboBoxItemDelegate : public QStyledItemDelegate {
public:
    explicit TComboBoxItemDelegate(TComboBox* combo) : QStyledItemDelegate(combo), m_combo(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool highlighted = option.state & QStyle::State_Selected;
        const QColor fill = TColorToQColor(highlighted ? m_combo->FDDhlColor : m_combo->FDDbkColor);
        const QColor text = TColorToQColor(highlighted ? m_combo->FFontDDColor : m_combo->FFontDDColorUP);
        const QRect area = option.rect.adjusted(-2, 0, 2, 0);
        painter->save();
        painter->fillRect(area, fill);
        painter->setFont(m_combo->font());
        painter->setPen(text);
        const int top = option.rect.height() / 2 - fontSizeInPoints(m_combo->font()) + 1;
        const QRect textRect(option.rect.left() + m_combo->FTextOffsetX, option.rect.top() + top,
                             option.rect.width() - m_combo->FTextOffsetX, option.rect.height() - top);
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(TColorToQColor(m_combo->FFontDDColorUP), 1, Qt::DotLine));
            painter->drawRect(area.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(qMax(size.height(), m_combo->height()));
        return size;
    }

private:
    TComboBox* m_combo;
};

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent)
{
    setFont(KitFontPt(TKitFace::kfRegular, 9));
    setAttribute(Qt::WA_Hover);
    FButtonWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
    FTextOffsetY = height() / 2 - fontSizeInPoints(font());
    setItemDelegate(new TComboBoxItemDelegate(this));
    setMaxVisibleItems(8);
    setFocusPolicy(Qt::StrongFocus);
}

QString TComboBox::ShortenedText(const QString& text, int maxCharVisible)
{
    if (maxCharVisible <= 0 || text.size() <= maxCharVisible)
        return text;
    return text.left(maxCharVisible - 1) + QChar(0x2026);
}

void TComboBox::SetImageList(const QList<QPixmap>& images)
{
    FImageList = images;
    FExpandGlyph = images.value(0);
    FExpandGlyphOver = images.value(1);
    FCollapseGlyph = images.value(2);
    placeGlyph();
    update();
}

void TComboBox::placeGlyph()
{
    const QSize glyph = FExpandGlyph.deviceIndependentSize().toSize();
    FOffsetX = width() - FButtonWidth - glyph.width();
    FOffsetY = height() - glyph.height();
}

void TComboBox::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    placeGlyph();
}

void TComboBox::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

const QPixmap& TComboBox::currentGlyph() const
{
    if (FOver)
        return FExpandGlyphOver;
    if (FDroppedDown)
        return FCollapseGlyph;
    return FExpandGlyph;
}

void TComboBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool enabled = isEnabled();
    const bool raised = enabled && (FOver || FDroppedDown);
    const QColor liveFill = TColorToQColor(raised ? FCBColorUp : FCBColor);
    const TKitDisabledLook disabledLook = KitDisabledLook(liveFill);
    const QColor fill = enabled ? liveFill : disabledLook.Fill;
    painter.fillRect(rect(), fill);
    const QPixmap& glyph = currentGlyph();
    // A disabled box shows its arrow faded, its text engraved.
    painter.setOpacity(enabled ? 1.0 : kDisabledGlyphOpacity);
    painter.drawPixmap(FOffsetX, FOffsetY, glyph);
    painter.setOpacity(1.0);

    FTextOffsetY = height() / 2 - fontSizeInPoints(font()) + 1;
    painter.setFont(font());
    const QColor textColor = TColorToQColor(raised ? FFontColorUp : FFontColor);
    const QString text = currentIndex() >= 0 ? ShortenedText(currentText(), FMaxCharVisible) : QString();
    const QRect textArea(FTextOffsetX, FTextOffsetY, width() - FTextOffsetX, height() - FTextOffsetY);
    constexpr int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    if (enabled) {
        painter.setPen(textColor);
        painter.drawText(textArea, flags, text);
    } else {
        painter.setPen(disabledLook.Text);
        painter.drawText(textArea, flags, text);
    }
    // The glyph again, over the end of a long text.
    painter.setOpacity(enabled ? 1.0 : kDisabledGlyphOpacity);
    painter.drawPixmap(FOffsetX, FOffsetY, glyph);
    painter.setOpacity(1.0);
    if (enabled && hasFocus())
        DrawKitFocusMark(painter, rect().adjusted(2, 2, -2, -2), textColor);
}

void TComboBox::enterEvent(QEnterEvent* event)
{
    FOver = isEnabled();
    update();
    QComboBox::enterEvent(event);
}

void TComboBox::leaveEvent(QEvent* event)
{
    FOver = false;
    update();
    QComboBox::leaveEvent(event);
}

void TComboBox::showPopup()
{
    FDroppedDown = true;
    FOver = true;
    if (QAbstractItemView* list = view()) {
        // The list and the frame around it in the list's background colour.
        for (QWidget* widget : {static_cast<QWidget*>(list), list->parentWidget()}) {
            if (!widget)
                continue;
            QPalette palette = widget->palette();
            palette.setColor(QPalette::Base, TColorToQColor(FDDbkColor));
            palette.setColor(QPalette::Window, TColorToQColor(FDDbkColor));
            widget->setPalette(palette);
        }
        // The items take the box's height; laid out before the list measures
        // them, it is tall enough for all of them at the first opening too.
        list->doItemsLayout();
    }
    QComboBox::showPopup();
    update();
}

void TComboBox::hidePopup()
{
    QComboBox::hidePopup();
    FDroppedDown = false;
    FOver = underMouse();
    update();
}

// ---------------------------------------------------------------------------
// TTrackBar

TTrackBar::TTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setTickPosition(QSlider::NoTicks);
    setFocusPolicy(Qt::StrongFocus);
}

void TTrackBar::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
        QSlider::wheelEvent(event);
    else
        event->ignore();
}

QRect TTrackBar::ThumbRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

void TTrackBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Each band runs from its left edge up to, not including, its right edge.
    const QRect thumb = ThumbRect();
    const int top = OffsetTop;
    const int bandHeight = height() - top;
    // A disabled slider keeps its layout but loses its colours.
    const auto shown = [this](TColor color) {
        const QColor qcolor = TColorToQColor(color);
        return isEnabled() ? qcolor : KitDisabledColor(qcolor);
    };
    painter.fillRect(QRect(Offset, top, width() - 2 * Offset, bandHeight), shown(BackgroundColor));
    painter.fillRect(QRect(Offset, top, thumb.left() - Offset, bandHeight), shown(ProgressionColor));
    const QRect thumbBand(thumb.left(), top, thumb.width(), bandHeight);
    painter.fillRect(thumbBand, shown(ThumbColor));
    if (isEnabled() && hasFocus())
        DrawKitFocusMark(painter, thumbBand.intersected(rect()).adjusted(2, 2, -2, -2),
                         TColorToQColor(BackgroundColor));
}

void TTrackBar::sliderChange(SliderChange change)
{
    if (change != SliderValueChange) {
        QSlider::sliderChange(change);
        return;
    }
    // A value change that leaves the thumb where it was needs no repaint.
    const int thumbLeft = ThumbRect().left();
    if (thumbLeft != FOlderTumbLeftPos) {
        FOlderTumbLeftPos = thumbLeft;
        update();
    }
}

// ---------------------------------------------------------------------------
// TSplitter

namespace {

class TSplitterHandle : public QSplitterHandle {
public:
    TSplitterHandle(Qt::Orientation orientation, TSplitter* splitter)
        : QSplitterHandle(orientation, splitter), m_splitter(splitter)
    {
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), TColorToQColor(m_splitter->Color()));
    }
    void enterEvent(QEnterEvent* event) override
    {
        update();
        QSplitterHandle::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override
    {
        update();
        QSplitterHandle::leaveEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent*) override { RaiseEvent(m_splitter->OnDblClick, m_splitter); }

private:
    TSplitter* m_splitter;
};

} // namespace

TSplitter::TSplitter(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent) {}

void TSplitter::SetColor(TColor value)
{
    FColor = value;
    for (int i = 0; i < count(); ++i)
        handle(i)->update();
}

QSplitterHandle* TSplitter::createHandle()
{
    return new TSplitterHandle(orientation(), this);
}
