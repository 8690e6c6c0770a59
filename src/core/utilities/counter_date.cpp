/*
 * Turns counter text into a local date-time and decides whether a start is acceptable.
 * parseCounterDate matches the text against one pattern and checks date and time, then either
 * passes the wall clock to localMoment or converts a moment with an offset to local time.
 */
#include "core/utilities/counter_date.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace tamsel {

namespace {

QDateTime localMoment(const QDate &date, const QTime &time)
{
    const QDateTime wall(date, time);
    if (wall.isValid())
        return wall;
    // The wall clock stepped back minute by minute (as plain numbers) to the last valid one.
    const QDateTime plain(date, time, Qt::UTC);
    // For 02:30 in a gap from 02:00 to 03:00, the 31st step finds 01:59; adding 31 elapsed minutes
    // gives 03:30.
    for (int minutes = 1; minutes <= 24 * 60; ++minutes) {
        const QDateTime earlierWall = plain.addSecs(-60 * minutes);
        const QDateTime earlier(earlierWall.date(), earlierWall.time());
        if (earlier.isValid())
            return earlier.addSecs(60 * minutes);
    }
    return wall;
}

} // namespace

std::optional<QDateTime> parseCounterDate(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{4})-?(\d\d)-?(\d\d)(?:[T ](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?( ?[zZ]| ?[-+]\d\d(?::?\d\d)?)?)?$)"));
    const QRegularExpressionMatch m = pattern.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QString fraction = m.captured(7);
    // Padding makes "5" read as 500 ms, and "1234567" is cut to 123.
    const int msec = fraction.isEmpty() ? 0 : (fraction + QStringLiteral("00")).left(3).toInt();
    // Parts missing from the text convert to 0, so a date alone means midnight.
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), msec);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;

    const QString zone = m.captured(8).trimmed();
    if (zone.isEmpty() || zone.compare(QLatin1String("z"), Qt::CaseInsensitive) == 0)
        return localMoment(date, time);
    // "-0130" leaves "0130", which gives 3600 + 1800 = 5400 seconds, then negated.
    const QString digits = zone.mid(1).remove(QLatin1Char(':'));
    int offsetSeconds = digits.left(2).toInt() * 3600 + digits.mid(2).toInt() * 60;
    if (zone.startsWith(QLatin1Char('-')))
        offsetSeconds = -offsetSeconds;
    return QDateTime(date, time, QTimeZone(offsetSeconds)).toLocalTime();
}

bool isAcceptedCounterStart(const QDateTime &start, const QDateTime &now)
{
    // The lower limit compares dates only, so any time on the earliest day passes.
    return start.isValid() && now.isValid() && start < now
           && start.date() >= now.date().addDays(-kEarliestCounterStartDays);
}

} // namespace tamsel
