// The selection mask's own operations, which need no image library: built
// into the program as well as into the imaging module.
#include "platform/imaging/ImageOps.h"

#include <algorithm>

namespace platform {

// Negative sizes become 0, giving an empty mask; the bytes are row-major, one per pixel, all
// starting at 0.
SelectionMask::SelectionMask(int width, int height)
    : m_width(std::max(0, width)), m_height(std::max(0, height)), m_data(size_t(m_width) * size_t(m_height), 0)
{
}

bool SelectionMask::isPointInside(int x, int y) const
{
    // Points outside the mask count as unselected, just as setPixel ignores them.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return false;
    return m_data[size_t(y) * size_t(m_width) + size_t(x)] != 0;
}

void SelectionMask::setPixel(int x, int y, quint8 value)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    m_data[size_t(y) * size_t(m_width) + size_t(x)] = value;
}

void SelectionMask::invert()
{
    for (quint8& value : m_data)
        value = value ? 0 : 255;
}

bool SelectionMask::isEmpty() const
{
    return std::all_of(m_data.begin(), m_data.end(), [](quint8 value) { return value == 0; });
}

QRect SelectionMask::selectedRect() const
{
    // Bounds that start past the far edges let the first selected pixel set all four.
    int left = m_width, top = m_height, right = -1, bottom = -1;
    for (int y = 0; y < m_height; ++y) {
        const quint8* row = m_data.data() + size_t(y) * size_t(m_width);
        for (int x = 0; x < m_width; ++x) {
            if (!row[x])
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // With no selected pixel, the whole mask's rectangle is returned instead of an empty one.
    if (right < 0)
        return QRect(0, 0, m_width, m_height);
    // QRect built from two corners is inclusive, so one pixel at (3, 5) gives a 1 x 1 rectangle.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace platform
