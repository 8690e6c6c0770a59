#pragma once

#include "core/models/notification_action_button_model.h"
#include "core/platform/local_notifications/local_notifications_plugin.h"

#include <QList>
#include <QString>

#include <optional>

namespace tamsel {

// The notification channels: id, name and description handed to the platform.
struct NotificationChannel {
    const char *id;
    const char *name;
    const char *description; // null: none
};

namespace NotificationChannels {
// Immediate notifications: push mirrors and finished downloads.
inline constexpr NotificationChannel immediate{"1", "quillon", nullptr};
// The message of the day and the challenges reminder.
inline constexpr NotificationChannel scheduled{"3", "Scheduled Notifications Channel",
                                               "This channel is responsible for scheduled notifications"};
inline constexpr NotificationChannel oneTime{"one_time_scheduled_notifications_channel_id",
                                             "one time Scheduled Notifications Channel", nullptr};
inline constexpr NotificationChannel daily{"daily_scheduled_notifications_channel_id",
                                           "daily Scheduled Notifications Channel", nullptr};
inline constexpr NotificationChannel weekly{"weekly_scheduled_notifications_channel_id",
                                            "weekly Scheduled Notifications Channel", nullptr};
inline constexpr NotificationChannel monthly{"monthly_scheduled_notifications_channel_id",
                                             "monthly Scheduled Notifications Channel", nullptr};
} // namespace NotificationChannels

// The notification category of every notification.
inline constexpr char kNotificationCategory[] = "quillon";

// Builds the details of a notification.
class LocalNotificationDetails {
public:
    // The channel's id and name, a big text of `body` ("" when absent) titled `title`,
    // public visibility, one action per button, and the iOS part.
    static NotificationDetails getNotificationDetails(const std::optional<QList<NotificationActionButtonModel>> &actions,
                                                      const QString &channelId, const QString &channelName,
                                                      const std::optional<QString> &body,
                                                      const std::optional<QString> &title);
    static NotificationDetails getNotificationDetails(const std::optional<QList<NotificationActionButtonModel>> &actions,
                                                      const NotificationChannel &channel,
                                                      const std::optional<QString> &body,
                                                      const std::optional<QString> &title);
    // Present as an alert and with the badge, category "quillon".
    static void getIOSDetails(NotificationDetails &details);
};

} // namespace tamsel
