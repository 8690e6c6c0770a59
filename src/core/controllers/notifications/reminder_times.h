#pragma once

#include <QString>
#include <QTime>

namespace tamsel::reminder_times {

// A reminder's time from its two secure-store keys; `fallback` when either is missing.
// Throws std::runtime_error when a stored value is not a whole number.
QTime read(const char *hourKey, const char *minuteKey, const QTime &fallback);
// Stores hour and minute as decimal text and the assigned flag "1".
void save(const char *hourKey, const char *minuteKey, const char *assignedKey, const QTime &time);

} // namespace tamsel::reminder_times
