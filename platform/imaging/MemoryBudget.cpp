#include "platform/imaging/MemoryBudget.h"

#include <algorithm>

namespace platform {

MemoryBudget::Reservation::~Reservation()
{
    if (m_budget)
        m_budget->release(m_bytes);
}

MemoryBudget::Reservation MemoryBudget::reserve(qint64 bytes)
{
    bytes = std::max<qint64>(bytes, 0);
    QMutexLocker lock(&m_mutex);
    // First come, first served: a large piece waiting for room is not
    // overtaken by small ones that would keep the room taken.
    const quint64 ticket = m_nextTicket++;
    while (ticket != m_serving || (m_holders > 0 && m_reserved + bytes > m_capacity))
        m_released.wait(&m_mutex);
    m_reserved += bytes;
    ++m_holders;
    ++m_serving;
    m_released.wakeAll();
    return Reservation(this, bytes);
}

qint64 MemoryBudget::reserved() const
{
    QMutexLocker lock(&m_mutex);
    return m_reserved;
}

void MemoryBudget::release(qint64 bytes)
{
    {
        QMutexLocker lock(&m_mutex);
        m_reserved -= bytes;
        --m_holders;
    }
    m_released.wakeAll();
}

} // namespace platform
