/*
 * Checks that a WaitCursor holder sets the wait cursor as the application's override cursor while
 * it lives and removes it when it ends, whether by an exception or by nested scopes closing.
 */
#include "kit/PageParts.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

bool HourglassShown()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

TEST(WaitCursor, TheHourglassGoesWhenTheWorkFails)
{
    ASSERT_FALSE(HourglassShown());
    try {
        const WaitCursor wait;
        EXPECT_TRUE(HourglassShown());
        throw std::runtime_error("the work failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(HourglassShown());
}

TEST(WaitCursor, NestedHoldersLeaveTheHourglassUntilTheLastEnds)
{
    {
        const WaitCursor outer;
        {
            const WaitCursor inner;
        }
        // The inner holder has ended here, yet the outer one still keeps the wait cursor.
        EXPECT_TRUE(HourglassShown());
    }
    EXPECT_FALSE(HourglassShown());
}

} // namespace
