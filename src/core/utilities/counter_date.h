#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace tamsel {

// Reads a moment of the recovery counter (its start, the last clean day): the one reader
// for both the server's tracker and the texts the application stores. A date, optionally
// with a time ("T" or a space between; seconds and a fraction optional, the fraction read
// to the millisecond), optionally with an offset ("+03:00", "-0130"), which gives that
// moment in local time. Without an offset the text is the local wall clock. A "Z"
// reads as no offset: the server writes the counter's local wall clock with a "Z" that
// does not mean UTC. A wall-clock time inside a spring-forward gap is read with the offset
// in force before the gap (02:30 in a gap from 02:00 to 03:00 is 03:30). Nothing when the
// text is no such date.
std::optional<QDateTime> parseCounterDate(const QString &text);

// How far back the start-date dialog reaches at most (an administrator's picker): 100 years.
inline constexpr qint64 kEarliestCounterStartDays = 36525;

// Whether a counter start, from the dialog, the server or storage, can be taken: before
// `now` (a start in the future would count days and announce levels never reached) and
// not before the earliest day the start-date dialog offers anyone.
bool isAcceptedCounterStart(const QDateTime &start, const QDateTime &now);

} // namespace tamsel
