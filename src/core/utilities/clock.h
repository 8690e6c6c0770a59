#pragma once

#include <QDateTime>

#include <memory>

namespace tamsel {

// The source of "now" for every date helper. The process uses the system clock; tests
// install a FakeClock so that relative dates and countdowns are exact.
class Clock {
public:
    virtual ~Clock() = default;
    // The current local date-time.
    virtual QDateTime now() const = 0;
    // The current instant in milliseconds since the epoch. The system clock reads it without
    // the local time zone, which glibc looks up on the disk at each conversion.
    virtual qint64 msecsSinceEpoch() const { return now().toMSecsSinceEpoch(); }

    // The clock of this process.
    static const Clock &current();
    // Replaces the clock of this process; null brings back the system clock.
    static void install(std::shared_ptr<const Clock> clock);
};

// Shorthand for Clock::current().now().
QDateTime clockNow();
// Shorthand for Clock::current().msecsSinceEpoch().
qint64 clockNowMSecs();

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 msecsSinceEpoch() const override { return QDateTime::currentMSecsSinceEpoch(); }
};

} // namespace tamsel
