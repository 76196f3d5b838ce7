#include "kit/WrappingRow.h"

#include <QWidget>

TWrappingRow::TWrappingRow(QWidget* parent, int rowHeight, int spacing)
    : QLayout(parent), m_rowHeight(rowHeight), m_spacing(spacing)
{
}

TWrappingRow::~TWrappingRow()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void TWrappingRow::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

int TWrappingRow::count() const
{
    return int(m_items.size());
}

QLayoutItem* TWrappingRow::itemAt(int index) const
{
    return m_items.value(index);
}

QLayoutItem* TWrappingRow::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations TWrappingRow::expandingDirections() const
{
    return {};
}

bool TWrappingRow::hasHeightForWidth() const
{
    return true;
}

int TWrappingRow::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize TWrappingRow::minimumSize() const
{
    QSize size(0, m_rowHeight);
    for (const QLayoutItem* item : m_items)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize TWrappingRow::sizeHint() const
{
    int width = 0;
    int height = m_rowHeight;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        width += (width > 0 ? m_spacing : 0) + item->sizeHint().width();
        height = qMax(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

void TWrappingRow::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

namespace {

// The width an item gets in a room of width room: its preferred width,
// squeezed to the room, never below what the widget needs.
int itemWidth(const QLayoutItem* item, int room)
{
    return qMax(item->minimumSize().width(), qMin(item->sizeHint().width(), room));
}

// The item's height at that width: a row that wraps itself grows taller.
int itemHeight(const QLayoutItem* item, int width)
{
    return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
}

} // namespace

int TWrappingRow::arrange(const QRect& rect, bool place) const
{
    const QRect room = rect.marginsRemoved(contentsMargins());
    // The rows first: which items each holds and how high it is.
    struct Row {
        QList<QLayoutItem*> items;
        int height;
    };
    QList<Row> rows;
    int x = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint();
        const int gap = rows.isEmpty() || rows.last().items.isEmpty() ? 0 : m_spacing;
        if (rows.isEmpty() || (x + gap + size.width() > room.width() && !rows.last().items.isEmpty())) {
            rows.append({{}, m_rowHeight});
            x = 0;
        } else {
            x += gap;
        }
        rows.last().items.append(item);
        rows.last().height = qMax(rows.last().height, itemHeight(item, itemWidth(item, room.width())));
        x += size.width();
    }
    int y = room.top();
    for (const Row& row : rows) {
        int left = room.left();
        for (QLayoutItem* item : row.items) {
            const int width = itemWidth(item, room.width());
            const int height = itemHeight(item, width);
            if (place)
                item->setGeometry(QRect(left, y + (row.height - height) / 2, width, height));
            left += width + m_spacing;
        }
        y += row.height;
    }
    const QMargins margins = contentsMargins();
    return qMax(m_rowHeight, y - room.top()) + margins.top() + margins.bottom();
}
