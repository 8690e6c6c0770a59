#pragma once

#include <QTimer>

#include <chrono>
#include <functional>

namespace tamsel {

// Runs the first action of a burst at once and drops the others until the window (one
// second) has passed.
class Throttler {
public:
    static constexpr std::chrono::milliseconds defaultWindow{1000};

    explicit Throttler(std::chrono::milliseconds window = defaultWindow);
    Throttler(const Throttler &) = delete;
    Throttler &operator=(const Throttler &) = delete;

    // Runs `action` now when no window is open and opens one; otherwise drops it.
    void run(const std::function<void()> &action);
    // Cancels the timer that re-opens the throttle.
    void dispose();

    bool canRun() const { return m_canRun; }
    std::chrono::milliseconds window() const { return m_timer.intervalAsDuration(); }

private:
    QTimer m_timer;
    bool m_canRun = true;
};

} // namespace tamsel
