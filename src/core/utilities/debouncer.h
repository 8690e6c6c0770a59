#pragma once

#include <QTimer>

#include <chrono>
#include <functional>

namespace tamsel {

// Runs only the last of a burst of actions, once the input has been quiet for the delay
// (800 ms everywhere in the application: the user-name checks while typing).
class Debouncer {
public:
    static constexpr std::chrono::milliseconds defaultDelay{800};

    explicit Debouncer(std::chrono::milliseconds delay = defaultDelay);
    Debouncer(const Debouncer &) = delete;
    Debouncer &operator=(const Debouncer &) = delete;

    // Cancels the pending action, if any, and runs `action` after the delay.
    void run(std::function<void()> action);
    // Cancels the pending action.
    void dispose();

    bool isPending() const { return m_timer.isActive(); }
    std::chrono::milliseconds delay() const { return m_timer.intervalAsDuration(); }

private:
    QTimer m_timer;
    std::function<void()> m_action;
};

} // namespace tamsel
