/*
 * Runs the start-up as a chain of replaceable functions, which the constructor fills with defaults
 * and run() calls one after another. Crash reporting stands outside the chain: the caller binds it
 * and starts it through separate calls. The notification steps come before the registry is
 * configured, so what they are given must not need a lookup yet, whereas the storage steps depend
 * on the registry. An exception leaving a step skips the rest and reaches whoever awaits run().
 */
#include "root/startup_sequence.h"

#include "core/bloc/my_bloc_observer.h"
#include "core/config/app_config.h"
#include "core/controllers/notifications/local_notifications_services.h"
#include "core/controllers/notifications/notification_services.h"
#include "core/logging/app_log.h"
#include "core/platform/background_tasks/background_task_manager.h"
#include "core/platform/cloud_messaging/cloud_messaging_platform.h"
#include "core/platform/crash_reporting/crash_reporting.h"
#include "core/platform/orientation/orientation_lock.h"
#include "root/background_dispatcher.h"
#include "root/service_wiring.h"

#include <QCoroSignal>
#include <QGuiApplication>
#include <QScreen>

namespace tamsel {

StartupSequence::StartupSequence(std::shared_ptr<CrashReporting> crashReporting,
                                 std::shared_ptr<OrientationLock> orientation,
                                 std::shared_ptr<CloudMessagingPlatform> cloudMessaging,
                                 std::shared_ptr<BackgroundTaskManager> backgroundTasks, PlatformEnvironment environment)
    : m_crashReporting(std::move(crashReporting)), m_orientation(std::move(orientation)),
      m_cloudMessaging(std::move(cloudMessaging)), m_backgroundTasks(std::move(backgroundTasks)),
      m_environment(environment)
{
    // The closures capture copies of the pointers and values, not this, so they stay valid when
    // the sequence is copied or moved.
    lockOrientation = [o = m_orientation] { return o->lockPortraitUp(); };
    initCloudMessaging = [c = m_cloudMessaging] { return c->initialize(CloudProjectOptions::fromConfig()); };
    notificationServices = &StartupSequence::initNotificationServices;
    localNotificationsPermissions = &StartupSequence::requestLocalNotificationsPermissions;
    // configureDependencies() is synchronous; the coroutine around it gives it the Step signature.
    configureRegistry = [env = m_environment]() -> QCoro::Task<void> {
        configureDependencies(env);
        co_return;
    };
    // With a primary screen present this finishes at once. Otherwise it suspends until Qt
    // announces one, with no time limit, and the later steps wait with it.
    waitForScreenSize = []() -> QCoro::Task<void> {
        if (!QGuiApplication::primaryScreen())
            co_await qCoro(qGuiApp, &QGuiApplication::primaryScreenChanged);
    };
    initSecureStorage = &wiring::initSecureStorage;
    saveDeviceId = &wiring::saveDeviceIdInBackground;
    initSharedPreferences = &wiring::initSharedPreferences;
    setupIosCache = &wiring::setupIosCache;
    registerBackgroundTasks = [b = m_backgroundTasks] {
        // Without a manager of its own the sequence takes the registry's (built by then).
        try {
            const std::shared_ptr<BackgroundTaskManager> manager = b ? b : getIt().get<BackgroundTaskManager>();
            manager->initialize(&callbackDispatcher);
        } catch (const std::exception &e) {
            // The application runs on; only its periodic refreshes wait for the next start.
            qCWarning(lcStartup) << "background tasks unavailable:" << e.what();
        }
    };
    installBlocObserver = [] { Cubit::setObserver(std::make_shared<MyBlocObserver>()); };
}

StartupSequence StartupSequence::desktop()
{
    // The null manager makes registerBackgroundTasks fall back to the registry's manager.
    return StartupSequence(std::make_shared<FileCrashReporting>(), std::make_shared<DesktopOrientationLock>(),
                           std::make_shared<DesktopCloudMessagingPlatform>(), nullptr, PlatformEnvironment::Desktop);
}

void StartupSequence::bindCrashReporting()
{
    m_crashReporting->bind();
}

QCoro::Task<void> StartupSequence::initNotificationServices()
{
    // Push permission; local notifications and the push listeners only when it is given.
    co_await NotificationServices::init(wiring::notificationTaps());
}

QCoro::Task<void> StartupSequence::requestLocalNotificationsPermissions()
{
    // A std::exception from the request ends here with a warning, so it does not stop the steps
    // that follow.
    try {
        LocalNotificationsServices::requestLocalNotificationsPermissions();
    } catch (const std::exception &e) {
        qCWarning(lcStartup) << "local notification permission:" << e.what();
    }
    co_return;
}

QCoro::Task<void> StartupSequence::run()
{
    co_await lockOrientation();
    co_await initCloudMessaging();
    co_await notificationServices();
    co_await localNotificationsPermissions();
    // This has to precede the storage steps, because their defaults fetch their helpers from the
    // registry.
    co_await configureRegistry();
    co_await waitForScreenSize();
    co_await initSecureStorage();
    // Nothing is awaited here: the default only posts a timer, so the steps below cannot count on
    // the identifier being stored.
    saveDeviceId();
    co_await initSharedPreferences();
    // The default uses the preferences and the secure store together, so it follows the steps that
    // open them.
    co_await setupIosCache();
    registerBackgroundTasks();
    installBlocObserver();
    // Server certificates are verified as usual: no process-wide override is installed.
}

void StartupSequence::startCrashReporting()
{
    // The options are read from AppConfig at this call, not when the sequence is constructed.
    const AppConfig &config = AppConfig::instance();
    m_crashReporting->start(CrashReportingOptions{config.crashReportingDsn, config.tracesSampleRate});
}

} // namespace tamsel
