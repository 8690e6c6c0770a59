#pragma once

#include "core/models/notification_action_button_model.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QTime>

#include <optional>
#include <stdexcept>

namespace tamsel {

// How often a server-scheduled announcement repeats.
enum class NotificationFrequency { once, daily, weekly, monthly };

// The wire word of a frequency ("once", "daily", "weekly", "monthly").
QString notificationFrequencyWord(NotificationFrequency frequency);
// Any other word, or none, reads as `once`.
NotificationFrequency notificationFrequencyFromWord(const QString &word);

// The week day of a weekly announcement as the server and the administrators' composer write
// it: 0 = Sunday, 1 = Monday ... 6 = Saturday. 7 is read as Sunday too (the ISO number), so a
// day written either way fires on the same day. Anything else is no week day.
std::optional<Qt::DayOfWeek> weekdayFromWire(int wire);
int weekdayToWire(Qt::DayOfWeek day);

// A value of the wrong JSON type in an announcement.
class ScheduledNotificationFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One announcement that the server wants this device to schedule for itself.
struct UserScheduledNotification {
    std::optional<int> id;
    QString title;                   // "" when absent
    std::optional<QString> content;  // the body
    NotificationFrequency frequency = NotificationFrequency::once;
    std::optional<QDate> sendAtDate;
    std::optional<QTime> sendAtTime; // hour and minute
    std::optional<int> recurringDay;
    std::optional<int> recurringWeekday; // the wire's week day (weekdayFromWire)
    std::optional<QDateTime> startAt;
    std::optional<QDateTime> endAt;
    QString timezone = QStringLiteral("UTC");
    std::optional<NotificationActionButtonModel> buttons; // the first action button

    // Throws ScheduledNotificationFormatError on a value of the wrong type or a date that
    // does not parse.
    static UserScheduledNotification fromJson(const QJsonObject &json);
    // Every key, absent values as null; `buttons` as a list of the one button.
    QJsonObject toJson() const;

    bool operator==(const UserScheduledNotification &) const = default;
};

} // namespace tamsel
