/*
 * Drives a widget host through a store file and a reload note in a temporary folder and checks
 * when each widget kind reads the store again. A kind shows a placeholder until start() asks for
 * its first timeline; after that it reloads when the note names it or when its timeline runs out.
 * Some tests call checkReloadRequests() themselves and never run the event loop, which keeps the
 * request counts exact. The others spin the loop through waitFor() and let the host act by itself.
 */
#include "halo_tally_bundle.h"
#include "test_support.h"
#include "widget_host.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

using namespace halo_tally;
using namespace halo_tally::test;

namespace {

const QStringList allKinds = {"HaloTally", "ProgressCounter", "CircularProgressCounter", "DailyInfoWidget"};

// Collects the counts of the four kinds so that one comparison also catches a reload of a kind
// that should have been left alone.
QHash<QString, int> requests(const WidgetHost &host)
{
    QHash<QString, int> r;
    for (const QString &k : allKinds)
        r.insert(k, host.timelineRequests(k));
    return r;
}

// Runs the event loop until `done` holds or the time runs out.
template <typename F> bool waitFor(F done, int ms = 5000)
{
    // Whatever the host learns through Qt's events arrives only while this loop processes them.
    // The condition is tested once more at the end, so one met in the last round still counts.
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return done();
}

} // namespace

TEST(WidgetHost, ShowsPlaceholdersUntilTheFirstTimelineThenTheStore)
{
    StoreFolder folder;
    folder.writeStore(R"({"counter": 33, "darkMode": true, "dailyInfo": "tip"})");
    WidgetHost host{Provider(folder.storeFile())};
    // The store already holds 33, so a 1 here shows that nothing is read before start().
    EXPECT_EQ(host.entry("HaloTally").counter, 1) << "placeholder";
    host.start();
    for (const QString &kind : allKinds) {
        EXPECT_EQ(host.timelineRequests(kind), 1) << kind.toStdString();
        EXPECT_EQ(host.entry(kind).counter, 33);
        EXPECT_TRUE(host.entry(kind).darkMode);
    }
    EXPECT_EQ(host.entry("DailyInfoWidget").dailyInfo, "tip");
}

TEST(WidgetHost, ReloadsExactlyTheKindsTheApplicationAskedFor)
{
    StoreFolder folder;
    folder.writeStore(R"({"counter": 1})");
    // Each kind carries the sequence number of its latest request. The host finds this note at
    // start() and takes its numbers as already handled, since start() has just read the store
    // anyway.
    folder.writeReloadNote(R"({"sequence": 4, "kinds": {"HaloTally": 1, "ProgressCounter": 2,
                               "CircularProgressCounter": 3, "DailyInfoWidget": 4}})");
    WidgetHost host{Provider(folder.storeFile())};
    host.start();
    host.checkReloadRequests();
    EXPECT_EQ(requests(host), (QHash<QString, int>{{"HaloTally", 1}, {"ProgressCounter", 1},
                                                   {"CircularProgressCounter", 1}, {"DailyInfoWidget", 1}}))
        << "requests handled before the start are not replayed";

    // A new tip: only the tip widget is asked to reload.
    folder.writeStore(R"({"counter": 1, "dailyInfo": "new tip"})");
    // Only DailyInfoWidget moves, from 4 to 5; the other three numbers equal those the host has
    // already seen.
    folder.writeReloadNote(R"({"sequence": 5, "kinds": {"HaloTally": 1, "ProgressCounter": 2,
                               "CircularProgressCounter": 3, "DailyInfoWidget": 5}})");
    host.checkReloadRequests();
    EXPECT_EQ(host.timelineRequests("DailyInfoWidget"), 2);
    EXPECT_EQ(host.entry("DailyInfoWidget").dailyInfo, "new tip");
    EXPECT_EQ(host.timelineRequests("HaloTally"), 1);
    // Each kind keeps its own entry, so this one still has the blank tip from its first read
    // although the store has changed.
    EXPECT_EQ(host.entry("HaloTally").dailyInfo, " ") << "not read again";

    // A new count: all four.
    folder.writeStore(R"({"counter": 2, "dailyInfo": "new tip"})");
    folder.writeReloadNote(R"({"sequence": 9, "kinds": {"HaloTally": 6, "ProgressCounter": 7,
                               "CircularProgressCounter": 8, "DailyInfoWidget": 9}})");
    host.checkReloadRequests();
    for (const QString &kind : allKinds)
        EXPECT_EQ(host.entry(kind).counter, 2) << kind.toStdString();
    // The note is unchanged, so a second look must not add a request.
    host.checkReloadRequests();
    EXPECT_EQ(host.timelineRequests("HaloTally"), 2) << "each request handled once";

    // A damaged note is ignored; a note counting afresh (a new store) reloads everything.
    folder.writeReloadNote("{\"sequence\": ");
    host.checkReloadRequests();
    EXPECT_EQ(host.timelineRequests("HaloTally"), 2);
    // The sequence falls from 9 to 1, which marks a new count, so kinds missing from the note
    // reload as well. HaloTally goes from 2 to 3 and DailyInfoWidget from 3 to 4.
    folder.writeReloadNote(R"({"sequence": 1, "kinds": {"DailyInfoWidget": 1}})");
    host.checkReloadRequests();
    EXPECT_EQ(host.timelineRequests("HaloTally"), 3);
    EXPECT_EQ(host.timelineRequests("DailyInfoWidget"), 4);
}

TEST(WidgetHost, NoticesAReloadRequestWrittenToTheFolder)
{
    StoreFolder folder;
    folder.writeStore(R"({"counter": 10})");
    WidgetHost host{Provider(folder.storeFile())};
    host.start();
    // The store is written before the note: a host that reacted to the note first could read the
    // old count of 10 and would then have no reason to read again.
    folder.writeStore(R"({"counter": 11})");
    folder.writeReloadNote(R"({"sequence": 1, "kinds": {"HaloTally": 1}})");
    EXPECT_TRUE(waitFor([&] { return host.entry("HaloTally").counter == 11; }));
    EXPECT_EQ(host.entry("ProgressCounter").counter, 10);
}

TEST(WidgetHost, AsksAgainWhenTheTimelineRunsOutWithinItsBudget)
{
    StoreFolder folder;
    folder.writeStore(R"({"counter": 10})");
    WidgetHost host(Provider(folder.storeFile()), std::chrono::milliseconds(150));
    // Taken before start(), so the due time cannot lie less than the full 150 ms after it.
    const QDateTime before = QDateTime::currentDateTime();
    host.start();
    const std::optional<QDateTime> due = host.nextPolicyReload("HaloTally");
    ASSERT_TRUE(due);
    EXPECT_GE(before.msecsTo(*due), 150);
    // No note is written here, so only a timeline running out can bring the 12 in.
    folder.writeStore(R"({"counter": 12})");
    EXPECT_TRUE(waitFor([&] { return host.entry("CircularProgressCounter").counter == 12; }));
    EXPECT_GE(host.timelineRequests("CircularProgressCounter"), 2);

    WidgetHost patient{Provider(folder.storeFile())};
    patient.start();
    // One minute of slack, because some of the 15 minutes has already passed when the clock is
    // read.
    EXPECT_GE(QDateTime::currentDateTime().msecsTo(*patient.nextPolicyReload("HaloTally")), 14 * 60 * 1000)
        << "15 minutes by default";
}
