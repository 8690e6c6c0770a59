#pragma once

#include "core/models/notification_action_button_model.h"
#include "core/platform/local_notifications/local_notifications_plugin.h"

#include <QList>
#include <QString>
#include <QTimeZone>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace tamsel {

class NotificationTaps;
class SharedPrefHelper;

// Showing, scheduling and cancelling local notifications. All zoned times are in the
// device's time zone (`location`), set by `init`.
class LocalNotificationsServices {
public:
    // Sets the time zone, registers the tap handler (which routes a tap through `taps`) and
    // looks whether a notification started the application. Errors are printed, never thrown.
    static void init(std::shared_ptr<const NotificationTaps> taps);
    // When a notification tap started the application, keeps its message and action in the
    // session cache until the main layout routes them.
    static void checkIfAppOpenFromTerminated();
    // The first button of `data` whose `action` equals the tapped action; nothing for a tap
    // on the notification itself.
    static std::optional<NotificationActionButtonModel> getCurrentAction(const std::optional<QString> &actionId,
                                                                         const QVariantMap &data);
    // Shows a notification now on channel "1" with a random id. Errors reach the caller.
    static void showNotification(const QString &title, const QString &body, const QString &payload,
                                 const std::optional<QList<NotificationActionButtonModel>> &actions = std::nullopt);
    static void cancelById(int id);
    // Every pending and shown notification (logout); the scheduled announcements' ids kept
    // in `scheduledIds` go with them.
    static void cancelAllNotifications(SharedPrefHelper *scheduledIds);
    // The platform's own notification permission, where the platform has one to ask.
    static void requestLocalNotificationsPermissions();

    // The tap handler: decodes the payload as a push message and routes it through `taps`.
    // Throws when the payload is missing or not a JSON object.
    static void onNotificationResponse(const NotificationResponse &response, const NotificationTaps &taps);

    // The device's time zone (set by init; the system's zone before that).
    static QTimeZone location();
    // The hash of the text of a fresh random UUID, as a positive id (never 0 or 1, the ids
    // of the daily reminders).
    static int randomNotificationId();
    static std::shared_ptr<LocalNotificationsPlugin> plugin();
};

} // namespace tamsel
