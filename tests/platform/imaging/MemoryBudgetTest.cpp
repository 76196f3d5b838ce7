#include "platform/imaging/MemoryBudget.h"

#include <QDeadlineTimer>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

namespace {

// Reserves on a thread of its own and holds the reservation until let go.
class Holder {
public:
    Holder(platform::MemoryBudget& budget, qint64 bytes)
        : m_thread([this, &budget, bytes] {
              const platform::MemoryBudget::Reservation reservation = budget.reserve(bytes);
              m_holding = true;
              while (!m_letGo)
                  QThread::msleep(1);
          })
    {
    }
    ~Holder()
    {
        m_letGo = true;
        m_thread.join();
    }
    bool holding() const { return m_holding; }
    void letGo() { m_letGo = true; }
    // Whether it holds its reservation within the time.
    bool holdsWithin(int msecs) const
    {
        const QDeadlineTimer deadline(msecs);
        while (!m_holding && !deadline.hasExpired())
            QThread::msleep(1);
        return m_holding;
    }

private:
    std::atomic<bool> m_holding{false};
    std::atomic<bool> m_letGo{false};
    std::thread m_thread;
};

} // namespace

// Pieces that fit together run together; one that would pass the budget waits
// until enough is given back.
TEST(MemoryBudget, WaitsUntilThereIsRoom)
{
    platform::MemoryBudget budget(100);
    Holder first(budget, 60);
    ASSERT_TRUE(first.holdsWithin(5000));
    Holder small(budget, 30);
    ASSERT_TRUE(small.holdsWithin(5000)) << "60 + 30 fit in 100";
    Holder second(budget, 80);
    EXPECT_FALSE(second.holdsWithin(200));
    first.letGo();
    EXPECT_FALSE(second.holdsWithin(200)) << "30 + 80 still pass 100";
    small.letGo();
    EXPECT_TRUE(second.holdsWithin(5000));
    EXPECT_EQ(budget.reserved(), 80);
}

// A piece larger than the whole budget runs alone once the others are done,
// and pieces asking after it wait their turn instead of overtaking it.
TEST(MemoryBudget, LargerThanTheBudgetRunsAlone)
{
    platform::MemoryBudget budget(100);
    std::optional<Holder> small(std::in_place, budget, 10);
    ASSERT_TRUE(small->holdsWithin(5000));
    Holder large(budget, 250);
    EXPECT_FALSE(large.holdsWithin(200));
    std::optional<Holder> later(std::in_place, budget, 10);
    EXPECT_FALSE(later->holdsWithin(200)) << "it would fit, but the large piece asked first";
    small.reset();
    EXPECT_TRUE(large.holdsWithin(5000));
    EXPECT_FALSE(later->holdsWithin(200));
    large.letGo();
    EXPECT_TRUE(later->holdsWithin(5000));
}
