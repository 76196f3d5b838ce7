/*
 * Paints each thumbnail cell. The image comes from the view's thumbnail store and is scaled into
 * ThumbPictureRect. For a selected cell, the bars and band from ThumbCaptionFrame are filled in
 * the selection colour. The file's caption is then drawn centred in the band. The size hint is
 * read straight from the view, and the column count that sizes the frame is pushed in by the
 * thumbnail list.
 */
#include "app/workarea/Brisolt.ThumbDelegate.h"

#include "app/workarea/Brisolt.ThumbGrid.h"
#include "engine/rules/Brisolt.ThumbnailView.h"
#include "kit/KitShared.h"

#include <QPainter>

namespace {

// Colours as $BBGGRR values.
constexpr TColor kSelection = 0xAA9A58;
constexpr TColor kCaptionText = 0x515151;

} // namespace

TFrameThumbnailDelegate::TFrameThumbnailDelegate(TThumbnailView* view) : QStyledItemDelegate(view), m_view(view) {}

void TFrameThumbnailDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Saving here and restoring at the end leaves the font, pen and render hints unchanged for the
    // next cell.
    painter->save();
    const QRect area = ThumbPictureRect(option.rect);
    const QImage thumb = m_view->thumbnails()->thumbnail(index.row());
    // With no image, the frame and caption are built around the empty picture area, so the caption
    // and selection still show.
    QRect picture = area;
    if (!thumb.isNull() && area.isValid()) {
        // Fitted to the area, also while a thumbnail made for smaller cells
        // waits to be remade; centred across, standing on the caption band.
        picture = QRect(QPoint(0, 0), thumb.size().scaled(area.size(), Qt::KeepAspectRatio));
        picture.moveCenter(area.center());
        picture.moveBottom(area.bottom());
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(picture, thumb);
    }
    const TThumbCaptionFrame frame = ThumbCaptionFrame(picture, m_columns);
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    if (selected) {
        const QColor colour = TColorToQColor(kSelection);
        for (const QRect& bar : {frame.LeftBar, frame.RightBar, frame.TopBar, frame.Band})
            painter->fillRect(bar, colour);
    }
    painter->setFont(KitFontPt(TKitFace::kfRegular, 10));
    painter->setPen(selected ? QColor(Qt::white) : TColorToQColor(kCaptionText));
    const QString caption = ThumbCaption(index.data(TThumbnailModel::FilePathRole).toString());
    // Eliding to the text width makes a long name end in an ellipsis instead of running past the
    // band.
    painter->drawText(frame.Text, Qt::AlignCenter,
                      painter->fontMetrics().elidedText(caption, Qt::ElideRight, frame.Text.width()));
    painter->restore();
}

QSize TFrameThumbnailDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(m_view->thumbWidth(), m_view->thumbHeight());
}
