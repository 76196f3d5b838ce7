#include "kit/Corvadine.Interceptors.FlipPanel.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kStatusIconSize = 16;
constexpr int kBadgeSize = 27;
// Distance of the first counter badge's left edge from the panel's right edge.
constexpr int kBadgeRightOffset = 90;

bool isExpandedState(TPanelState state)
{
    return state == TPanelState::psExpanded || state == TPanelState::psExpandedUp;
}

} // namespace

TNxFlipPanel::TNxFlipPanel(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    FHeaderFont = {KitFontPt(TKitFace::kfRegular, 9), QColor(0x33, 0x33, 0x33)};
    FSubCaptionFont = {KitFontPt(TKitFace::kfRegular, 11), TColorToQColor(0x988536)};
    setContentsMargins(0, FHeaderHeight, 0, 0);
}

void TNxFlipPanel::SetCaption(const QString& value)
{
    FCaption = value;
    update();
}

void TNxFlipPanel::SetCollapsedCaption(const QString& value)
{
    FCollapsedCaption = value;
    update();
}

void TNxFlipPanel::SetHeaderHeight(int value)
{
    FHeaderHeight = qMax(0, value);
    setContentsMargins(0, FHeaderHeight, 0, 0);
    if (!FExpanded)
        setFixedHeight(FHeaderHeight);
    update();
}

void TNxFlipPanel::SetHeaderFont(const TKitFont& value)
{
    FHeaderFont = value;
    update();
}

void TNxFlipPanel::SetIndent(int value)
{
    FIndent = value;
    update();
}

void TNxFlipPanel::SetColor(TColor value)
{
    FColor = value;
    update();
}

void TNxFlipPanel::SetHeaderColor(TColor value)
{
    FHeaderColor = value;
    update();
}

void TNxFlipPanel::SetShowButtons(bool value)
{
    FShowButtons = value;
    update();
}

void TNxFlipPanel::SetTransparentButtons(bool value)
{
    FTransparentButtons = value;
    update();
}

void TNxFlipPanel::SetThemesActive(bool value)
{
    FThemesActive = value;
    update();
}

void TNxFlipPanel::SetExpandGlyph(const QPixmap& value)
{
    FExpandGlyph = value;
    update();
}

void TNxFlipPanel::SetCollapseGlyph(const QPixmap& value)
{
    FCollapseGlyph = value;
    update();
}

void TNxFlipPanel::SetExpandGlyphOver(const QPixmap& value)
{
    FExpandGlyphOver = value;
    update();
}

void TNxFlipPanel::SetCollapseGlyphOver(const QPixmap& value)
{
    FCollapseGlyphOver = value;
    update();
}

void TNxFlipPanel::SetImageList(const QList<QPixmap>& images)
{
    FImageList = images;
    FExpandGlyph = images.value(0);
    FExpandGlyphOver = images.value(1);
    FCollapseGlyph = images.value(2);
    FCollapseGlyphOver = images.value(3);
    update();
}

void TNxFlipPanel::SetSubCaption(const QString& value)
{
    FSubCaption = value;
    update();
}

void TNxFlipPanel::SetJobsIconPadding(int value)
{
    FJobsIconPadding = value;
    update();
}

void TNxFlipPanel::UpdateResume(int UnassCnt, int QueuedCnt, int PrintingCnt, int PrintedCnt)
{
    FJobsToAllocate = UnassCnt;
    FJobsPartiallyAllocated = QueuedCnt;
    FJobsFullyAllocated = PrintingCnt;
    FJobsPrinted = PrintedCnt;
    if (FJobsToAllocate > 0)
        FGlobalStatus = TGlobalStatus::gsUnassigned;
    else if (FJobsPartiallyAllocated > 0)
        FGlobalStatus = TGlobalStatus::gsQueued;
    else if (FJobsFullyAllocated > 0)
        FGlobalStatus = TGlobalStatus::gsPrinting;
    else if (FJobsPrinted > 0)
        FGlobalStatus = TGlobalStatus::gsPrinted;
    update();
}

// ---------------------------------------------------------------------------
// Expanded state and the picture states

