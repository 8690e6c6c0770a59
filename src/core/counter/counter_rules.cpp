/*
 * Computes each change of the counter from the values held, the input and a `now` that the caller
 * passes in. Some rules edit the values in place, while others build a fresh set. A rule that can
 * refuse does so before its first write, so the caller's values stay whole. Elapsed days are
 * measured on the absolute time line, but slip days are told apart by local calendar dates. The
 * streak runs from lastCleanDate, so whatever moves that date must have measured the streak first.
 */
#include "core/counter/counter_rules.h"

#include "core/counter/counter_levels.h"
#include "core/models/tracker_model.h"
#include "core/utilities/counter_date.h"
#include "core/utilities/utils.h"

#include <algorithm>
#include <cstdlib>

namespace tamsel {

namespace CounterRules {

qint64 wholeDays(const QDateTime &from, const QDateTime &to)
{
    if (!from.isValid() || !to.isValid())
        return 0;
    // 36 hours give 1 and -36 hours give -1; anything shorter than a day either way gives 0.
    return from.msecsTo(to) / kDayMs; // C++ division truncates toward zero
}

qint64 absWholeDays(const QDateTime &from, const QDateTime &to)
{
    return std::llabs(wholeDays(from, to));
}

ClockParts clockParts(qint64 durationMs)
{
    const qint64 totalSeconds = durationMs / 1000;
    ClockParts parts;
    // 90,061,000 ms is 90,061 seconds: 1 second, 1 minute (1501 % 60) and 1 hour (25 % 24), the
    // full day being dropped. For -3,661,000 ms the remainders are all -1, which gives 0 seconds,
    // 1 minute and 1 hour.
    parts.seconds = int(std::max<qint64>(totalSeconds % 60, 0));
    parts.minutes = int(std::llabs((totalSeconds / 60) % 60));
    parts.hours = int(std::llabs((totalSeconds / 3600) % 24));
    return parts;
}

QString dateTimeText(const QDateTime &moment)
{
    return moment.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

std::optional<QDateTime> parseDateTime(const QString &text)
{
    return parseCounterDate(text);
}

int updateStreak(CounterValues &values, const QDateTime &now)
{
    // An unset last clean date counts as `now`, which makes the streak 0 and leaves a longest
    // streak of 0 or more as it was.
    const QDateTime from = values.lastCleanDate.isValid() ? values.lastCleanDate : now;
    const int current = int(std::max<qint64>(wholeDays(from, now), 0));
    values.longestCleanDays = std::max({values.longestCleanDays, current, 0});
    return current;
}

QDate earliestStartDate(const QDateTime &now, bool admin)
{
    return now.date().addDays(admin ? -kEarliestCounterStartDays : -1000);
}

QDateTime startMoment(const QDate &day, int hour, int minute)
{
    // An hour or date that is invalid in itself stays invalid through all the steps below, and
    // applyStart then refuses it. With a gap from 02:00 to 03:00, a 02:30 that Qt reports as
    // invalid becomes 03:00 at step 30.
    QDateTime moment(day, QTime(hour, minute));
    if (!moment.isValid()) {
        // Inside a spring-forward gap: the first valid minute after it.
        for (int step = 1; step <= 180 && !moment.isValid(); ++step)
            moment = QDateTime(day, QTime(hour, minute).addSecs(step * 60));
    }
    return moment;
}

bool applyStart(CounterValues &values, const QDateTime &start, const QDateTime &now)
{
    // A start equal to `now` is refused too, so the day count below cannot be negative.
    if (!start.isValid() || !(start < now))
        return false;
    values.active = true;
    values.startDate = start;
    values.lastCleanDate = start;
    values.numberOfSlips = 0;
    values.slipDays = 0;
    values.cleanDays = int(wholeDays(start, now));
    return true;
}

void applySlip(CounterValues &values, const QDateTime &now)
{
    values.numberOfSlips += 1;
    // Must come before lastCleanDate moves to `now`; afterwards the ended streak would measure 0
    // days and never reach the longest.
    updateStreak(values, now);
    const QDate lastCleanDay = values.lastCleanDate.isValid() ? values.lastCleanDate.toLocalTime().date() : now.date();
    // Dates are compared, not elapsed hours: last clean at 23:50 and a slip at 00:10 adds a slip
    // day after only 20 minutes. A second slip that day adds none, because lastCleanDate already
    // lies on it.
    if (now.toLocalTime().date() > lastCleanDay)
        values.slipDays += 1;
    values.cleanDays = int(absWholeDays(values.startDate.isValid() ? values.startDate : now, now));
    values.lastCleanDate = now;
}

void applyReset(CounterValues &values, const QDateTime &now)
{
    values.startDate = now;
    values.lastCleanDate = now;
    values.numberOfSlips = 0;
    values.cleanDays = 0;
    values.slipDays = 0;
    values.lastShieldShown = 0;
    values.longestCleanDays = 0;
    // The store's reset puts this flag back until finishReset, so the rule alone does not decide
    // when the counter stops. The shape is left as it was.
    values.active = false;
}

std::optional<CounterValues> restored(const TrackerModel &tracker, const CounterValues &current, const QDateTime &now)
{
    const std::optional<QDateTime> start = parseCounterDate(tracker.counterStartDate);
    const std::optional<QDateTime> lastClean = parseCounterDate(tracker.lastCleanDate);
    // A start that the start-date dialog could not give is refused: one in the future would
    // count days and announce levels never reached, one in year 1 would count 739,964 days.
    if (!start || !lastClean || !isAcceptedCounterStart(*start, now))
        return std::nullopt;
    // Starting from the current values keeps what is not read from the tracker here, namely
    // lastShieldCertificate.
    CounterValues v = current;
    v.active = true;
    v.startDate = *start;
    // std::clamp needs its lower bound not to exceed the upper one, so this relies on the refusal
    // above of a start in the future.
    v.lastCleanDate = std::clamp(*lastClean, *start, now);
    v.numberOfSlips = std::max(tracker.numberOfSlips.value_or(0), 0);
    v.lastShieldShown = CounterCatalog::validLevel(tracker.lastShieldShown.value_or(0));
    v.counterShape = CounterCatalog::validShape(tracker.counterShape.value_or(0));
    v.longestCleanDays = std::max(tracker.longestCleanDays.value_or(0), 0);
    v.slipDays = std::max(tracker.slipDays.value_or(0), 0);
    v.cleanDays = int(wholeDays(*start, now));
    return v;
}

bool followTracker(CounterValues &values, const std::optional<TrackerModel> &tracker, const QDateTime &now)
{
    if (!tracker) {
        values.active = false;
        // A missing tracker is an accepted answer, not a refusal, so the caller still takes the
        // values.
        return true;
    }
    const TrackerModel &t = *tracker;
    const std::optional<QDateTime> start = parseCounterDate(t.counterStartDate);
    // Only a start that parses can be refused. An absent or unreadable one leaves startDate alone,
    // and the counts below are still taken.
    if (start && !isAcceptedCounterStart(*start, now))
        return false;
    if (start)
        values.startDate = *start;
    values.cleanDays = t.cleanDays.value_or(0);
    values.slipDays = t.slipDays.value_or(0);
    values.numberOfSlips = t.numberOfSlips.value_or(0);
    values.longestCleanDays = t.longestCleanDays.value_or(0);
    values.lastShieldShown = t.lastShieldShown.value_or(0);
    // The last clean date, the shape and the running flag are not touched here and keep their
    // local values.
    values.lastShieldCertificate = t.lastCertificateShown.value_or(0);
    return true;
}

CounterValues none(const QDateTime &now)
{
    CounterValues v;
    v.startDate = now;
    v.lastCleanDate = now;
    return v;
}

CounterValues afterSessionEnd(const QDateTime &now)
{
    CounterValues v = none(now);
    v.longestCleanDays = 1;
    return v;
}

Announcements announce(CounterValues &values, int experiencePoints, const QDateTime &now)
{
    Announcements a;
    a.level = Utils::getLevelIndex(int(absWholeDays(values.startDate.isValid() ? values.startDate : now, now)));
    a.certificateLevel = Utils::getLevelIndex(experiencePoints);
    // Compared before the new levels are stored below. Going from 3 to 5 announces only 5. Since a
    // drop is stored as well, climbing back later announces the level again.
    if (a.level > values.lastShieldShown)
        a.shieldLevel = a.level;
    // A newly reached level that carries no certificate leaves the number empty.
    if (a.certificateLevel > values.lastShieldCertificate)
        a.certificateNumber = CounterCatalog::certificateNumberOfLevel(a.certificateLevel);
    values.lastShieldShown = a.level;
    values.lastShieldCertificate = a.certificateLevel;
    return a;
}

} // namespace CounterRules

} // namespace tamsel
