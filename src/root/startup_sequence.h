#pragma once

#include "core/di/injection.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>

namespace tamsel {

class CrashReporting;
class OrientationLock;
class CloudMessagingPlatform;
class BackgroundTaskManager;

// The services the start-up brings up, in their fixed order. Every step is a replaceable
// function so that the order itself can be checked; the defaults call the real services.
class StartupSequence {
public:
    using Step = std::function<QCoro::Task<void>()>;

    StartupSequence(std::shared_ptr<CrashReporting> crashReporting, std::shared_ptr<OrientationLock> orientation,
                    std::shared_ptr<CloudMessagingPlatform> cloudMessaging,
                    std::shared_ptr<BackgroundTaskManager> backgroundTasks, PlatformEnvironment environment);

    // The desktop forms of the platform layers.
    static StartupSequence desktop();

    // Step 1: binds crash reporting to the process.
    void bindCrashReporting();
    // Steps 2 to 13, each finished before the next one (steps 9 and 11 run in the
    // background). An error escaping steps 3 to 10 ends the sequence.
    QCoro::Task<void> run();
    // Step 14: starts crash reporting; the caller then shows the root window.
    void startCrashReporting();

    // Steps 4 and 5 come with the notification services.
    static QCoro::Task<void> initNotificationServices();
    static QCoro::Task<void> requestLocalNotificationsPermissions();

    Step lockOrientation, initCloudMessaging, notificationServices, localNotificationsPermissions,
        configureRegistry, waitForScreenSize, initSecureStorage, initSharedPreferences, setupIosCache;
    std::function<void()> saveDeviceId, registerBackgroundTasks, installBlocObserver;

    std::shared_ptr<CrashReporting> crashReporting() const { return m_crashReporting; }

private:
    std::shared_ptr<CrashReporting> m_crashReporting;
    std::shared_ptr<OrientationLock> m_orientation;
    std::shared_ptr<CloudMessagingPlatform> m_cloudMessaging;
    std::shared_ptr<BackgroundTaskManager> m_backgroundTasks;
    PlatformEnvironment m_environment;
};

} // namespace tamsel
