#pragma once
// Draws a thumbnail the work area's way: the picture fitted into the cell's
// picture area, standing on the caption band; for the selected picture a
// frame in the selection colour around it; and the caption (file name without
// folder and extension) below.
#include <QStyledItemDelegate>

class TThumbnailView;

class TFrameThumbnailDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TFrameThumbnailDelegate(TThumbnailView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The view's cell size, without asking the model for anything.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The grid's columns: the selection frame widens as they get fewer.
    void setColumns(int columns) { m_columns = columns; }

private:
    TThumbnailView* m_view;
    int m_columns = 4;
};
