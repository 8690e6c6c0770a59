#include "core/utilities/debouncer.h"

namespace tamsel {

Debouncer::Debouncer(std::chrono::milliseconds delay)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(delay);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        // The action may start a new run; take it out first.
        std::function<void()> action = std::move(m_action);
        m_action = nullptr;
        if (action)
            action();
    });
}

void Debouncer::run(std::function<void()> action)
{
    m_action = std::move(action);
    m_timer.start();
}

void Debouncer::dispose()
{
    m_timer.stop();
    m_action = nullptr;
}

} // namespace tamsel
