#include "core/controllers/notifications/scheduled_notifications.h"

#include "core/controllers/notifications/local_notification_details.h"
#include "core/controllers/notifications/local_notifications_services.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/utilities/clock.h"
#include "core/utilities/json_fields.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace tamsel {

namespace {

// Preference holding, per announcement id, the notification ids scheduled for it.
const QString kScheduledIdsKey = QStringLiteral("scheduled_announcement_ids");
constexpr int kAnnouncementZoneHours = 3;

class MissingFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The remembered ids, kept in the preferences so that they survive a restart (the
// scheduled notifications do). Without preferences (none handed over) they live in memory.
QJsonObject &memoryIds()
{
    static QJsonObject ids;
    return ids;
}

QJsonObject loadIds(const SharedPrefHelper *prefs)
{
    if (!prefs)
        return memoryIds();
    if (const auto text = prefs->getString(kScheduledIdsKey))
        return QJsonDocument::fromJson(text->toUtf8()).object();
    return {};
}

void saveIds(SharedPrefHelper *prefs, const QJsonObject &ids)
{
    if (!prefs) {
        memoryIds() = ids;
        return;
    }
    try {
        prefs->setString(kScheduledIdsKey, QString::fromUtf8(QJsonDocument(ids).toJson(QJsonDocument::Compact)));
    } catch (const std::exception &e) {
        qWarning().noquote() << "scheduled announcement ids not saved: " + QString::fromUtf8(e.what());
    }
}

// Cancels what was scheduled before for the announcement.
void cancelPrevious(SharedPrefHelper *prefs, int announcementId)
{
    QJsonObject ids = loadIds(prefs);
    const QString key = QString::number(announcementId);
    if (!ids.contains(key))
        return;
    QList<int> previous;
    for (const QJsonValue &id : json::looseArray(ids.value(key)))
        previous << id.toInt();
    // One change of the platform's schedule for all of them.
    LocalNotificationsServices::plugin()->cancelMany(previous);
    ids.remove(key);
    saveIds(prefs, ids);
}

void remember(SharedPrefHelper *prefs, int announcementId, const QList<int> &scheduled)
{
    QJsonObject ids = loadIds(prefs);
    QJsonArray list;
    for (int id : scheduled)
        list.append(id);
    ids.insert(QString::number(announcementId), list);
    saveIds(prefs, ids);
}

template <class T> const T &required(const std::optional<T> &value, const char *name)
{
    if (!value)
        throw MissingFieldError(std::string("missing ") + name);
    return *value;
}

NotificationDetails detailsFor(const UserScheduledNotification &n, const NotificationChannel &channel)
{
    std::optional<QList<NotificationActionButtonModel>> actions;
    if (n.buttons)
        actions = QList<NotificationActionButtonModel>{*n.buttons};
    return LocalNotificationDetails::getNotificationDetails(actions, channel, n.content, n.title);
}

// The repeating kinds: every occurrence date from `first`, each next one from `next`,
// while its time is not after `end_at`. Occurrences already past are left out (they would
// never show). The occurrences are computed in order and handed to the platform as one
// batch, so that its schedule is written once per announcement, not once per occurrence
// (a daily announcement over several years has well over a thousand).
void scheduleRepeating(const UserScheduledNotification &n, const NotificationChannel &channel, const QDate &first,
                       const std::function<QDate(const QDate &)> &next, const char *kind, SharedPrefHelper *prefs)
{
    const QTime time = *n.sendAtTime;
    const QDateTime end = *n.endAt;
    const QDateTime now = clockNow();
    const NotificationDetails details = detailsFor(n, channel);
    if (n.id)
        cancelPrevious(prefs, *n.id);
    // Each occurrence needs an id of its own: a random id that repeats one already pending, or
    // one drawn earlier for this batch, would replace that occurrence instead of adding one.
    QSet<int> taken;
    for (const PendingNotification &p : LocalNotificationsServices::plugin()->pendingNotificationRequests())
        taken.insert(p.id);
    const auto freshId = [&taken] {
        int id = LocalNotificationsServices::randomNotificationId();
        while (taken.contains(id))
            id = LocalNotificationsServices::randomNotificationId();
        taken.insert(id);
        return id;
    };
    QList<PendingNotification> batch;
    for (QDate date = first; date.isValid(); date = next(date)) {
        const QDateTime at = ScheduledNotifications::announcementTime(date, time);
        if (at > end)
            break;
        if (at < now)
            continue;
        batch << PendingNotification{freshId(), n.title,
                                     n.content.value_or(QString()), std::nullopt, at, DateTimeComponents::None,
                                     details};
    }
    QList<int> scheduled;
    try {
        LocalNotificationsServices::plugin()->zonedScheduleMany(batch);
        for (const PendingNotification &p : std::as_const(batch))
            scheduled << p.id;
    } catch (const std::exception &e) {
        qWarning().noquote() << QString::fromLatin1(kind) + " scheduled notification error: " + QString::fromUtf8(e.what());
        // What the platform holds now of this batch, so that the next run replaces it.
        const QList<PendingNotification> pending = LocalNotificationsServices::plugin()->pendingNotificationRequests();
        for (const PendingNotification &p : std::as_const(batch))
            if (std::any_of(pending.begin(), pending.end(), [&p](const PendingNotification &q) { return q.id == p.id; }))
                scheduled << p.id;
    }
    if (n.id)
        remember(prefs, *n.id, scheduled);
}

void runScheduler(const char *kind, const std::function<void()> &body)
{
    try {
        body();
    } catch (const std::exception &e) {
        qWarning().noquote() << QString::fromLatin1(kind) + " scheduled notification error: " + QString::fromUtf8(e.what());
    }
}

} // namespace

QDateTime ScheduledNotifications::announcementTime(const QDate &date, const QTime &timeOfDay)
{
    const QTimeZone zone = LocalNotificationsServices::location();
    const QDateTime wall(date, QTime(timeOfDay.hour(), timeOfDay.minute()), zone);
    // Whole hours, truncated toward zero, of the device zone's offset on that day (so an
    // occurrence after a daylight-saving change keeps the announcement's time).
    const int offsetHours = wall.offsetFromUtc() / 3600;
    return wall.addSecs(-qint64(kAnnouncementZoneHours - offsetHours) * 3600);
}

void ScheduledNotifications::forgetScheduledIds(SharedPrefHelper *prefs)
{
    memoryIds() = QJsonObject();
    if (!prefs)
        return;
    try {
        prefs->removeValue(kScheduledIdsKey);
    } catch (const std::exception &e) {
        qWarning().noquote() << "scheduled announcement ids not forgotten: " + QString::fromUtf8(e.what());
    }
}

void ScheduledNotifications::setupScheduledNotification(const QList<UserScheduledNotification> &notifications,
                                                        SharedPrefHelper *prefs)
{
    for (const UserScheduledNotification &n : notifications) {
        switch (n.frequency) {
        case NotificationFrequency::once: OneTimeScheduledNotifications::setNotification(n); break;
        case NotificationFrequency::daily: DailyScheduledNotifications::setNotification(n, prefs); break;
        case NotificationFrequency::weekly: WeeklyScheduledNotifications::setNotification(n, prefs); break;
        case NotificationFrequency::monthly: MonthlyScheduledNotifications::setNotification(n, prefs); break;
        }
    }
}

void OneTimeScheduledNotifications::setNotification(const UserScheduledNotification &n)
{
    runScheduler("one time", [&] {
        const int id = required(n.id, "id");
        const QDate date = required(n.sendAtDate, "send_at_date");
        const QTime time = required(n.sendAtTime, "send_at_time");
        const QDateTime at = ScheduledNotifications::announcementTime(date, time);
        // The announcement's own id: scheduling it again replaces it.
        LocalNotificationsServices::cancelById(id);
        if (at < clockNow()) {
            qDebug().noquote() << "one time scheduled notification " + QString::number(id) + " lies in the past";
            return;
        }
        LocalNotificationsServices::plugin()->zonedSchedule(id, n.title, n.content.value_or(QString()), at,
                                                            detailsFor(n, NotificationChannels::oneTime), QString(),
                                                            DateTimeComponents::None);
    });
}

void DailyScheduledNotifications::setNotification(const UserScheduledNotification &n, SharedPrefHelper *prefs)
{
    runScheduler("daily", [&] {
        const QDate first = required(n.startAt, "start_at").date();
        required(n.endAt, "end_at");
        required(n.sendAtTime, "send_at_time");
        scheduleRepeating(n, NotificationChannels::daily, first, [](const QDate &d) { return d.addDays(1); },
                          "daily", prefs);
    });
}

void WeeklyScheduledNotifications::setNotification(const UserScheduledNotification &n, SharedPrefHelper *prefs)
{
    runScheduler("weekly", [&] {
        QDate first = required(n.startAt, "start_at").date();
        required(n.endAt, "end_at");
        required(n.sendAtTime, "send_at_time");
        const int wire = required(n.recurringWeekday, "recurring_weekday");
        const std::optional<Qt::DayOfWeek> weekday = weekdayFromWire(wire);
        if (!weekday) {
            qDebug().noquote() << "weekly scheduled notification skipped: recurring_weekday " + QString::number(wire)
                                      + " is not a weekday (0 = Sunday to 6 = Saturday)";
            return;
        }
        while (first.dayOfWeek() != *weekday)
            first = first.addDays(1);
        scheduleRepeating(n, NotificationChannels::weekly, first, [](const QDate &d) { return d.addDays(7); },
                          "weekly", prefs);
    });
}

void MonthlyScheduledNotifications::setNotification(const UserScheduledNotification &n, SharedPrefHelper *prefs)
{
    runScheduler("monthly", [&] {
        const QDate first = required(n.startAt, "start_at").date();
        required(n.endAt, "end_at");
        required(n.sendAtTime, "send_at_time");
        const int day = required(n.recurringDay, "recurring_day");
        if (day < 1 || day > 31) {
            qDebug().noquote() << "monthly scheduled notification skipped: recurring_day " + QString::number(day)
                                      + " is not a day of the month (1 to 31)";
            return;
        }
        // Day `day` of the following month; a day past the month's end rolls into the next.
        auto next = [day](const QDate &d) { return QDate(d.year(), d.month(), 1).addMonths(1).addDays(day - 1); };
        scheduleRepeating(n, NotificationChannels::monthly, first, next, "monthly", prefs);
    });
}

} // namespace tamsel
