/*
 * Paints the thumbnail cells and sets up the list view that shows the model's pictures as a
 * wrapping grid of equal cells. The view owns the model and the delegate. applyGrid ties the cell
 * size and the borders both to the grid and to the size the model makes thumbnails at, so new
 * thumbnails fit the area that pictureRect gives. Painting a cell is what asks the model for its
 * thumbnail. The shown test lets the model keep the thumbnails of visible rows, and update locks
 * nest by count.
 */
#include "engine/rules/Brisolt.ThumbnailView.h"

#include <QPainter>

TThumbnailDelegate::TThumbnailDelegate(TThumbnailView* view) : QStyledItemDelegate(view), m_view(view) {}

QRect TThumbnailDelegate::pictureRect(const QRect& cell)
{
    const int inset = TThumbnailView::kPictureInset;
    // Only the caption height is taken off the bottom, not the inset as well. A 100 x 100 cell at
    // (0,0) gives left 3, top 3, right 96 and bottom 81, a 94 x 79 area.
    return cell.adjusted(inset, inset, -inset, -TThumbnailView::kCaptionHeight);
}

void TThumbnailDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    const QRect cell = option.rect;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    if (selected)
        painter->fillRect(cell, QColor(0x58, 0x9A, 0xAA));

    const QRect area = pictureRect(cell);
    // This call is what makes the model start a thumbnail; it stays null until the worker delivers
    // it.
    const QImage thumb = m_view->thumbnails()->thumbnail(index.row());
    if (!thumb.isNull() && area.isValid()) {
        // A thumbnail that already fits is drawn at its own size. A larger one, such as one made
        // before the cells shrank, is scaled down keeping its aspect: 94 x 79 in a 64 x 49 area
        // becomes 58 x 49.
        const QSize shown = thumb.size().boundedTo(area.size()) == thumb.size()
                                ? thumb.size()
                                : thumb.size().scaled(area.size(), Qt::KeepAspectRatio);
        QRect target(QPoint(0, 0), shown);
        target.moveCenter(area.center());
        painter->drawImage(target, thumb);
    } else if (area.isValid()) {
        painter->setPen(QColor(0xB0, 0xB0, 0xB0));
        painter->drawRect(area.adjusted(0, 0, -1, -1));
    }

    // The caption band starts just below the picture area, spans the cell less both side insets
    // and is kCaptionHeight high.
    const QRect band(cell.left() + TThumbnailView::kPictureInset, area.bottom() + 1,
                     cell.width() - 2 * TThumbnailView::kPictureInset, TThumbnailView::kCaptionHeight);
    painter->setPen(selected ? QColor(Qt::white) : QColor(0x51, 0x51, 0x51));
    const QString caption = index.data(Qt::DisplayRole).toString();
    painter->drawText(band, Qt::AlignCenter, option.fontMetrics.elidedText(caption, Qt::ElideRight, band.width()));
    painter->restore();
}

QSize TThumbnailDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // The model is not touched here, so laying out a long list makes no thumbnails.
    return QSize(m_view->thumbWidth(), m_view->thumbHeight());
}

TThumbnailView::TThumbnailView(QWidget* parent) : QListView(parent), m_model(new TThumbnailModel(this))
{
    setModel(m_model);
    setItemDelegate(new TThumbnailDelegate(this));
    setViewMode(QListView::ListMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A row counts as shown while its cell overlaps the viewport; the model never drops a shown
    // row's thumbnail.
    m_model->setShownTest([this](int row) { return visualRect(m_model->index(row)).intersects(viewport()->rect()); });
    applyGrid();
}

void TThumbnailView::setThumbSize(int width, int height)
{
    // Sizes are clamped to at least 1 pixel.
    m_thumbSize = QSize(std::max(width, 1), std::max(height, 1));
    applyGrid();
}

void TThumbnailView::setBorders(int horizontal, int vertical)
{
    m_horizBorder = std::max(horizontal, 0);
    m_vertBorder = std::max(vertical, 0);
    applyGrid();
}

void TThumbnailView::applyGrid()
{
    // The grid is the cell plus the borders, so the borders become the space between cells. The
    // new picture area size only affects thumbnails made afterwards; doItemsLayout relays the
    // cells at the new grid.
    setGridSize(m_thumbSize + QSize(m_horizBorder, m_vertBorder));
    m_model->setThumbnailSize(TThumbnailDelegate::pictureRect(QRect(QPoint(0, 0), m_thumbSize)).size());
    doItemsLayout();
}

int TThumbnailView::selectedImage() const
{
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    // Under single selection there is at most one selected index, so the first is the selected
    // row.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void TThumbnailView::setSelectedImage(int row)
{
    // A row out of range clears the selection; any other row becomes current, which selects it.
    if (row < 0 || row >= imageCount()) {
        selectionModel()->clearSelection();
        return;
    }
    setCurrentIndex(m_model->index(row));
}

void TThumbnailView::lockUpdate()
{
    // Only the first lock disables painting, and only the matching last unlock enables it again.
    if (m_locks++ == 0)
        setUpdatesEnabled(false);
}

void TThumbnailView::unlockUpdate()
{
    // An unlock without a lock is ignored, so the count never goes below zero.
    if (m_locks == 0)
        return;
    if (--m_locks == 0)
        setUpdatesEnabled(true);
}
