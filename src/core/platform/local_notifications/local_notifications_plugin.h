#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace tamsel {

// One button of a notification (the Android form: an id reported back on a tap, a label).
struct NotificationAction {
    QString id;
    QString title;
    bool operator==(const NotificationAction &) const = default;
};

// How a notification looks and where it goes: the Android part (channel, big text,
// visibility, buttons) and the iOS part (alert, badge, category).
struct NotificationDetails {
    QString channelId;
    QString channelName;
    std::optional<QString> channelDescription;
    QString bigText;
    std::optional<QString> contentTitle;
    bool publicVisibility = true;
    QList<NotificationAction> actions;
    bool presentAlert = true;
    bool presentBadge = true;
    QString categoryIdentifier;
    bool operator==(const NotificationDetails &) const = default;
};

// Which components of a scheduled date-time repeat it: none (once), the time of day
// (every day) or the date and time (every year on that date).
enum class DateTimeComponents { None, Time, DateAndTime };

// A tap on a notification: its id, payload and the chosen action (none for the body).
struct NotificationResponse {
    int id = 0;
    std::optional<QString> payload;
    std::optional<QString> actionId;
    bool operator==(const NotificationResponse &) const = default;
};

// Whether a notification tap started the application, and that tap.
struct NotificationLaunchDetails {
    bool didNotificationLaunchApp = false;
    std::optional<NotificationResponse> notificationResponse;
};

// A notification waiting in the platform.
struct PendingNotification {
    int id = 0;
    QString title;
    QString body;
    std::optional<QString> payload;
    QDateTime scheduledAt; // the zoned date-time it was scheduled at
    DateTimeComponents matchComponents = DateTimeComponents::None;
    NotificationDetails details;
};

class LocalNotificationsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The platform's local-notification facility.
class LocalNotificationsPlugin {
public:
    using TapHandler = std::function<void(const NotificationResponse &)>;

    virtual ~LocalNotificationsPlugin() = default;

    // Takes the handler of taps made while the application runs; false when the platform
    // refused. The application registers no notification categories of its own.
    virtual bool initialize(TapHandler onTap) = 0;
    // Whether a notification tap started this process; nothing when the platform cannot say.
    virtual std::optional<NotificationLaunchDetails> getNotificationAppLaunchDetails() = 0;
    virtual void show(int id, const QString &title, const QString &body, const NotificationDetails &details,
                      const std::optional<QString> &payload) = 0;
    // Schedules at a zoned date-time, replacing a notification with the same id. Without
    // matching components the date-time must lie in the future (LocalNotificationsError).
    virtual void zonedSchedule(int id, const QString &title, const QString &body, const QDateTime &scheduledAt,
                               const NotificationDetails &details, const std::optional<QString> &payload,
                               DateTimeComponents matchComponents) = 0;
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;
    // Many at once, in one write of the platform's schedule: every notification of the list
    // as zonedSchedule would schedule it (the first that fails throws; those before it stay
    // scheduled), and every id of the list cancelled. The defaults go one by one.
    virtual void zonedScheduleMany(const QList<PendingNotification> &notifications);
    virtual void cancelMany(const QList<int> &ids);
    virtual QList<PendingNotification> pendingNotificationRequests() = 0;
    // The platform's own notification permission request; nothing when this platform has
    // none to ask.
    virtual std::optional<bool> requestNotificationsPermission() = 0;
    // The device's time-zone name (IANA id).
    virtual QString localTimeZoneName() = 0;
};

// The next time a scheduled notification fires at or after `from`: the date-time itself
// when nothing repeats, else the next date-time with the same time of day (or the same
// month, day and time of day) in the date-time's own zone. Nothing when a one-off time has
// passed.
std::optional<QDateTime> nextFireTime(const QDateTime &scheduledAt, DateTimeComponents match, const QDateTime &from);

// The facility of this process: the registry's when it is registered, else the desktop one
// (the start-up uses it before the registry is filled).
std::shared_ptr<LocalNotificationsPlugin> processLocalNotificationsPlugin();

} // namespace tamsel
