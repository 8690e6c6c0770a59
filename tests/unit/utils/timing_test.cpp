/*
 * Two timing helpers are checked against real time: one runs an action after the calls stop, the
 * other runs the first call and drops those that follow within its window. QTest::qWait keeps the
 * Qt event loop turning, so timers can fire between the steps.
 */
#include "test_environment.h"

#include "core/utilities/debouncer.h"
#include "core/utilities/throttler.h"

#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

using namespace tamsel;
using namespace std::chrono_literals;

TEST(Debouncer, RunsOnlyTheLastActionAfterTheInputIsQuiet)
{
    EXPECT_EQ(Debouncer().delay(), 800ms);

    // Three calls 20 ms apart each restart the 60 ms delay, so only the third action is left to
    // run.
    Debouncer debouncer(60ms);
    QStringList ran;
    debouncer.run([&] { ran << "first"; });
    QTest::qWait(20);
    debouncer.run([&] { ran << "second"; });
    QTest::qWait(20);
    debouncer.run([&] { ran << "third"; });
    QTest::qWait(30); // 70 ms after the first call, 30 after the last: nothing yet
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ran.isEmpty(); }, 1000));
    // Waits longer than another full delay, so an earlier action that was only late would still
    // show up.
    QTest::qWait(80);
    EXPECT_EQ(ran, QStringList{"third"});

    debouncer.run([&] { ran << "disposed"; });
    debouncer.dispose();
    QTest::qWait(100);
    EXPECT_EQ(ran, QStringList{"third"});
    EXPECT_FALSE(debouncer.isPending());
}

TEST(Throttler, RunsTheFirstActionAndDropsTheRestOfTheWindow)
{
    EXPECT_EQ(Throttler().window(), 1000ms);

    Throttler throttler(60ms);
    QStringList ran;
    throttler.run([&] { ran << "first"; });
    throttler.run([&] { ran << "second"; });
    QTest::qWait(20);
    throttler.run([&] { ran << "third"; });
    EXPECT_EQ(ran, QStringList{"first"});

    // Polls instead of sleeping a fixed time, so a slow machine does not fail the test.
    EXPECT_TRUE(QTest::qWaitFor([&] { return throttler.canRun(); }, 1000));
    throttler.run([&] { ran << "after the window"; });
    EXPECT_EQ(ran, (QStringList{"first", "after the window"}));

    throttler.dispose(); // the window never re-opens
    QTest::qWait(100);
    throttler.run([&] { ran << "dropped"; });
    EXPECT_EQ(ran.size(), 2);
}
