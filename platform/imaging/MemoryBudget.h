#pragma once
// Memory shared by work running on several threads at once (decoding pictures
// for thumbnails): each piece reserves what it will hold at its peak before it
// starts, and waits while that would pass the budget. A piece that alone
// would pass it waits until nothing else holds a reservation, then runs alone.
// Pieces are let in in the order they asked.
#include <QMutex>
#include <QWaitCondition>

namespace platform {

class MemoryBudget {
public:
    explicit MemoryBudget(qint64 bytes) : m_capacity(bytes) {}
    MemoryBudget(const MemoryBudget&) = delete;
    MemoryBudget& operator=(const MemoryBudget&) = delete;

    // Held while the work runs; gives the bytes back when it ends.
    class Reservation {
    public:
        Reservation(Reservation&& other) noexcept : m_budget(other.m_budget), m_bytes(other.m_bytes) { other.m_budget = nullptr; }
        Reservation& operator=(Reservation&&) = delete;
        ~Reservation();

    private:
        friend class MemoryBudget;
        Reservation(MemoryBudget* budget, qint64 bytes) : m_budget(budget), m_bytes(bytes) {}
        MemoryBudget* m_budget;
        qint64 m_bytes;
    };

    // Waits until the bytes fit (or, beyond the whole budget, until nothing else is held).
    [[nodiscard]] Reservation reserve(qint64 bytes);

    qint64 capacity() const { return m_capacity; }
    qint64 reserved() const;

private:
    void release(qint64 bytes);

    const qint64 m_capacity;
    mutable QMutex m_mutex;
    QWaitCondition m_released;
    qint64 m_reserved = 0;
    int m_holders = 0;
    quint64 m_nextTicket = 0;
    quint64 m_serving = 0;
};

} // namespace platform