void TNxFlipPanel::applyHeight()
{
    if (!FExpanded) {
        FExpandedHeight = height();
        setFixedHeight(FHeaderHeight);
        return;
    }
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    resize(width(), qMax(FExpandedHeight, FHeaderHeight));
}

void TNxFlipPanel::SetExpanded(bool value)
{
    // The picture follows a change made from code, so that a panel made
    // collapsed shows the expand picture from its first paint on.
    const TPanelState plain = value ? TPanelState::psExpanded : TPanelState::psCollapsed;
    FPanelNewerState = plain;
    FPanelOlderState = plain;
    if (value != FExpanded) {
        FExpanded = value;
        applyHeight();
    }
    update();
}

bool TNxFlipPanel::expandedSide() const
{
    return isExpandedState(FPanelOlderState);
}

void TNxFlipPanel::commitButtonState()
{
    if (FPanelNewerState != TPanelState::psFirst)
        FPanelOlderState = FPanelNewerState;
}

void TNxFlipPanel::redrawButton(TPanelState next)
{
    FPanelNewerState = next;
    // Every redraw request is painted, so the state counts as drawn now.
    commitButtonState();
    update(ButtonBox().adjusted(-2, -2, 2, 2));
}

void TNxFlipPanel::Flip()
{
    const TPanelState next = expandedSide() ? TPanelState::psCollapsed : TPanelState::psExpanded;
    FExpanded = !FExpanded;
    applyHeight();
    redrawButton(next);
    update();
}

QRect TNxFlipPanel::ButtonBox() const
{
    const QSize glyph = FExpandGlyph.deviceIndependentSize().toSize();
    return {width() - glyph.width(), FHeaderHeight / 2 - glyph.height() / 2 - 1, glyph.width(), glyph.height()};
}

QPoint TNxFlipPanel::plusButtonOrigin() const
{
    const QSize glyph = FExpandGlyph.deviceIndependentSize().toSize();
    return {width() - glyph.width() - 4, FHeaderHeight / 2 - glyph.height() / 2 - 1};
}

// ---------------------------------------------------------------------------
// Pointer

void TNxFlipPanel::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    const bool overButton = FShowButtons && ButtonBox().contains(event->position().toPoint());
    if (expandedSide())
        redrawButton(overButton ? TPanelState::psExpandedUp : TPanelState::psExpanded);
    else
        redrawButton(overButton ? TPanelState::psCollapsedUp : TPanelState::psCollapsed);
}

void TNxFlipPanel::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    redrawButton(expandedSide() ? TPanelState::psExpanded : TPanelState::psCollapsed);
}

void TNxFlipPanel::mouseReleaseEvent(QMouseEvent* event)
{
    TPanelState next = FPanelNewerState;
    if (event->button() == Qt::LeftButton) {
        const bool overButton = FShowButtons && ButtonBox().contains(event->position().toPoint());
        if (FFlipKind == TFlipKind::fkButton && overButton) {
            next = expandedSide() ? TPanelState::psCollapsedUp : TPanelState::psExpandedUp;
            FExpanded = !FExpanded;
            applyHeight();
        } else if (FFlipKind == TFlipKind::fkHeaderAndButton) {
            next = expandedSide() ? TPanelState::psCollapsed : TPanelState::psExpanded;
            FExpanded = !FExpanded;
            applyHeight();
        }
    }
    redrawButton(next);
    update();
}

// ---------------------------------------------------------------------------
// Painting

QPixmap TNxFlipPanel::buttonPicture(const QPixmap& picture) const
{
    if (!FTransparentButtons || picture.isNull())
        return picture;
    const QImage image = picture.toImage();
    QPixmap transparent = picture;
    transparent.setMask(QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, image.height() - 1))));
    return transparent;
}

