/*
 * Drives the counter's cubit through its life: starting, ticking, slips, victories, reset, restore
 * from the profile, certificates and the list of war events. A call changes the kept counter, and
 * the effects are then read from the secure storage, the home-screen widget's store, the recorded
 * requests, the toasts and the navigation calls. The fake clock decides what time it is, while the
 * cubit's ticks come from real timers, so some tests set the clock and then really wait. Requests
 * run on after a call returns, so settle() comes before their results are checked.
 */
#include "shared/account/current_user.h"
#include "core/background_service/background_services.h"
#include "core/helpers/database_helper.h"
#include "core/helpers/secure_storage_helper.h"
#include "support/run_task.h"
#include "core/counter/counter_widget_feed.h"
#include "core/platform/home_widget/home_widget_bridge.h"
#include "core/utilities/clock.h"
#include "core/utilities/toast_service.h"
#include "core/utilities/utils.h"
#include "features/counter/data/repo/counter_local_service.h"
#include "features/counter/data/repo/counter_repo.h"
#include "features/counter/presentation/counter_cubit.h"
#include "features/counter/presentation/war_events_cubit.h"
#include "core/models/tracker_model.h"
#include "support/state_recorder.h"
#include "support/test_doubles.h"
#include "unit/counter/counter_clock_test.h"
#include "support/kept_counter.h"
#include "support/signed_in_user.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace tamsel;
using namespace tamsel::counter;
using namespace tamsel::test;
namespace K = SecureStorageKeys;

namespace {

// Adds the cubit and the widget's in-memory store to the signed-in session with its fixed clock.
class CounterCubitTest : public CounterClockTest {
protected:
    void SetUp() override
    {
        CounterClockTest::SetUp();
        // The cast reaches the in-memory bridge behind the interface, whose values a test can read
        // back. With another kind of bridge the widget checks would mean nothing, so the set-up
        // fails there.
        bridge = std::dynamic_pointer_cast<InMemoryHomeWidgetBridge>(getIt().get<HomeWidgetBridge>());
        ASSERT_TRUE(bridge);
        cubit = std::make_shared<CounterCubit>(getIt().get<CounterRepo>(), getIt().get<CounterStore>(),
                                               getIt().get<CurrentUser>(), getIt().get<ToastService>(),
                                               getIt().get<SecureStorageHelper>(), getIt().get<BackgroundServices>(),
                                               getIt().get<CounterWidgetFeed>());
    }
    void TearDown() override
    {
        // The cubit is closed before the base class waits for the network and gives up the fake
        // clock.
        cubit->close();
        CounterClockTest::TearDown();
    }

    void running(const char *start) { keepRunningCounter(at(start)); }
    static const CounterValues &values() { return counterStore().values(); }
    // Tells a store that was never written (no value) from a written 0. The count is kept as a
    // 64-bit integer, and std::get throws if another type is found.
    std::optional<int> widgetCounter() const
    {
        const auto value = bridge->value(QStringLiteral("group.halo_tally"), QStringLiteral("counter"));
        if (!value)
            return std::nullopt;
        return int(std::get<qint64>(*value));
    }
    void settle() { network().waitUntilIdle(); }

