#pragma once

#include <QString>
#include <QTime>

namespace tamsel {
class SecureStorageHelper;
}

namespace tamsel::reminder_times {

// A reminder's time from its two keys in `secure`; `fallback` when either is missing.
// Throws std::runtime_error when a stored value is not a whole number.
QTime read(const char *hourKey, const char *minuteKey, const QTime &fallback, const SecureStorageHelper &secure);
// Stores hour and minute as decimal text and the assigned flag "1" in `secure`.
void save(const char *hourKey, const char *minuteKey, const char *assignedKey, const QTime &time,
          SecureStorageHelper &secure);

} // namespace tamsel::reminder_times
