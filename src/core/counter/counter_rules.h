#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace tamsel {

struct TrackerModel;

// The user's recovery counter as the counter store (core/counter/counter_store.h) holds it
// and the secure store keeps it between two runs.
struct CounterValues {
    bool active = false;
    QDateTime startDate;     // the moment the counter started
    QDateTime lastCleanDate; // start of the current clean streak (the start, then the last slip)
    int numberOfSlips = 0;
    int cleanDays = 0;
    int slipDays = 0;        // calendar days with at least one slip
    int longestCleanDays = 0;
    int counterShape = 0;
    int lastShieldShown = 0;
    int lastShieldCertificate = 0;

    bool operator==(const CounterValues &) const = default;
};

// The running clock: the part of the counter below one day.
struct ClockParts {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    bool operator==(const ClockParts &) const = default;
};

// What a start date, a restore or a profile load should announce.
struct Announcements {
    int level = 0;                         // level of the clean days
    int certificateLevel = 0;              // level of the experience points
    std::optional<int> shieldLevel;        // a newly reached level to show
    std::optional<int> certificateNumber;  // a newly reached certificate to show
};

// The counter's rules: pure functions of the values and "now", no storage, no network. The
// counter store applies them; nothing else changes the counter.
namespace CounterRules {

inline constexpr qint64 kDayMs = 86'400'000;

// Elapsed 24-hour periods from `from` to `to`, truncated toward zero (negative when `to`
// is earlier). Measured on the absolute time line, so a daylight-saving change makes a
// local day 23 or 25 hours long without changing what a whole day is.
qint64 wholeDays(const QDateTime &from, const QDateTime &to);
// The same, made positive (a start in the future counts forward).
qint64 absWholeDays(const QDateTime &from, const QDateTime &to);
// Clock parts of an elapsed duration in milliseconds: seconds of the minute (0 when the
// duration is negative), minutes of the hour and hours of the day (made positive).
ClockParts clockParts(qint64 durationMs);

// The stored and sent date-time text: "yyyy-MM-dd HH:mm:ss.zzz", local, no zone.
QString dateTimeText(const QDateTime &moment);
// Reads dateTimeText (and the server's texts) with parseCounterDate; nothing when it does not parse.
std::optional<QDateTime> parseDateTime(const QString &text);

// The current streak in whole days (never below 0), and the longest streak raised to it:
// the longest streak never falls below the current one.
int updateStreak(CounterValues &values, const QDateTime &now);

// The earliest day the start-date picker offers.
QDate earliestStartDate(const QDateTime &now, bool admin);
// The start moment of a picked day and time (hour and minute). A wall time that a
// daylight-saving change skipped is moved forward past the gap.
QDateTime startMoment(const QDate &day, int hour, int minute);
// A new start: refused (false, nothing changed) unless `start` lies before `now`.
// Keeps the longest streak and the announced levels.
bool applyStart(CounterValues &values, const QDateTime &start, const QDateTime &now);
// A slip at `now`: one more slip, the streak it ends still counts toward the longest, at
// most one slip day per calendar day (none on the counter's first calendar day), and the
// clean streak starts again at `now`.
void applySlip(CounterValues &values, const QDateTime &now);
// Back to no counter: dates at `now`, counts, longest streak and announced level at 0.
// The certificate level stays (certificates follow the experience points).
void applyReset(CounterValues &values, const QDateTime &now);
// The counter of the profile's tracker: nothing when its start or last clean date is
// missing or unreadable, or when the start is not before `now` (the current values then
// stay); the last clean date is kept between the start and `now`. The shape falls back to 0 when
// out of range; the clean days are recomputed from the start.
std::optional<CounterValues> restored(const TrackerModel &tracker, const CounterValues &current, const QDateTime &now);
// The counter a profile load leaves: without a tracker on the server, no counter runs (the
// rest stays). With one, its start (when it reads and the start-date dialog could have given
// it), its counts and its announced levels, missing ones as 0; the counter runs or not as it
// did. A start the dialog could not give (in the future, before the earliest day) changes
// nothing at all (false): the counts and the shown levels belong to that start.
bool followTracker(CounterValues &values, const std::optional<TrackerModel> &tracker, const QDateTime &now);
// No counter: both dates at `now`, every count and level at 0.
CounterValues none(const QDateTime &now);
// What the end of a session leaves: no counter, the longest streak at 1.
CounterValues afterSessionEnd(const QDateTime &now);
// Levels of the clean days and the points; what is newly reached is to be shown. The
// values take the new levels (both may go down, after a new start date).
Announcements announce(CounterValues &values, int experiencePoints, const QDateTime &now);

} // namespace CounterRules

} // namespace tamsel
