#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace tamsel {

// The journey's calendar: days open by calendar dates, never by 24-hour spans, so that a
// day after a daylight-saving change opens at local midnight like any other.
namespace JourneyCalendar {

inline constexpr int totalDays = 90;

// The local calendar date of a stored start: ISO-8601 text of a local date-time
// ("2024-06-01T12:00:00.000"), a date alone, a space in place of the "T", or a date-time
// with "Z" or an offset (converted to the device's zone). A wall time that does not exist
// locally (inside a spring-forward gap) still belongs to its written date. Nothing when the
// text cannot be read.
std::optional<QDate> startDateOf(const QString &text);

// The ISO-8601 text stored for a start at local `moment`, built from its date and wall
// time, so that a moment inside a spring-forward gap is written as it reads.
QString startText(const QDateTime &moment);

// Whole calendar days from the start date to today: 0 on the start date, 1 the next day.
// A start after today counts as today (day 1 stays open).
int openedDays(QDate start, QDate today);

// Day `index` (0 to 89, shown as index + 1) is open when index <= openedDays.
inline bool isDayOpen(int index, int opened) { return index >= 0 && index < totalDays && index <= opened; }

} // namespace JourneyCalendar

} // namespace tamsel
