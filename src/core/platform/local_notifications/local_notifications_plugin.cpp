/*
 * Works out when a scheduled notification fires next, gives the batch calls a one-by-one default
 * and chooses the plugin the process uses. The registration and the fallback both lead to the same
 * DesktopLocalNotifications object, so a schedule made before the registry is filled is still seen
 * through it afterwards. nextFireTime() reads no clock; its callers pass the moment to search
 * from.
 */
#include "core/platform/local_notifications/local_notifications_plugin.h"

#include "core/di/injection.h"
#include "core/platform/local_notifications/desktop_local_notifications.h"

namespace tamsel {

std::optional<QDateTime> nextFireTime(const QDateTime &scheduledAt, DateTimeComponents match, const QDateTime &from)
{
    if (!scheduledAt.isValid())
        return std::nullopt;
    switch (match) {
    case DateTimeComponents::None:
        // A time equal to `from` has not passed yet and is returned.
        if (scheduledAt < from)
            return std::nullopt;
        return scheduledAt;
    case DateTimeComponents::Time: {
        // Same wall-clock time on the day of `from` in the notification's zone, else the
        // next day: a calendar day, so the time of day holds across daylight saving.
        const QDateTime local = from.toTimeZone(scheduledAt.timeZone());
        // For a 09:00 notification and a `from` of 10:00 on the 5th, this gives the 5th at 09:00,
        // which is too early, so the 6th at 09:00 is returned.
        QDateTime candidate(local.date(), scheduledAt.time(), scheduledAt.timeZone());
        if (candidate < from)
            candidate = QDateTime(local.date().addDays(1), scheduledAt.time(), scheduledAt.timeZone());
        return candidate;
    }
    case DateTimeComponents::DateAndTime: {
        const QDateTime local = from.toTimeZone(scheduledAt.timeZone());
        const QDate date = scheduledAt.date();
        // Up to 8 years ahead: 29 February comes back within that span.
        for (int year = local.date().year(); year <= local.date().year() + 8; ++year) {
            // 29 February is invalid in common years, which are skipped: searching from March 2028
            // gives 2032.
            const QDate day(year, date.month(), date.day());
            if (!day.isValid())
                continue;
            const QDateTime candidate(day, scheduledAt.time(), scheduledAt.timeZone());
            if (candidate >= from)
                return candidate;
        }
        return std::nullopt;
    }
    }
    return std::nullopt;
}

void LocalNotificationsPlugin::zonedScheduleMany(const QList<PendingNotification> &notifications)
{
    for (const PendingNotification &n : notifications)
        zonedSchedule(n.id, n.title, n.body, n.scheduledAt, n.details, n.payload, n.matchComponents);
}

void LocalNotificationsPlugin::cancelMany(const QList<int> &ids)
{
    for (int id : ids)
        cancel(id);
}

std::shared_ptr<LocalNotificationsPlugin> processLocalNotificationsPlugin()
{
    if (getIt().isRegistered<LocalNotificationsPlugin>())
        return getIt().get<LocalNotificationsPlugin>();
    return DesktopLocalNotifications::processInstance();
}

TAMSEL_DI_MODULE(di_order::Platform, local_notifications)
{
    getIt.registerLazySingleton<LocalNotificationsPlugin>(
        [] { return std::static_pointer_cast<LocalNotificationsPlugin>(DesktopLocalNotifications::processInstance()); });
}

} // namespace tamsel