    std::shared_ptr<InMemoryHomeWidgetBridge> bridge;
    std::shared_ptr<CounterCubit> cubit;
};

// Days are full 24-hour spans since the start, not calendar dates: from 21:00 to 20:59 the next
// day is 0 days although the date has changed, and one minute later it is 1.
TEST_F(CounterCubitTest, InitialisationMirrorsWritesTheWidgetAndRunsTheClock)
{
    running("2024-05-09 21:00:00");
    clock->setNow(at("2024-05-10 20:59:00"));
    cubit->initCounterData();
    settle();
    EXPECT_EQ(cubit->days(), 0) << "23 h 59 min is not a whole day";
    EXPECT_EQ(cubit->hours(), 23);
    EXPECT_EQ(cubit->minutes(), 59);
    EXPECT_TRUE(cubit->clockRunning());
    EXPECT_EQ(widgetCounter(), 0);
    const auto mirrors = network().requestsTo("GET", "/api/v2/user/recovery_counter");
    ASSERT_EQ(mirrors.size(), 1);
    // Compared in decoded form, since the space and colons of the date may be escaped in the URL.
    EXPECT_EQ(mirrors[0].query().queryItemValue("counter_start_date", QUrl::FullyDecoded), "2024-05-09 21:00:00.000");
    EXPECT_FALSE(mirrors[0].query().hasQueryItem("counter_shape"));

    clock->setNow(at("2024-05-10 21:00:00"));
    cubit->initCounterData();
    settle();
    EXPECT_EQ(cubit->days(), 1);
    EXPECT_EQ(widgetCounter(), 1);
}

// The shown time is advanced one second a tick, not read from the clock; passing 23:59:59
// works it out again from the start and mirrors the counter.
TEST_F(CounterCubitTest, ClockAdvancesByTicksAndRollsOverFromTheStart)
{
    // The clock stands 23 h 59 min 58 s after the start, two ticks before the rollover.
    running("2024-05-09 12:30:00");
    clock->setNow(at("2024-05-10 12:29:58"));
    cubit->initCounterData();
    cubit->watchClock(); // a view shows the clock
    settle();
    // Opening has already mirrored the counter once; clearing leaves only what the ticks cause.
    network().clearRequests();
    EXPECT_EQ((ClockParts{cubit->hours(), cubit->minutes(), cubit->seconds()}), (ClockParts{23, 59, 58}));

    clock->setNow(at("2024-05-10 12:29:54")); // the system clock moved back: a tick still adds one
    QTest::qWait(1100);
    EXPECT_EQ(cubit->seconds(), 59) << "advanced by one, not read from the clock";
    // Two sources are told apart here. The shown second goes from 58 to 59 by the tick, while the
    // total is measured from the start to the clock's 12:29:54, six seconds short of a day.
    EXPECT_EQ(cubit->totalSeconds(), 24 * 3600 - 6) << "the totals follow the time since the start";
    EXPECT_TRUE(network().requestsTo("GET", "/api/v2/user/recovery_counter").isEmpty());

    // The next tick passes 23:59:59.
    clock->setNow(at("2024-05-10 12:30:01"));
    // Ticks come from a real timer, so the test polls for the rollover instead of relying on one
    // exact wait.
    QTRY_VERIFY_WITH_TIMEOUT(cubit->hours() == 0, 3000);
    settle();
    EXPECT_EQ(cubit->days(), 1);
    // The clock stands one second past the full day. Adding ticks alone would give 0:00:00, so the
    // second 1 shows that the time was taken from the start again.
    EXPECT_EQ((ClockParts{cubit->hours(), cubit->minutes(), cubit->seconds()}), (ClockParts{0, 0, 1}))
        << "worked out again from the start";
    EXPECT_EQ(network().requestsTo("GET", "/api/v2/user/recovery_counter").size(), 1) << "the new day is mirrored";
}

// The main layout at rest woke every second for a clock that no view showed: the clock ticks
// only while a view shows it, and unseen it wakes only when the day count changes.
TEST_F(CounterCubitTest, ClockTicksOnlyWhileAViewShowsIt)
{
    // Running and ticking are two things: a running counter has a clock, but it wakes each second
    // only while at least one view watches. Each watchClock() therefore needs its unwatchClock().
    running("2024-05-09 12:30:00");
    clock->setNow(at("2024-05-10 09:00:00"));
    cubit->initCounterData();
    EXPECT_TRUE(cubit->clockRunning());
    EXPECT_FALSE(cubit->clockTicking()) << "no view shows the clock";
    QSignalSpy ticks(cubit.get(), &CounterCubit::clockChanged);
    QTest::qWait(1200);
    EXPECT_EQ(ticks.size(), 0);

    cubit->watchClock();
    // Watchers are counted, so the first view to leave must not stop the clock for the other.
    cubit->watchClock(); // two views
    EXPECT_TRUE(cubit->clockTicking());
    ticks.clear();
    // Ticks have a signal of their own, so that bindings on `changed` are left alone every second.
    QSignalSpy others(cubit.get(), &CounterCubit::changed);
    QTest::qWait(1200);
    EXPECT_GE(ticks.size(), 1);
    EXPECT_EQ(others.size(), 0) << "a tick re-evaluated every binding of the page, the picker's "
                                   "days with them, which read the time zone from the disk";
    cubit->unwatchClock();
    EXPECT_TRUE(cubit->clockTicking()) << "one view still shows it";
    cubit->unwatchClock();
    EXPECT_FALSE(cubit->clockTicking());
    EXPECT_TRUE(cubit->clockRunning());

    // Stopping wins over watching: the clock has to be started again before a view can make it
    // tick.
    cubit->stopClock();
    cubit->watchClock();
    EXPECT_FALSE(cubit->clockTicking()) << "a view alone does not start a stopped clock";
    cubit->unwatchClock();
}

// A clock that did not tick while unseen shows the right time as soon as a view shows it
// again, and a whole day that passed meanwhile is counted, mirrored and written to the
// widget store; unseen, the day count still changes at its moment.
TEST_F(CounterCubitTest, ShownTimeIsRightAfterAPauseAndTheDayChangesUnseen)
{
    running("2024-05-09 12:30:00");
    clock->setNow(at("2024-05-10 09:00:00"));
    cubit->initCounterData();
    cubit->watchClock();
    cubit->unwatchClock();

    clock->setNow(at("2024-05-10 11:17:43"));
    cubit->watchClock();
    // From 12:30:00 to 11:17:43 the next day is 22 h 47 min 43 s. The time is right at once,
    // without waiting for a tick.
    EXPECT_EQ((ClockParts{cubit->hours(), cubit->minutes(), cubit->seconds()}), (ClockParts{22, 47, 43}));
    EXPECT_EQ(cubit->totalSeconds(), 22 * 3600 + 47 * 60 + 43);
    cubit->unwatchClock();

    settle();
    network().clearRequests();
    // Two days and five seconds after the start, with 0 days counted so far. Both days are caught
    // up in one step, with a single mirror request.
    clock->setNow(at("2024-05-11 12:30:05"));
    cubit->watchClock();
    settle();
    EXPECT_EQ(cubit->days(), 2);
    EXPECT_EQ((ClockParts{cubit->hours(), cubit->minutes(), cubit->seconds()}), (ClockParts{0, 0, 5}));
    EXPECT_EQ(widgetCounter(), 2);
    EXPECT_EQ(network().requestsTo("GET", "/api/v2/user/recovery_counter").size(), 1);
    cubit->unwatchClock();

    // Unseen, a quarter of a second before the third day.
    clock->setNow(at("2024-05-12 12:29:59").addMSecs(750));
    // The fake clock has jumped, so the counter is initialised again to plan its wake-up from the
    // new time, 250 ms before the day changes.
    cubit->initCounterData();
    settle();
    network().clearRequests();
    EXPECT_EQ(cubit->days(), 2);
    clock->setNow(at("2024-05-12 12:30:00"));
    // A real wait of 600 ms leaves room for the wake-up after 250 ms. No view is watching, so a
    // tick cannot be what changes the day.
    QTest::qWait(600);
    settle();
    EXPECT_EQ(cubit->days(), 3);
    EXPECT_EQ(widgetCounter(), 3);
    EXPECT_EQ(network().requestsTo("GET", "/api/v2/user/recovery_counter").size(), 1);
    EXPECT_FALSE(cubit->clockTicking());
}

TEST_F(CounterCubitTest, StartDateInThePastStartsTheCounterAndAFutureOneIsRefused)
{
    // The clock stands at 12:00, so 12:01 is one minute ahead and already refused.
    cubit->setCounterDate(QDate(2024, 5, 10), 12, 1);
    EXPECT_FALSE(counterStore().active());
    ASSERT_EQ(toasts().size(), 1);
    EXPECT_EQ(toasts()[0], (Toast{"Invalid date and time please select valid date and time", ToastStates::warning}));
    clearToasts();

    cubit->setCounterDate(QDate(2021, 8, 13), 12, 0); // 1,001 days ago: administrators only
    EXPECT_FALSE(counterStore().active());
    clearToasts();

    // A longest streak of 40 days is set beforehand to show that a new start giving 30 does not
    // lower it.
    keepCounter([](CounterValues &v) { v.longestCleanDays = 40; });
    test::changeProfile([](ProfileModel &p) { p.dailyTrackerPoints = 0; });
    // From 10 April 08:30 to 10 May 12:00 is 30 days and some hours, stored as 30.
    cubit->setCounterDate(QDate(2024, 4, 10), 8, 30);
    settle();
    EXPECT_TRUE(cubit->isIn<StartCounter>());
    EXPECT_TRUE(counterStore().active());
    EXPECT_EQ(stored(K::counterActive), QString("1"));
    EXPECT_EQ(stored(K::counterStartDate), QString("2024-04-10 08:30:00.000"));
    EXPECT_EQ(stored(K::lastCleanDate), QString("2024-04-10 08:30:00.000"));
    EXPECT_EQ(stored(K::cleanDays), QString("30"));
    EXPECT_EQ(values().longestCleanDays, 40);
    EXPECT_EQ(widgetCounter(), 30);
    // Starting so far back reaches a shield at once: its page opens with level 5, and that level
    // is stored as shown.
    ASSERT_EQ(navigator.calls.size(), 1);
    EXPECT_EQ(navigator.calls[0].location, "/last-shield");
    EXPECT_EQ(navigator.calls[0].extra, QVariant(5));
    EXPECT_EQ(stored(K::lastShieldShown), QString("5"));
}

// Regression: the picker offered 31 days in every month, and 31 February became 3 March.
TEST_F(CounterCubitTest, ADayTheMonthLacksIsRefused)
{
    cubit->setCounterStart(2024, 2, 31, 8, 0);
    EXPECT_FALSE(counterStore().active()) << "not moved to 2 March";
    ASSERT_EQ(toasts().size(), 1);
    EXPECT_EQ(toasts()[0].state, ToastStates::warning);

    // 2024 is a leap year, so the 29th exists and is taken: the check follows the actual month,
    // not a fixed number of days.
    cubit->setCounterStart(2024, 2, 29, 8, 0);
    settle();
    EXPECT_TRUE(counterStore().active());
    EXPECT_EQ(stored(K::counterStartDate), QString("2024-02-29 08:00:00.000"));
}

// The date picker, then the time picker: each end is a state; closed without a value, the
// picker's value is now again, and after a start (taken or refused) both are now again.
TEST_F(CounterCubitTest, DateThenTimePickersKeepWhatWasPicked)
{
    // The fake clock stands still, so this moment can be compared exactly with the pickers' values
    // later.
    const QDateTime now = clockNow();
    StateRecorder states(*cubit);
    cubit->selectDate(2024, 3, 1);
    EXPECT_EQ(cubit->pickedDate().date(), QDate(2024, 3, 1));
    EXPECT_EQ(states.names.last(), "SelectDateState");
    cubit->cancelDate();
    EXPECT_EQ(cubit->pickedDate(), now);

    cubit->selectDate(2024, 3, 1);
    cubit->setCounterStart(2024, 3, 1, 21, 30);
    EXPECT_TRUE(counterStore().active());
    EXPECT_TRUE(states.names.contains("SelectTimeState"));
    EXPECT_EQ(states.names.last(), "StartCounter");
    EXPECT_EQ(cubit->pickedDate(), now);
    EXPECT_EQ((QTime(cubit->pickedHour(), cubit->pickedMinute())), QTime(now.time().hour(), now.time().minute()));

    cubit->selectDate(2024, 3, 2);
    // Cancelling the time drops neither the picked day nor the running counter, which keeps the
    // start from the round before.
    cubit->cancelTime();
    EXPECT_EQ(states.names.last(), "SelectTimeState");
    EXPECT_EQ(cubit->pickedDate().date(), QDate(2024, 3, 2)) << "the picked day stays until a start";
    EXPECT_EQ(stored(K::counterStartDate), QString("2024-03-01 21:30:00.000")) << "no time, no start";
}

TEST_F(CounterCubitTest, CertificateAnnouncedAboveTheLevelOnlyWhenReachedDirectly)
{
    running("2024-05-09 12:00:00");
    // A shown shield of 0 and a certificate level of 4 are the stored marks that viewShield()
    // compares with.
    keepCounter([](CounterValues &v) {
        v.lastShieldShown = 0;
        v.lastShieldCertificate = 4;
    });
    test::changeProfile([](ProfileModel &p) { p.dailyTrackerPoints = 30; });
    cubit->viewShield();
    ASSERT_EQ(navigator.calls.size(), 1) << "level 0 is not above 0";
    EXPECT_EQ(navigator.calls[0].location, "/last-certificate");
    EXPECT_EQ(navigator.calls[0].extra, QVariant(0));

    navigator.calls.clear();
    // Sets the mark back to 4, so both rounds start from the same place and only the points
    // differ.
    keepCounter([](CounterValues &v) { v.lastShieldCertificate = 4; });
    test::changeProfile([](ProfileModel &p) { p.dailyTrackerPoints = 55; }); // level 6 carries none: the skipped certificate stays skipped
    cubit->viewShield();
    EXPECT_TRUE(navigator.calls.isEmpty());
    // The mark moves up to 6 even though no page was opened.
    EXPECT_EQ(stored(K::lastShieldCertificate), QString("6"));
}

TEST_F(CounterCubitTest, SlipIsRecordedLocallyEvenWhenTheServerFails)
{
    // Nine days and four hours before the clock's time, which gives the nine days expected below.
    running("2024-05-01 08:00:00");
    network().on("POST", "/api/v2/slip-day").reply(500, QJsonObject{{"success", false}, {"message", "Server down"}});
    StateRecorder states(*cubit);

    // The local part is done when the call returns; the request is still open. The failure that
    // arrives later changes the state but takes nothing back.
    cubit->addSlip();
    EXPECT_EQ(states.names.last(), "CountSlip") << "before the server has answered";
    settle();

    EXPECT_TRUE(cubit->isIn<FollowupError>());
    EXPECT_FALSE(cubit->followupBusy());
    EXPECT_EQ(values().numberOfSlips, 1);
    EXPECT_EQ(values().slipDays, 1);
    EXPECT_EQ(values().longestCleanDays, 9);
    EXPECT_EQ(stored(K::lastCleanDate), QString("2024-05-10 12:00:00.000"));
    EXPECT_EQ(stored(K::numberOfSlips), QString("1"));
    EXPECT_EQ(stored(K::longestCleanDays), QString("9")) << "the streak the slip ends";
    EXPECT_FALSE(stored(K::cleanDays)) << "a slip does not store the clean days";
    // The widget still shows nine days: a slip moves the last clean date and leaves the counter's
    // start alone.
    EXPECT_EQ(widgetCounter(), 9);
    EXPECT_EQ(network().requestsTo("POST", "/api/v2/slip-day").size(), 1);
}

TEST_F(CounterCubitTest, VictoryChangesNothingLocally)
{
    running("2024-05-01 08:00:00");
    network().on("POST", "/api/v2/victory").reply(200, kOk);
    QSignalSpy done(cubit.get(), &CounterCubit::followupDone);
    // A victory only reports to the back end. Its success is told by the state and by one signal
    // that carries the kind of follow-up.
    runTask(cubit->submitVictory());
    EXPECT_TRUE(cubit->isIn<AddVictoryState>());
    ASSERT_EQ(done.size(), 1);
    EXPECT_EQ(done[0][0].value<CounterCubit::Followup>(), CounterCubit::Followup::Victory);
    EXPECT_EQ(values().numberOfSlips, 0);
}

// A reset zeroes the home-screen widget's count too, so it never keeps showing the old one.
TEST_F(CounterCubitTest, ResetWritesZeroToTheWidgetStore)
{
    // 1 April 08:00 to 10 May 12:00 is 39 full days, and the widget must show them before the
    // reset for the 0 afterwards to mean anything.
    running("2024-04-01 08:00:00");
    keepCounter([](CounterValues &v) {
        v.longestCleanDays = 39;
        v.lastShieldShown = 5;
        v.lastShieldCertificate = 5;
    });
    cubit->initCounterData();
    settle();
    ASSERT_EQ(widgetCounter(), 39);
    network().on("POST", "/api/v2/user/reset_counter").reply(200, kOk);
    QSignalSpy succeeded(cubit.get(), &CounterCubit::resetSucceeded);

    runTask(cubit->resetCounter());
    settle();

    EXPECT_EQ(widgetCounter(), 0);
    EXPECT_EQ(succeeded.size(), 1);
    EXPECT_TRUE(cubit->isIn<ResetCounter>());
    EXPECT_FALSE(counterStore().active());
    // The active flag and the start date are removed from storage, while the longest streak and
    // the shown shield are written as 0. The certificate level outlives the reset.
    EXPECT_FALSE(stored(K::counterActive));
    EXPECT_FALSE(stored(K::counterStartDate));
    EXPECT_EQ(stored(K::longestCleanDays), QString("0"));
    EXPECT_EQ(stored(K::lastShieldShown), QString("0"));
    EXPECT_EQ(values().lastShieldCertificate, 5);
    EXPECT_EQ(cubit->days(), 0);
}

// A failed reset ends as a reset (the local one stands) and says nothing more.
TEST_F(CounterCubitTest, FailedResetKeepsTheLocalReset)
{
    running("2024-04-01 08:00:00");
    network().on("POST", "/api/v2/user/reset_counter").reply(500, QJsonObject{{"success", false}, {"message", "Try later"}});
    StateRecorder states(*cubit);

    runTask(cubit->resetCounter());

    // The error is passed through on the way, and the final state is the same as after a success,
    // so both are looked up in the recorded list.
    EXPECT_TRUE(states.names.contains("ResetCounterError"));
    EXPECT_EQ(states.names.last(), "ResetCounter");
    EXPECT_TRUE(toasts().isEmpty());
    EXPECT_FALSE(counterStore().active()) << "the local reset stands";
}

TEST_F(CounterCubitTest, RestoreFromTheProfileWritesEveryKeyAndStopsTheClock)
{
    // The profile's own numbers are set to disagree with its dates: it says 1 clean day and a
    // longest streak of 4.
    TrackerModel tracker;
    tracker.counterStartDate = QStringLiteral("2024-05-01T10:00:00.000000Z");
    tracker.lastCleanDate = QStringLiteral("2024-05-03T10:00:00.000000Z");
    tracker.numberOfSlips = 2;
    tracker.counterShape = 99;
    tracker.longestCleanDays = 4;
    tracker.cleanDays = 1;

    cubit->setCounterData(tracker);
    settle();

    EXPECT_TRUE(counterStore().active());
    EXPECT_EQ(stored(K::counterStartDate), QString("2024-05-01 10:00:00.000"));
    // Worked out from the start date, 1 May to 10 May, and not taken from the profile's 1.
    EXPECT_EQ(stored(K::cleanDays), QString("9"));
    EXPECT_EQ(stored(K::counterShape), QString("0")) << "a shape outside 0..11 falls back to 0";
    // The streak runs from the last clean date: 3 May to 10 May is 7 days, more than the profile's
    // 4.
    EXPECT_EQ(stored(K::longestCleanDays), QString("7")) << "never below the current streak";
    EXPECT_FALSE(cubit->clockRunning());
    EXPECT_EQ(widgetCounter(), 9);

    TrackerModel broken;
    broken.counterStartDate = QStringLiteral("2024-05-01T10:00:00Z");
    // Switched off first, so that a restore from the incomplete profile would be noticed.
    keepCounter([](CounterValues &v) { v.active = false; });
    cubit->setCounterData(broken);
    EXPECT_FALSE(counterStore().active()) << "without a last clean date nothing changes";
}

TEST_F(CounterCubitTest, CertificatesAndTheirDownloadInsideTheDocumentsFolder)
{
    network().on("GET", "/api/v2/certificates").reply(200, QJsonObject{
        {"success", true}, {"message", "ok"},
        {"data", QJsonArray{QJsonObject{{"id", 7}, {"image", "https://x.test/7.jpg"}, {"days", 30}, {"obtained", true}},
                            QJsonObject{{"id", 8}, {"image", "https://x.test/8.jpg"}, {"days", 60}, {"obtained", false}}}}});
    runTask(cubit->getCertificates());
    ASSERT_EQ(cubit->certificates().size(), 2);
    EXPECT_FALSE(cubit->certificatesLoading());
    EXPECT_TRUE(cubit->certificates()[0].obtained);

    // The picture is sent as raw bytes, and the saved file must hold exactly these.
    network().on("GET", "/api/v2/certificates/7/download").replyRaw(200, "JPEGDATA", "image/jpeg");
    const int toastsBefore = int(toasts().size());
    runTask(cubit->downloadCertificate(QStringLiteral("7"), 30));
    EXPECT_TRUE(cubit->isIn<DownloadCertificateSuccess>());
    const QString path = CounterCubit::certificateFilePath(30);
    EXPECT_TRUE(path.startsWith(QDir(Utils::applicationDocumentsPath()).absolutePath()));
    EXPECT_TRUE(path.endsWith("/Certificate 30 Days.jpg")) << "named as its caption";
    ASSERT_EQ(int(toasts().size()), toastsBefore + 1);
    EXPECT_EQ(toasts().last(), (Toast{"Certificate saved to " + QDir::toNativeSeparators(path), ToastStates::success}))
        << "the download says where the file went";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "JPEGDATA");
    file.remove();
    // The path is built from the current language on each call, so the same certificate has
    // another file name after a switch.
    session().appLanguage = QStringLiteral("ar");
    EXPECT_TRUE(CounterCubit::certificateFilePath(30).endsWith(QString::fromUtf8("/شهادة 30 يوم.jpg")));
    session().appLanguage = QStringLiteral("en");

