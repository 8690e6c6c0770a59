/*
 * Holds the process's one Clock, a SystemClock from first use until install replaces it.
 */
#include "core/utilities/clock.h"

namespace tamsel {

namespace {

std::shared_ptr<const Clock> &clockSlot()
{
    static std::shared_ptr<const Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

} // namespace

const Clock &Clock::current()
{
    return *clockSlot();
}

void Clock::install(std::shared_ptr<const Clock> clock)
{
    // The old clock may be destroyed here, so references from current() must not outlive this
    // call.
    clockSlot() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

QDateTime clockNow()
{
    return Clock::current().now();
}

qint64 clockNowMSecs()
{
    return Clock::current().msecsSinceEpoch();
}

} // namespace tamsel
