// Scheduling a daily announcement that runs for seven years (about 2,550 occurrences) on
// this desktop's notification schedule, against writing the same entries to the schedule
// once. The scheduler computes every occurrence, replaces what it scheduled before for the
// announcement and hands the occurrences over as one batch; it should cost no more than
// about twice the single write.
#include "core/controllers/challenge_cups_counter.h"
#include "core/controllers/notifications/local_notifications_services.h"
#include "core/controllers/notifications/notification_taps.h"
#include "core/controllers/notifications/scheduled_notifications.h"
#include "core/di/injection.h"
#include "core/di/service_locator.h"
#include "core/platform/local_notifications/desktop_local_notifications.h"
#include "core/models/user_scheduled_notification.h"
#include "core/platform/url_launcher/outside_links.h"

#include <QCoreApplication>
#include <QDate>
#include <QJsonObject>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

using namespace tamsel;

namespace {

// Builds the announcement from JSON, as a daily 21:30 message. It starts at midnight tomorrow, so
// the first occurrence lies ahead whatever the hour of the run, and the range covers 2,556 or
// 2,557 days, depending on the leap days it spans.
UserScheduledNotification dailyForSevenYears()
{
    const QDate today = QDate::currentDate();
    return UserScheduledNotification::fromJson(QJsonObject{
        {"id", 41},
        {"title", "رسالة اليوم"},
        {"content", "خطوة صغيرة كل يوم تصنع فرقا كبيرا"},
        {"frequency", "daily"},
        {"send_at_time", "21:30"},
        {"start_at", today.addDays(1).toString(Qt::ISODate) + "T00:00:00"},
        {"end_at", today.addYears(7).toString(Qt::ISODate) + "T23:59:00"},
        {"buttons", R"([{"text":"افتح","url":"https://tamsel.app","action":"1"}])"},
    });
}

// Gives each benchmark run its own schedule file in a temporary directory, which QTemporaryDir
// deletes with the fixture. The plugin is kept here as well as in the locator, so a benchmark can
// read back what the scheduler wrote through it.
struct Fixture {
    QTemporaryDir dir;
    std::shared_ptr<DesktopLocalNotifications> plugin;

    Fixture()
    {
        configureDependencies(PlatformEnvironment::Test);
        plugin = std::make_shared<DesktopLocalNotifications>(dir.filePath("scheduled_notifications.json"));
        getIt().registerSingletonInstance<LocalNotificationsPlugin>(plugin);
        // The cups counter is fetched from the locator right now, so the dependencies must be
        // configured by this point; the outside links are looked up only when the callback runs.
        LocalNotificationsServices::init(std::make_shared<NotificationTaps>(getIt().get<ChallengeCupsCounter>(), [] { return getIt().get<OutsideLinks>(); }));
    }
};

// Setup stays outside the loop, so only the scheduling is timed. From the second iteration on, the
// schedule already holds the entries of the pass before, so the time includes replacing them.
void BM_ScheduleDailyAnnouncementSevenYears(benchmark::State &state)
{
    Fixture f;
    const UserScheduledNotification announcement = dailyForSevenYears();
    for (auto _ : state)
        ScheduledNotifications::setupScheduledNotification({announcement}, nullptr);
    state.counters["occurrences"] = double(f.plugin->pendingNotificationRequests().size());
}
BENCHMARK(BM_ScheduleDailyAnnouncementSevenYears)->Unit(benchmark::kMillisecond);

// The baseline gets its entries by scheduling the announcement once, untimed, and reading the
// pending list back, so both benchmarks write the same set.
void BM_WriteTheSameEntriesOnce(benchmark::State &state)
{
    Fixture f;
    ScheduledNotifications::setupScheduledNotification({dailyForSevenYears()}, nullptr);
    const QList<PendingNotification> entries = f.plugin->pendingNotificationRequests();
    QList<int> ids;
    for (const PendingNotification &p : entries)
        ids << p.id;
    for (auto _ : state) {
        // Clearing happens with the clock stopped: each timed write then starts from an empty
        // schedule and carries no cost of removing old entries.
        state.PauseTiming();
        f.plugin->cancelAll();
        state.ResumeTiming();
        f.plugin->zonedScheduleMany(entries);
    }
    state.counters["occurrences"] = double(entries.size());
}
BENCHMARK(BM_WriteTheSameEntriesOnce)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object is created before the benchmarks run and outlives them, as Qt classes
    // that rely on an event loop need.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