void TNxFlipPanel::DrawPlusButton(QPainter& painter, int X, int Y)
{
    if (!FThemesActive) {
        painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(X, Y, 8, 8);
        painter.setPen(Qt::black);
        painter.drawLine(X + 2, Y + 4, X + 6, Y + 4);
        if (!FExpanded)
            painter.drawLine(X + 4, Y + 2, X + 4, Y + 6);
        return;
    }
    TPanelState state = FPanelNewerState;
    if (state == TPanelState::psFirst)
        state = FExpanded ? TPanelState::psExpanded : TPanelState::psCollapsed;
    switch (state) {
    case TPanelState::psFirst:
    case TPanelState::psExpanded:
        painter.drawPixmap(X + 4, Y + 1, buttonPicture(FCollapseGlyph));
        break;
    case TPanelState::psExpandedUp:
        painter.drawPixmap(X + 4, Y + 1, buttonPicture(FCollapseGlyphOver));
        break;
    case TPanelState::psCollapsed:
        painter.drawPixmap(X + 4, Y, buttonPicture(FExpandGlyph));
        break;
    case TPanelState::psCollapsedUp:
        painter.drawPixmap(X + 4, Y, buttonPicture(FExpandGlyphOver));
        break;
    }
    if (FPanelNewerState == TPanelState::psFirst)
        FPanelOlderState = state;
    else
        commitButtonState();
}

void TNxFlipPanel::paintStatusIcon(QPainter& painter, int& textLeft)
{
    textLeft = FIndent;
    if (FGlobalStatus == TGlobalStatus::gsIgnore)
        return;
    const int index = int(FGlobalStatus) - int(TGlobalStatus::gsUnassigned);
    const QPixmap icon = KitPicture(QStringLiteral("job-state-%1").arg(index), {kStatusIconSize, kStatusIconSize});
    painter.drawPixmap(FIndent, (FHeaderHeight - kStatusIconSize) / 2 + 1, icon);
    textLeft = 2 * FIndent + kStatusIconSize;
}

void TNxFlipPanel::paintCaptions(QPainter& painter, int textLeft)
{
    // The text stops short of the button picture instead of running under it.
    const int right = width() - FExpandGlyph.deviceIndependentSize().toSize().width() - 4;
    const int captionBottom = FSubCaption.isEmpty() ? FHeaderHeight : FHeaderHeight / 2 + 2;
    const QRect captionRect(QPoint(textLeft, 0), QPoint(right, captionBottom - 1));
    const QString text = !FCollapsedCaption.isEmpty() && !FExpanded ? FCollapsedCaption : FCaption;
    painter.setFont(FHeaderFont.Font);
    painter.setPen(FHeaderFont.Color);
    const QFontMetrics headerMetrics(FHeaderFont.Font);
    painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     headerMetrics.elidedText(text, Qt::ElideRight, captionRect.width()));
    if (FSubCaption.isEmpty())
        return;
    const QRect subRect(QPoint(textLeft, FHeaderHeight / 2), QPoint(right, FHeaderHeight - 1));
    painter.setFont(FSubCaptionFont.Font);
    painter.setPen(FSubCaptionFont.Color);
    const QFontMetrics subMetrics(FSubCaptionFont.Font);
    painter.drawText(subRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     subMetrics.elidedText(FSubCaption, Qt::ElideRight, subRect.width()));
}

void TNxFlipPanel::paintBadges(QPainter& painter)
{
    const int counters[] = {FJobsToAllocate, FJobsPartiallyAllocated, FJobsFullyAllocated, FJobsPrinted};
    QFont font = KitFontPt(TKitFace::kfSemibold, 9);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    int drawn = 0;
    for (int index = 0; index < 4; ++index) {
        if (counters[index] <= 0)
            continue;
        const QRect box(width() - kBadgeRightOffset - drawn * (kBadgeSize + FJobsIconPadding),
                        (FHeaderHeight - kBadgeSize) / 2, kBadgeSize, kBadgeSize);
        painter.drawPixmap(box.topLeft(), KitPicture(QStringLiteral("job-state-%1").arg(index), box.size()));
        painter.drawText(box, Qt::AlignCenter, QString::number(counters[index]));
        ++drawn;
    }
}

void TNxFlipPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), TColorToQColor(FColor));
    painter.fillRect(QRect(0, 0, width(), FHeaderHeight), TColorToQColor(FHeaderColor));
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(QRect(0, 0, width() - 1, FHeaderHeight - 1));
    }
    const QPoint origin = plusButtonOrigin();
    DrawPlusButton(painter, origin.x(), origin.y());
    int textLeft = FIndent;
    paintStatusIcon(painter, textLeft);
    paintCaptions(painter, textLeft);
    paintBadges(painter);
}
