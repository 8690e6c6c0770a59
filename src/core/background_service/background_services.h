#pragma once

#include "core/platform/background_tasks/background_task_manager.h"

#include <QCoroTask>

#include <memory>

namespace tamsel {

// The names of the periodic background tasks; each is also its unique name.
namespace BackgroundTaskNames {
inline constexpr char counter[] = "counterBackground.iOSBackgroundAppRefresh";
inline constexpr char dailyInfo[] = "dailyInfoBackground.iOSBackgroundAppRefresh";
inline constexpr char dailyNotification[] = "dailyNotification.iOSBackgroundAppRefresh";
inline constexpr char timer[] = "timerBackground.iOSBackgroundAppRefresh";
} // namespace BackgroundTaskNames

// Registers and cancels the periodic background tasks with the platform's task manager.
// The registry holds one; whatever starts or cancels a task takes it through its constructor.
// Failures reach the caller, except in startMotivationalNotifications.
class BackgroundServices {
public:
    explicit BackgroundServices(std::shared_ptr<BackgroundTaskManager> manager);

    // The registrations as made by the operations below.
    static PeriodicTaskRegistration counterTask();
    static PeriodicTaskRegistration dailyInfoTask();
    static PeriodicTaskRegistration dailyNotificationTask();
    static PeriodicTaskRegistration timerTask();

    // The counter task: every 24 h, first after 60 s, no network needed.
    QCoro::Task<void> startPeriodicBackgroundCounter() const;
    // The timer task: every 60 s, no delay, no network needed.
    QCoro::Task<void> startPeriodicBackgroundTimer() const;
    // The tip task: every 24 h, first after 60 s, needs the network.
    QCoro::Task<void> startPeriodicBackgroundDailyInfo() const;
    // The message-of-the-day task: every 24 h, no delay; a failure is printed and swallowed.
    QCoro::Task<void> startMotivationalNotifications() const;
    // Cancels the counter, tip and timer tasks, in this order.
    QCoro::Task<void> cancelPeriodicBackgroundCounter() const;
    // Cancels the message-of-the-day task.
    QCoro::Task<void> cancelMotivationalNotifications() const;

private:
    std::shared_ptr<BackgroundTaskManager> m_manager;
};

} // namespace tamsel
