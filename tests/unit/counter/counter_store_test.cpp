// The counter store: each write applies one rule and signals only the groups it moved;
// nothing moves, nothing is signalled; the session's end leaves no counter.
#include "core/counter/counter_store.h"
#include "core/models/tracker_model.h"

#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

using namespace tamsel;

namespace {

// Reads the text as local time, since the format carries no zone. Text that does not fit the
// format gives an invalid QDateTime rather than an error, so keep the pattern exact.
QDateTime storeMoment(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Passed to the store as the current moment, so the expected results do not depend on the day the
// tests run.
const QDateTime kStoreNow = storeMoment("2024-05-10 12:00:00");

// The groups a store signalled, in order.
class StoreSignals {
public:
    // Hears only what is signalled after construction, so build it once the store holds its
    // starting values. The connected lambdas keep this object's address: it must not be copied,
    // moved or destroyed while the store can still signal.
    explicit StoreSignals(CounterStore &store)
    {
        // Makes one slot per signal. Only the pointer to the name is kept, which is enough for
        // string literals.
        const auto record = [this](const char *name) { return [this, name] { names << QString::fromLatin1(name); }; };
        QObject::connect(&store, &CounterStore::runChanged, record("run"));
        QObject::connect(&store, &CounterStore::tallyChanged, record("tally"));
        QObject::connect(&store, &CounterStore::shapeChanged, record("shape"));
        QObject::connect(&store, &CounterStore::levelsChanged, record("levels"));
        QObject::connect(&store, &CounterStore::changed, record("changed"));
    }
    QStringList names;
};

// A counter running since 1 May 08:00 (nine days at kStoreNow), one slip on 5 May, level 2 and
// certificate level 2 (ten points) announced, shape 2.
CounterValues runningCounter()
{
    CounterValues v;
    v.active = true;
    v.startDate = storeMoment("2024-05-01 08:00:00");
    v.lastCleanDate = storeMoment("2024-05-05 08:00:00");
    v.numberOfSlips = 1;
    v.slipDays = 1;
    v.cleanDays = 9;
    // At kStoreNow the streak since 5 May 08:00 is 5 full days, so it does not pass this 6; on 20
    // May 08:00 it is 15 days and does.
    v.longestCleanDays = 6;
    v.counterShape = 2;
    v.lastShieldShown = 2;
    v.lastShieldCertificate = 2;
    return v;
}

// Runs every write of the table on a fresh store holding the same running counter, so no case
// depends on the one before it.
TEST(CounterStore, EachWriteSignalsTheGroupsItMovedAndNothingWhenNothingMoved)
{
    TrackerModel tracker;
    tracker.counterStartDate = QStringLiteral("2024-04-01T08:00:00Z");
    tracker.lastCleanDate = QStringLiteral("2024-04-20T08:00:00Z");
    tracker.numberOfSlips = 1;
    tracker.slipDays = 1;
    tracker.longestCleanDays = 6;
    // Level and shape equal those of runningCounter(), which is why restoring this tracker is
    // expected to signal neither "levels" nor "shape".
    tracker.lastShieldShown = 2;
    tracker.counterShape = 2;
    // Copied after the other fields are set, so only the start date differs: 2030 lies after
    // kStoreNow, and both followTracker and restore must return false.
    TrackerModel futureStart = tracker;
    futureStart.counterStartDate = QStringLiteral("2030-01-01T00:00:00Z");

    struct Case {
        const char *name;
        std::function<void(CounterStore &)> write;
        QStringList signalled;
    };
    const QStringList none;
    // The two announce cases pass the same 10 points and differ only in the moment: 20 June 08:00
    // is 50 days after the start, against 9 at kStoreNow. The lambdas capturing by reference use
    // the trackers above, which outlive the loop.
    const Case cases[] = {
        {"the kept copy again", [](CounterStore &s) { s.restoreKept(runningCounter()); }, none},
        {"a slip", [](CounterStore &s) { s.slip(kStoreNow); }, {"run", "tally", "changed"}},
        {"the same shape", [](CounterStore &s) { s.changeShape(2); }, none},
        {"another shape", [](CounterStore &s) { s.changeShape(5); }, {"shape", "changed"}},
        {"a streak below the longest", [](CounterStore &s) { s.updateStreak(kStoreNow); }, none},
        {"a streak above the longest", [](CounterStore &s) { s.updateStreak(storeMoment("2024-05-20 08:00:00")); },
         {"tally", "changed"}},
        {"the announced levels again", [](CounterStore &s) { s.announce(10, kStoreNow); }, none},
        {"a level reached", [](CounterStore &s) { s.announce(10, storeMoment("2024-06-20 08:00:00")); }, {"levels", "changed"}},
        {"a start in the future", [](CounterStore &s) { EXPECT_FALSE(s.start(storeMoment("2024-06-01 08:00:00"), kStoreNow)); }, none},
        {"a new start", [](CounterStore &s) { EXPECT_TRUE(s.start(storeMoment("2024-05-08 08:00:00"), kStoreNow)); },
         {"run", "tally", "changed"}},
        {"a reset", [](CounterStore &s) { s.reset(kStoreNow); }, {"run", "tally", "levels", "changed"}},
        {"a reset's end", [](CounterStore &s) { s.finishReset(); }, {"run", "changed"}},
        {"a profile without a tracker", [](CounterStore &s) { s.followTracker(std::nullopt, kStoreNow); }, {"run", "changed"}},
        {"a tracker starting in the future", [&](CounterStore &s) { EXPECT_FALSE(s.followTracker(futureStart, kStoreNow)); },
         none},
        {"a tracker restored over the counter", [&](CounterStore &s) { EXPECT_TRUE(s.restore(tracker, kStoreNow)); },
         {"run", "tally", "changed"}},
        {"a tracker that cannot be restored", [&](CounterStore &s) { EXPECT_FALSE(s.restore(futureStart, kStoreNow)); }, none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CounterStore store;
        // Comes before the listener, so that filling the store is not counted as part of the write
        // under test.
        store.restoreKept(runningCounter());
        StoreSignals heard(store);
        c.write(store);
        // Compares order and length too: an extra, missing or swapped signal fails the case.
        EXPECT_EQ(heard.names, c.signalled);
    }
}

// A reset keeps the counter running until the server has answered, so the views show the
// reset under way, not the start view; the certificate level stays.
TEST(CounterStore, AResetRunsUntilItsEndAndKeepsTheCertificateLevel)
{
    CounterStore store;
    store.restoreKept(runningCounter());
    store.reset(kStoreNow);
    EXPECT_TRUE(store.active());
    // The start moves to the moment of the reset while the counter is still active; only
    // finishReset() below ends it.
    EXPECT_EQ(store.startDate(), kStoreNow);
    EXPECT_EQ(store.values().numberOfSlips, 0);
    EXPECT_EQ(store.values().lastShieldShown, 0);
    EXPECT_EQ(store.values().lastShieldCertificate, 2);
    store.finishReset();
    EXPECT_FALSE(store.active());
}

TEST(CounterStore, TheSessionsEndLeavesNoCounterOnce)
{
    CounterStore store;
    store.restoreKept(runningCounter());
    StoreSignals heard(store);

    store.endSession(kStoreNow);

    // Unlike a reset, this also moves the shape; "changed" comes once, after all four groups.
    EXPECT_EQ(heard.names, (QStringList{"run", "tally", "shape", "levels", "changed"}));
    const CounterValues &v = store.values();
    EXPECT_FALSE(v.active);
    EXPECT_EQ(v.startDate, kStoreNow);
    EXPECT_EQ(v.lastCleanDate, kStoreNow);
    // Compared as one array, so all six values are checked together; the certificate level, which
    // a reset keeps at 2, is cleared here.
    EXPECT_EQ((std::array{v.numberOfSlips, v.cleanDays, v.slipDays, v.counterShape, v.lastShieldShown,
                          v.lastShieldCertificate}),
              (std::array{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(v.longestCleanDays, 1) << "as the session cache has always left it";

    // Drops the first end's signals, so the check below sees the second call alone. That call
    // passes the same moment, so the dates already stored match as well.
    heard.names.clear();
    store.endSession(kStoreNow);
    EXPECT_TRUE(heard.names.isEmpty()) << "a second end moves nothing";
}

} // namespace
