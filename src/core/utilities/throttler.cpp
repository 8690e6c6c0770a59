/*
 * Lets one action through, then drops calls until a single-shot timer sets m_canRun again.
 */
#include "core/utilities/throttler.h"

namespace tamsel {

Throttler::Throttler(std::chrono::milliseconds window)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(window);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { m_canRun = true; });
}

void Throttler::run(const std::function<void()> &action)
{
    if (!m_canRun)
        return;
    // Closed before the action runs, so a nested call to run is dropped.
    m_canRun = false;
    m_timer.start();
    if (action)
        action();
}

void Throttler::dispose()
{
    m_timer.stop();
}

} // namespace tamsel
