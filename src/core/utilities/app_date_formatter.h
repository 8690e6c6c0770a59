#pragma once

#include <QDateTime>
#include <QString>
#include <QTime>

#include <array>
#include <optional>

namespace tamsel {

// Dates and relative times in the application's two languages. Patterns use the usual
// date-pattern letters (y, M, d, E, H, h, m, s, S, a; text in single quotes) plus the
// skeletons "yMMMd", "yMMMMd", "MMMd" and "MMMMd"; the language is "ar" or "en" (other
// codes take the system's names), English when absent (callers pass appLanguage where the
// date follows the interface). Arabic dates are
// written with Arabic-Indic digits. "Now" comes from Clock.
class AppDateFormatter {
public:
    // "dd/MM/yyyy"; "" for an invalid date.
    static QString dateToString(const QDateTime &date);
    // The date in the pattern; "" for an invalid date or an empty pattern.
    static QString dateToFormat(const QDateTime &date, const QString &pattern,
                                const std::optional<QString> &locale = std::nullopt);
    // Parses ISO-8601 text and formats it; the text unchanged when it does not parse.
    static QString dateStringToFormat(const QString &text, const QString &pattern,
                                      const std::optional<QString> &locale = std::nullopt);
    // Reads "yyyy-MM-dd HH:mm" (anything after the minutes is ignored); now when it does
    // not parse.
    static QDateTime textToDate(const QString &text);
    // "hour:minute[:...]"; the current time of day (whole minutes) when it does not parse.
    static QTime stringToTimeOfDay(const QString &text);
    // "HH:mm".
    static QString timeOfDayToString(const QTime &time);
    // Time left until textToDate(text): {days, hours 0-23, minutes 0-59}; all 0 once the
    // time has passed or when the text does not parse.
    static std::array<int, 3> getDateDifferenceInDHM(const QString &text);
    // "now", "5 minutes ago", "A day ago", ... of an ISO-8601 text, in the application
    // language; the text unchanged when it does not parse.
    static QString dateStringToTimeAgo(const QString &isoText);
    // Same for a post or message date: the date is first moved forward by the profile's
    // time-zone offset, and hours are counted up to a day.
    static QString getPostDateString(const QString &isoText);

    // ISO-8601 date or date-time: "2024-05-01", "2024-05-01 10:00:00", "2024-05-01T10:00:00.000000Z",
    // "...+03:00". Without a zone designator the time is local; with one, the UTC instant.
    static std::optional<QDateTime> parseIso(const QString &text);
};

} // namespace tamsel
