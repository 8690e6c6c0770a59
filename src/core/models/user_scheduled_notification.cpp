/*
 * Reads a server announcement from JSON, writes it back, and translates its frequency words and
 * week day numbers. The small readers at the top share one rule: an absent or null value gives
 * nothing, and a value of the wrong type throws ScheduledNotificationFormatError. fromJson then
 * decides for each field whether nothing stays unset or turns into a default. Unknown frequency
 * words and unreadable times of day are tolerated, but a date that does not parse makes the whole
 * read fail.
 */
#include "core/models/user_scheduled_notification.h"

#include "core/utilities/json_fields.h"
#include "core/utilities/app_date_formatter.h"

#include <QJsonArray>

#include <cmath>

namespace tamsel {

namespace {

// Never returns, so callers can go straight on to use the value after their check. The message
// starts with the key, as in "id: the value is not a subtype of type 'int'".
[[noreturn]] void wrongType(const char *key, const char *expected)
{
    throw ScheduledNotificationFormatError(std::string(key) + ": the value is not a subtype of type '" + expected + "'");
}

bool isAbsent(const QJsonValue &v)
{
    return v.isUndefined() || v.isNull();
}

std::optional<QString> optText(const QJsonObject &json, const char *key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (isAbsent(v))
        return std::nullopt;
    if (!v.isString())
        wrongType(key, "String");
    return v.toString();
}

std::optional<int> optInt(const QJsonObject &json, const char *key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (isAbsent(v))
        return std::nullopt;
    const double d = v.toDouble();
    if (!v.isDouble() || d != std::trunc(d) || std::abs(d) > 2147483647.0)
        wrongType(key, "int");
    return int(d);
}

std::optional<QDateTime> optDateTime(const QJsonObject &json, const char *key)
{
    const auto text = optText(json, key);
    if (!text)
        return std::nullopt;
    // ISO-8601: with "Z" or an offset the moment is that; without, a local date-time (a
    // date alone: its midnight).
    const std::optional<QDateTime> t = AppDateFormatter::parseIso(text->trimmed());
    if (!t || !t->isValid())
        throw ScheduledNotificationFormatError(std::string(key) + ": invalid date format");
    return t;
}

// "HH:mm" (further parts ignored); a text that cannot be read gives the current time.
std::optional<QTime> optTimeOfDay(const QJsonObject &json, const char *key)
{
    const auto text = optText(json, key);
    if (!text)
        return std::nullopt;
    const QStringList parts = text->split(QLatin1Char(':'));
    bool okH = false, okM = false;
    // value() gives an empty text for a missing part, and its toInt fails. "8:05:30" reads as
    // 08:05, "8" fails for want of minutes, and "25:00" yields two numbers but no valid QTime.
    const int h = parts.value(0).trimmed().toInt(&okH);
    const int m = parts.value(1).trimmed().toInt(&okM);
    const QTime time(h, m);
    if (!okH || !okM || !time.isValid()) {
        const QTime now = QTime::currentTime();
        // Seconds are dropped so that the fallback has the same hour and minute precision as a
        // time that was read.
        return QTime(now.hour(), now.minute());
    }
    return time;
}

} // namespace

QString notificationFrequencyWord(NotificationFrequency frequency)
{
    // There is no default case, so a compiler can warn when a new frequency has no word. The
    // return after the switch covers a number cast to the enum that matches none of its values.
    switch (frequency) {
    case NotificationFrequency::once: return QStringLiteral("once");
    case NotificationFrequency::daily: return QStringLiteral("daily");
    case NotificationFrequency::weekly: return QStringLiteral("weekly");
    case NotificationFrequency::monthly: return QStringLiteral("monthly");
    }
    return QStringLiteral("once");
}

// The match is exact and case-sensitive: "Daily" reads as `once`.
NotificationFrequency notificationFrequencyFromWord(const QString &word)
{
    if (word == QLatin1String("daily"))
        return NotificationFrequency::daily;
    if (word == QLatin1String("weekly"))
        return NotificationFrequency::weekly;
    if (word == QLatin1String("monthly"))
        return NotificationFrequency::monthly;
    return NotificationFrequency::once;
}

std::optional<Qt::DayOfWeek> weekdayFromWire(int wire)
{
    if (wire == 0 || wire == 7)
        return Qt::Sunday;
    if (wire >= 1 && wire <= 6)
        return Qt::DayOfWeek(wire); // Monday (1) to Saturday (6) as Qt numbers them
    return std::nullopt;
}

// Sunday alone needs converting, being 7 in Qt and 0 on the wire. A wire 7 read by weekdayFromWire
// is therefore written back as 0.
int weekdayToWire(Qt::DayOfWeek day)
{
    return day == Qt::Sunday ? 0 : int(day);
}

UserScheduledNotification UserScheduledNotification::fromJson(const QJsonObject &json)
{
    UserScheduledNotification n;
    n.id = optInt(json, "id");
    n.title = optText(json, "title").value_or(QString());
    n.content = optText(json, "content");
    n.frequency = notificationFrequencyFromWord(optText(json, "frequency").value_or(QString()));
    // The time of day in this text is dropped; the hour and minute come from `send_at_time`.
    if (const auto date = optDateTime(json, "send_at_date"))
        n.sendAtDate = date->date();
    n.sendAtTime = optTimeOfDay(json, "send_at_time");
    n.recurringDay = optInt(json, "recurring_day");
    // Kept as the raw wire number without a range check. weekdayFromWire gives the day, and
    // nothing for a number such as 9.
    n.recurringWeekday = optInt(json, "recurring_weekday");
    n.startAt = optDateTime(json, "start_at");
    n.endAt = optDateTime(json, "end_at");
    // UTC stands in for an absent zone only; an empty text from the server stays empty.
    n.timezone = optText(json, "timezone").value_or(QStringLiteral("UTC"));
    // contains is true for a null value too, so the null that toJson writes for no button also
    // passes through fromMap.
    if (json.contains(QStringLiteral("buttons"))) {
        // Read as a push message's buttons: JSON text of a list (or, from the cached copy,
        // the list itself); the first one is kept.
        QVariantMap data{{QStringLiteral("buttons"), json.value(QStringLiteral("buttons")).toVariant()}};
        try {
            const auto buttons = NotificationActionsResponse::fromMap(data).buttons;
            if (!buttons.isEmpty())
                n.buttons = buttons.first();
        } catch (const std::exception &e) {
            // Failures from the button reader are rethrown as this file's own error type, so a
            // caller of fromJson has one type to catch for a malformed announcement.
            throw ScheduledNotificationFormatError(std::string("buttons: ") + e.what());
        }
    }
    return n;
}

QJsonObject UserScheduledNotification::toJson() const
{
    auto dateTime = [](const std::optional<QDateTime> &t) {
        // The ISO text keeps the milliseconds, and a UTC moment keeps its "Z", without which
        // optDateTime would read it back as local time.
        return t ? QJsonValue(t->toString(Qt::ISODateWithMs)) : QJsonValue(QJsonValue::Null);
    };
    QJsonObject json{
        {QStringLiteral("id"), json::orNull(id)},
        {QStringLiteral("title"), title},
        {QStringLiteral("content"), json::orNull(content)},
        {QStringLiteral("frequency"), notificationFrequencyWord(frequency)},
        {QStringLiteral("send_at_date"),
         sendAtDate ? QJsonValue(sendAtDate->toString(Qt::ISODate)) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("send_at_time"),
         sendAtTime ? QJsonValue(sendAtTime->toString(QStringLiteral("HH:mm"))) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("recurring_day"), json::orNull(recurringDay)},
        {QStringLiteral("recurring_weekday"), json::orNull(recurringWeekday)},
        {QStringLiteral("start_at"), dateTime(startAt)},
        {QStringLiteral("end_at"), dateTime(endAt)},
        {QStringLiteral("timezone"), timezone},
        {QStringLiteral("buttons"), buttons ? QJsonValue(QJsonArray{buttons->toJson()}) : QJsonValue(QJsonValue::Null)},
    };
    return json;
}

} // namespace tamsel
