#pragma once

#include "core/platform/background_tasks/background_task_manager.h"

#include <QCoroTask>

namespace tamsel {

// The names of the periodic background tasks; each is also its unique name.
namespace BackgroundTaskNames {
inline constexpr char counter[] = "counterBackground.iOSBackgroundAppRefresh";
inline constexpr char dailyInfo[] = "dailyInfoBackground.iOSBackgroundAppRefresh";
inline constexpr char dailyNotification[] = "dailyNotification.iOSBackgroundAppRefresh";
inline constexpr char timer[] = "timerBackground.iOSBackgroundAppRefresh";
} // namespace BackgroundTaskNames

// Registers and cancels the periodic background tasks with the platform's task manager
// (from the registry). Failures reach the caller, except in startMotivationalNotifications.
class BackgroundServices {
public:
    // The registrations as made by the operations below.
    static PeriodicTaskRegistration counterTask();
    static PeriodicTaskRegistration dailyInfoTask();
    static PeriodicTaskRegistration dailyNotificationTask();
    static PeriodicTaskRegistration timerTask();

    // The counter task: every 24 h, first after 60 s, no network needed.
    static QCoro::Task<void> startPeriodicBackgroundCounter();
    // The timer task: every 60 s, no delay, no network needed.
    static QCoro::Task<void> startPeriodicBackgroundTimer();
    // The tip task: every 24 h, first after 60 s, needs the network.
    static QCoro::Task<void> startPeriodicBackgroundDailyInfo();
    // The message-of-the-day task: every 24 h, no delay; a failure is printed and swallowed.
    static QCoro::Task<void> startMotivationalNotifications();
    // Cancels the counter, tip and timer tasks, in this order.
    static QCoro::Task<void> cancelPeriodicBackgroundCounter();
    // Cancels the message-of-the-day task.
    static QCoro::Task<void> cancelMotivationalNotifications();
};

} // namespace tamsel
