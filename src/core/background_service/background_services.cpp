#include "core/background_service/background_services.h"

#include "core/di/service_locator.h"
#include "core/logging/app_log.h"

namespace tamsel {

namespace {

using namespace std::chrono_literals;
using NetworkType = BackgroundTaskConstraints::NetworkType;

PeriodicTaskRegistration task(const char *name, std::chrono::seconds frequency, std::chrono::seconds initialDelay,
                              NetworkType network, const char *tag)
{
    PeriodicTaskRegistration r;
    r.uniqueName = QLatin1String(name);
    r.taskName = QLatin1String(name);
    r.frequency = frequency;
    r.initialDelay = initialDelay;
    r.constraints.networkType = network; // battery, charging, idle and storage: not required
    r.tag = QLatin1String(tag);
    return r;
}

std::shared_ptr<BackgroundTaskManager> manager()
{
    return getIt().get<BackgroundTaskManager>();
}

} // namespace

PeriodicTaskRegistration BackgroundServices::counterTask()
{
    return task(BackgroundTaskNames::counter, 24h, 60s, NetworkType::notRequired, "backgroundCounterTag");
}

PeriodicTaskRegistration BackgroundServices::dailyInfoTask()
{
    return task(BackgroundTaskNames::dailyInfo, 24h, 60s, NetworkType::connected, "backgroundDailyInfoTag");
}

PeriodicTaskRegistration BackgroundServices::dailyNotificationTask()
{
    return task(BackgroundTaskNames::dailyNotification, 24h, 0s, NetworkType::notRequired,
                "backgroundDailyNotificationTag");
}

PeriodicTaskRegistration BackgroundServices::timerTask()
{
    return task(BackgroundTaskNames::timer, 60s, 0s, NetworkType::notRequired, "backgroundTimerTag");
}

QCoro::Task<void> BackgroundServices::startPeriodicBackgroundCounter()
{
    manager()->registerPeriodicTask(counterTask());
    co_return;
}

QCoro::Task<void> BackgroundServices::startPeriodicBackgroundTimer()
{
    manager()->registerPeriodicTask(timerTask());
    co_return;
}

QCoro::Task<void> BackgroundServices::startPeriodicBackgroundDailyInfo()
{
    manager()->registerPeriodicTask(dailyInfoTask());
    co_return;
}

QCoro::Task<void> BackgroundServices::startMotivationalNotifications()
{
    try {
        manager()->registerPeriodicTask(dailyNotificationTask());
    } catch (const std::exception &e) {
        qCWarning(lcPlatform).noquote() << "Error starting motivational notifications task: " + QString::fromUtf8(e.what());
    }
    co_return;
}

QCoro::Task<void> BackgroundServices::cancelPeriodicBackgroundCounter()
{
    auto m = manager();
    m->cancelByUniqueName(QLatin1String(BackgroundTaskNames::counter));
    m->cancelByUniqueName(QLatin1String(BackgroundTaskNames::dailyInfo));
    m->cancelByUniqueName(QLatin1String(BackgroundTaskNames::timer));
    co_return;
}

QCoro::Task<void> BackgroundServices::cancelMotivationalNotifications()
{
    manager()->cancelByUniqueName(QLatin1String(BackgroundTaskNames::dailyNotification));
    co_return;
}

} // namespace tamsel