    // An id from the server stays one path segment.
    runTask(cubit->downloadCertificate(QStringLiteral("a/../b?x=1"), 60));
    QStringList downloads;
    // The URLs are read fully encoded, because a decoded form could turn %2F back into a slash and
    // hide the difference.
    for (const RecordedRequest &request : network().requests())
        if (request.url.toString(QUrl::FullyEncoded).contains("/certificates/a"))
            downloads << request.url.toString(QUrl::FullyEncoded);
    ASSERT_EQ(downloads.size(), 1);
    // Slashes, the question mark and the equals sign are escaped, so the id can neither climb to
    // another path nor add a query.
    EXPECT_TRUE(downloads[0].endsWith("/certificates/a%2F..%2Fb%3Fx%3D1/download")) << downloads[0].toStdString();
    EXPECT_FALSE(QFile::exists(CounterCubit::certificateFilePath(60)));
    EXPECT_TRUE(cubit->isIn<DownloadCertificateError>());
    EXPECT_EQ(int(toasts().size()), toastsBefore + 1) << "a failed download shows nothing";

    // Status 200 is not enough: a body with `success` false counts as a failure.
    network().on("GET", "/api/v2/certificates").reply(200, QJsonObject{{"success", false}, {"message", "no"}});
    runTask(cubit->getCertificates());
    EXPECT_TRUE(cubit->isIn<GetCertificatesFailure>());
}

