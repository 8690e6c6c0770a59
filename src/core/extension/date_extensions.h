#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

namespace tamsel {

// Date helpers of the views: calendar-day differences, the "today" of the process and the
// localised date texts ("en" English, anything else Arabic).
class DateExtensions {
public:
    // Whole calendar days from `other` to `self` (both taken as local dates): 23:59 to 00:01
    // of the next day is 1, and a day that is 23 or 25 hours long still counts as one.
    static int differenceInDays(const QDateTime &self, const QDateTime &other);

    // The local date-time read the first time `today()` is asked for in the process. It is
    // not renewed afterwards, so `isToday` keeps comparing with that date after midnight.
    static QDateTime today();
    static bool isToday(const QDateTime &self);

    // "Jan 5, 2024" / "5 يناير 2024".
    static QString dateDayMonthYearFormat(const QDateTime &self, const QString &language);
    static QString dateDayMonthYearFormat(const QDateTime &self);
    // "January 5" / "5 يناير".
    static QString dateMonthFormat(const QDateTime &self, const QString &language);
    static QString dateMonthFormat(const QDateTime &self);
    // "Friday" / "الجمعة".
    static QString dayName(const QDateTime &self, const QString &language);
    static QString dayName(const QDateTime &self);

    // Tests: the clock that `today()` reads (null: the system clock), and forgetting the
    // value already taken.
    static void setClockForTesting(std::function<QDateTime()> clock);
    static void resetTodayForTesting();
};

} // namespace tamsel
