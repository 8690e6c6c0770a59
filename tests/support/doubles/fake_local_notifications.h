#pragma once

#include "core/platform/local_notifications/local_notifications_plugin.h"

#include <QMap>

namespace tamsel {

// Test double of the local-notification facility: records everything, keeps the pending
// notifications by id, reads "now" from the process clock (Clock) and lets a test tap a
// notification or start the application from one.
class FakeLocalNotifications final : public LocalNotificationsPlugin {
public:
    struct Shown {
        int id = 0;
        QString title;
        QString body;
        NotificationDetails details;
        std::optional<QString> payload;
    };

    int initializeCount = 0;
    bool initializeAnswer = true;
    QList<Shown> shown;
    QMap<int, PendingNotification> pending;
    QList<int> cancelledIds;
    int cancelAllCount = 0;
    int scheduleCount = 0;
    std::optional<bool> permissionAnswer; // nothing: this platform asks nothing
    int permissionRequests = 0;
    QString timeZoneName;                 // empty: the system's zone
    std::optional<NotificationLaunchDetails> launchDetails;
    bool failShow = false;

    // Taps a notification while the application runs (through the registered handler).
    // False when no handler is registered.
    bool simulateTap(const NotificationResponse &response);
    // Makes the next launch-details query report a start from this tap.
    void simulateLaunchFrom(const NotificationResponse &response);
    // When the pending notification fires next, by the process clock; nothing when it is
    // not pending or will not fire again.
    std::optional<QDateTime> nextFireTime(int id) const;

    bool initialize(TapHandler onTap) override;
    std::optional<NotificationLaunchDetails> getNotificationAppLaunchDetails() override;
    void show(int id, const QString &title, const QString &body, const NotificationDetails &details,
              const std::optional<QString> &payload) override;
    void zonedSchedule(int id, const QString &title, const QString &body, const QDateTime &scheduledAt,
                       const NotificationDetails &details, const std::optional<QString> &payload,
                       DateTimeComponents matchComponents) override;
    void cancel(int id) override;
    void cancelAll() override;
    QList<PendingNotification> pendingNotificationRequests() override;
    std::optional<bool> requestNotificationsPermission() override;
    QString localTimeZoneName() override;

private:
    TapHandler m_onTap;
};

} // namespace tamsel
