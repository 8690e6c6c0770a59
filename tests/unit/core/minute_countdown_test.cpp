#include "core/widget/minute_countdown.h"

#include "support/doubles/clock_double.h"

#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace tamsel;

namespace {

// "Now" stands still at noon UTC; ends are given in two other zones, so a countdown that
// compared wall-clock readings instead of instants would be hours off.
const QDateTime kNow(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);

class MinuteCountdownTest : public ::testing::TestWithParam<QTimeZone> {
protected:
    void SetUp() override
    {
        clock = std::make_shared<FakeClock>(kNow);
        Clock::install(clock);
    }
    void TearDown() override { Clock::install(nullptr); }

    // The moment `seconds` from now, written in the zone under test.
    QDateTime in(qint64 seconds) const { return kNow.addSecs(seconds).toTimeZone(GetParam()); }

    static MinuteCountdown::Digits shown(const MinuteCountdown &countdown)
    {
        return {countdown.days(), countdown.hours(), countdown.minutes()};
    }

    std::shared_ptr<FakeClock> clock;
};

struct Step {
    const char *name;
    qint64 endInSeconds;             // the end, from now
    MinuteCountdown::Digits atStart; // shown at once
    qint64 advanceSeconds;           // the clock moves, then one tick
    MinuteCountdown::Digits afterTick;
    bool endsOnTick;
};

const Step kSteps[] = {
    {"ninetyMinutesAhead", 90 * 60, {0, 1, 30}, 60, {0, 1, 29}, false},
    {"daysHoursMinutes", 2 * 86400 + 3 * 3600 + 4 * 60 + 30, {2, 3, 4}, 60, {2, 3, 3}, false},
    {"exactlyOneDay", 86400, {1, 0, 0}, 60, {0, 23, 59}, false},
    // Under a minute reads zero everywhere: the end comes on that tick, before the exact end.
    {"fiftyNineSecondsLeft", 59, {0, 0, 0}, 0, {0, 0, 0}, true},
    {"oneMinuteLeftThenTick", 60, {0, 0, 1}, 60, {0, 0, 0}, true},
    // Already past: the first value wraps (hours and minutes as non-negative remainders,
    // days toward zero); the first tick shows zero and ends it.
    {"endAlreadyPassed", -30 * 60, {0, 0, 30}, 60, {0, 0, 0}, true},
    {"endPassedByNinetyMinutes", -90 * 60, {0, 23, 30}, 60, {0, 0, 0}, true},
    {"endPassedByDays", -3 * 86400 - 5, {-3, 0, 0}, 60, {0, 0, 0}, true},
};

TEST_P(MinuteCountdownTest, ShowsDigitsAndEndsOnTheTickThatReachesZero)
{
    for (const Step &step : kSteps) {
        SCOPED_TRACE(step.name);
        clock->setNow(kNow);
        MinuteCountdown countdown;
        QSignalSpy ended(&countdown, &MinuteCountdown::ended);
        countdown.start(in(step.endInSeconds));
        EXPECT_EQ(shown(countdown), step.atStart);
        EXPECT_TRUE(countdown.isRunning());
        EXPECT_EQ(ended.count(), 0) << "the end is signalled from a tick only";

        clock->advanceSecs(step.advanceSeconds);
        countdown.tick();
        EXPECT_EQ(shown(countdown), step.afterTick);
        EXPECT_EQ(ended.count(), step.endsOnTick ? 1 : 0);
        EXPECT_EQ(countdown.isRunning(), !step.endsOnTick);
        EXPECT_GE(countdown.remainingSeconds(), step.endsOnTick ? 0 : 1);
    }
}

TEST_P(MinuteCountdownTest, FirstValueIsTheUnclampedDifference)
{
    MinuteCountdown countdown;
    countdown.start(in(-90));
    EXPECT_EQ(countdown.remainingSeconds(), -90);
    countdown.tick();
    EXPECT_EQ(countdown.remainingSeconds(), 0);
}

TEST_P(MinuteCountdownTest, EndActionRunsOnceAcrossLaterTicks)
{
    MinuteCountdown countdown;
    QSignalSpy ended(&countdown, &MinuteCountdown::ended);
    countdown.start(in(-5));
    countdown.tick();
    countdown.tick();
    clock->advanceSecs(3600);
    countdown.tick();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(countdown.isFinished());
}

TEST_P(MinuteCountdownTest, StoppedCountdownPublishesNothingMore)
{
    MinuteCountdown countdown;
    countdown.start(in(10 * 60));
    QSignalSpy changed(&countdown, &MinuteCountdown::remainingChanged);
    QSignalSpy ended(&countdown, &MinuteCountdown::ended);
    countdown.stop();
    EXPECT_FALSE(countdown.isRunning());
    clock->advanceSecs(20 * 60);
    countdown.tick();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(ended.count(), 0);
}

TEST_P(MinuteCountdownTest, SameRemainderTwiceIsNotSignalledAgain)
{
    MinuteCountdown countdown;
    countdown.start(in(3600));
    QSignalSpy changed(&countdown, &MinuteCountdown::remainingChanged);
    countdown.tick(); // the clock stood still
    EXPECT_EQ(changed.count(), 0);
    clock->advanceSecs(60);
    countdown.tick();
    EXPECT_EQ(changed.count(), 1);
}

TEST_P(MinuteCountdownTest, InvalidEndShowsZeroAndNeverEnds)
{
    MinuteCountdown countdown;
    QSignalSpy ended(&countdown, &MinuteCountdown::ended);
    countdown.start(QDateTime());
    countdown.tick();
    EXPECT_TRUE(shown(countdown).isZero());
    EXPECT_FALSE(countdown.isRunning());
    EXPECT_EQ(ended.count(), 0);
}

TEST_P(MinuteCountdownTest, TimerTicksOnItsOwn)
{
    MinuteCountdown countdown;
    countdown.setTickInterval(5);
    QSignalSpy ended(&countdown, &MinuteCountdown::ended);
    countdown.start(in(30));
    EXPECT_TRUE(ended.wait(1000));
    EXPECT_EQ(ended.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Zones, MinuteCountdownTest,
                         ::testing::Values(QTimeZone(3 * 3600), QTimeZone(-5 * 3600)),
                         [](const auto &info) { return info.index == 0 ? std::string("UtcPlus3") : std::string("UtcMinus5"); });

} // namespace
