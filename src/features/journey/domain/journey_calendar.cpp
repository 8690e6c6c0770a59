#include "features/journey/domain/journey_calendar.h"

#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <QTime>
#include <QTimeZone>

namespace tamsel::JourneyCalendar {

std::optional<QDate> startDateOf(const QString &text)
{
    // date [T|space time[:seconds[.fraction]]] [Z|+hh:mm|+hhmm|+hh]
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,]\d+)?)?)?(Z|[+-]\d{2}(?::?\d{2})?)?$)"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    if (!date.isValid())
        return std::nullopt;
    QTime time(0, 0);
    if (match.capturedLength(4) > 0) {
        time = QTime(match.captured(4).toInt(), match.captured(5).toInt(),
                     match.capturedLength(6) > 0 ? match.captured(6).toInt() : 0);
        if (!time.isValid())
            return std::nullopt;
    }
    const QString zone = match.captured(7);
    if (zone.isEmpty())
        return date; // a local wall time: its date is the calendar day, whatever the zone's rules
    int offsetSeconds = 0;
    if (zone != QLatin1String("Z")) {
        const QString digits = zone.mid(1).remove(QLatin1Char(':'));
        const int hours = digits.left(2).toInt();
        const int minutes = digits.size() > 2 ? digits.mid(2, 2).toInt() : 0;
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        offsetSeconds = (hours * 3600 + minutes * 60) * (zone.startsWith(QLatin1Char('-')) ? -1 : 1);
    }
    const QDateTime moment(date, time, Qt::OffsetFromUTC, offsetSeconds);
    return moment.toLocalTime().date();
}

QString startText(const QDateTime &moment)
{
    // Date and wall time are read apart: a local date-time inside a spring-forward gap is
    // not a valid QDateTime and would print as an empty text.
    return moment.date().toString(Qt::ISODate) + QLatin1Char('T') + moment.time().toString(QStringLiteral("HH:mm:ss.zzz"));
}

int openedDays(QDate start, QDate today)
{
    if (!start.isValid() || !today.isValid())
        return 0;
    return int(std::clamp<qint64>(start.daysTo(today), 0, INT_MAX));
}

} // namespace tamsel::JourneyCalendar
