#include "platform/LayerStack.h"

#include <algorithm>

namespace platform {

int LayerStack::add(const Bitmap& bitmap)
{
    Layer layer;
    layer.bitmap = bitmap;
    m_layers.push_back(std::move(layer));
    m_current = count() - 1;
    return m_current;
}

void LayerStack::remove(int index)
{
    m_layers.erase(m_layers.begin() + index);
    m_current = std::min(m_current, count() - 1);
}

void LayerStack::clear()
{
    m_layers.clear();
    m_current = -1;
}

void LayerStack::setCurrent(int index)
{
    if (index >= 0 && index < count())
        m_current = index;
}

void LayerStack::restore(const std::vector<Layer>& layers)
{
    m_layers = layers;
    m_current = std::min(std::max(m_current, 0), count() - 1);
}

} // namespace platform
