/*
 * Builds the registrations of four periodic background tasks and passes them to a shared task
 * manager, which also cancels them by unique name. The static builders hold each task's timing,
 * network need and tag, and the start methods register what they return. The methods are
 * coroutines that await nothing, so their work is finished by the time the caller gets the task
 * back. The object keeps no record of what was started; that state belongs to the manager.
 */
#include "core/background_service/background_services.h"

#include "core/di/injection.h"
#include "core/logging/app_log.h"

namespace tamsel {

namespace {

using namespace std::chrono_literals;
using NetworkType = BackgroundTaskConstraints::NetworkType;

// One name fills both `uniqueName` and `taskName`, so the cancel methods must pass the same
// BackgroundTaskNames constant that was registered here.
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

} // namespace

BackgroundServices::BackgroundServices(std::shared_ptr<BackgroundTaskManager> manager)
    : m_manager(std::move(manager))
{
}

PeriodicTaskRegistration BackgroundServices::counterTask()
{
    return task(BackgroundTaskNames::counter, 24h, 60s, NetworkType::notRequired, "backgroundCounterTag");
}

PeriodicTaskRegistration BackgroundServices::dailyInfoTask()
{
    // Unlike the other three tasks, this one asks for a connected network.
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

QCoro::Task<void> BackgroundServices::startPeriodicBackgroundCounter() const
{
    // An exception thrown here is kept in the returned task and reaches the caller when it is
    // awaited.
    m_manager->registerPeriodicTask(counterTask());
    co_return;
}

QCoro::Task<void> BackgroundServices::startPeriodicBackgroundTimer() const
{
    m_manager->registerPeriodicTask(timerTask());
    co_return;
}

QCoro::Task<void> BackgroundServices::startPeriodicBackgroundDailyInfo() const
{
    m_manager->registerPeriodicTask(dailyInfoTask());
    co_return;
}

QCoro::Task<void> BackgroundServices::startMotivationalNotifications() const
{
    // A std::exception ends in the log, so a caller awaiting this start sees normal completion
    // even when registration failed.
    try {
        m_manager->registerPeriodicTask(dailyNotificationTask());
    } catch (const std::exception &e) {
        qCWarning(lcPlatform).noquote() << "Error starting motivational notifications task: " + QString::fromUtf8(e.what());
    }
    co_return;
}

QCoro::Task<void> BackgroundServices::cancelPeriodicBackgroundCounter() const
{
    // Cancels three tasks, not just the counter; the daily notification stays registered and has
    // its own cancel method.
    m_manager->cancelByUniqueName(QLatin1String(BackgroundTaskNames::counter));
    m_manager->cancelByUniqueName(QLatin1String(BackgroundTaskNames::dailyInfo));
    m_manager->cancelByUniqueName(QLatin1String(BackgroundTaskNames::timer));
    co_return;
}

QCoro::Task<void> BackgroundServices::cancelMotivationalNotifications() const
{
    m_manager->cancelByUniqueName(QLatin1String(BackgroundTaskNames::dailyNotification));
    co_return;
}

TAMSEL_DI_MODULE(di_order::Core, background_services)
{
    // The manager is looked up when the service is first requested, so it need not be registered
    // before this module runs.
    getIt.registerLazySingleton<BackgroundServices>(
        [&getIt] { return std::make_shared<BackgroundServices>(getIt.get<BackgroundTaskManager>()); });
}

} // namespace tamsel
