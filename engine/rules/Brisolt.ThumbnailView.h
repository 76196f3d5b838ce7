#pragma once
// The work area's thumbnail list: a grid of equal cells, each showing a
// picture's thumbnail with its file name below. Only the cells painted ask
// for their thumbnails, so a long list fills at once.
#include "engine/rules/Brisolt.ThumbnailModel.h"

#include <QListView>
#include <QStyledItemDelegate>

class TThumbnailView;

// Paints one cell: the thumbnail centred in the picture area (the cell less 3
// pixels on each side and an 18-pixel caption band at the bottom), the file
// name in the band.
class TThumbnailDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TThumbnailDelegate(TThumbnailView* view);

    // The picture area of a cell.
    static QRect pictureRect(const QRect& cell);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The cell size, without asking the model for anything.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TThumbnailView* m_view;
};

class TThumbnailView : public QListView {
    Q_OBJECT
public:
    static constexpr int kCaptionHeight = 18;
    static constexpr int kPictureInset = 3;

    explicit TThumbnailView(QWidget* parent = nullptr);

    TThumbnailModel* thumbnails() const { return m_model; }

    // Removes every picture.
    void clear() { m_model->clear(); }
    int imageCount() const { return m_model->imageCount(); }

    // Cell size in pixels and the space between cells. Thumbnails are made
    // for the picture area of the cell (see TThumbnailDelegate).
    int thumbWidth() const { return m_thumbSize.width(); }
    int thumbHeight() const { return m_thumbSize.height(); }
    void setThumbSize(int width, int height);
    int horizBorder() const { return m_horizBorder; }
    int vertBorder() const { return m_vertBorder; }
    void setBorders(int horizontal, int vertical);

    // The selected picture, -1 when none.
    int selectedImage() const;
    void setSelectedImage(int row);

    // Painting is suspended while the lock count is above zero.
    void lockUpdate();
    void unlockUpdate();
    bool updatesLocked() const { return m_locks > 0; }

private:
    void applyGrid();

    TThumbnailModel* m_model;
    QSize m_thumbSize{100, 100};
    int m_horizBorder = 4;
    int m_vertBorder = 4;
    int m_locks = 0;
};