TEST_F(CounterCubitTest, WarEventsFallBackToTheOfflineCopyOnlyWithoutInternet)
{
    // Emptied so that the first failure finds no offline copy and has to be reported.
    getIt().get<DatabaseHelper>()->clearTable(QStringLiteral("WAR_EVENTS"));
    WarEventsCubit events(getIt().get<CounterRepo>());
    // An unknown host stands for having no internet, unlike the 500 at the end, which is an
    // answer.
    network().on("GET", "/api/v2/my-war-titles").fail(QNetworkReply::HostNotFoundError);
    runTask(events.getWarTitles());
    EXPECT_EQ(events.status(), LoadStatus::Failed) << "an empty offline copy";

    network().on("GET", "/api/v2/my-war-titles").reply(200, QJsonObject{
        {"success", true}, {"message", "ok"},
        {"data", QJsonArray{QJsonObject{{"name", "Victory Day"}, {"type", "1"}, {"achieved", true},
                                        {"date", "2024-05-09T20:00:00"}},
                            QJsonObject{{"name", "Slip Day"}, {"days", "x"}, {"type", "2"}, {"achieved", true}}}}});
    // A successful read also fills the offline copy, which the next failure falls back to.
    runTask(events.getWarTitles());
    ASSERT_EQ(events.warEvents().size(), 2);
    EXPECT_EQ(events.warEvents()[0].days, 1) << "missing days read as 1";
    EXPECT_EQ(events.warEvents()[1].days, 1) << "unreadable days read as 1";
    EXPECT_EQ(events.warEvents()[1].date, clock->now()) << "a missing date is the moment it was read";

    network().on("GET", "/api/v2/my-war-titles").fail(QNetworkReply::HostNotFoundError);
    runTask(events.getWarTitles());
    EXPECT_EQ(events.status(), LoadStatus::Loaded);
    ASSERT_EQ(events.warEvents().size(), 2);
    EXPECT_EQ(events.warEvents()[0].name, "Victory Day");

    // The copy holds two events by now and is still not used, so an error from the server is not
    // hidden behind old data.
    network().on("GET", "/api/v2/my-war-titles").reply(500, QJsonObject{{"success", false}, {"message", "Boom"}});
    runTask(events.getWarTitles());
    EXPECT_EQ(events.status(), LoadStatus::Failed) << "only the no-internet case reads the copy";
}

} // namespace
