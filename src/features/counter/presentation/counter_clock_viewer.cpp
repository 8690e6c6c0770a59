#include "features/counter/presentation/counter_clock_viewer.h"

#include "features/counter/presentation/counter_cubit.h"

namespace tamsel {

CounterClockViewer::CounterClockViewer(QObject *parent) : QObject(parent)
{
    // Taken up after the change that moved it: watching brings the clock up to date, which
    // the bindings being evaluated at that moment (the page's visibility) must not see.
    connect(&m_gate, &PlaybackGate::runningChanged, this, &CounterClockViewer::update, Qt::QueuedConnection);
    connect(&m_gate, &PlaybackGate::targetChanged, this, &CounterClockViewer::targetChanged);
}

CounterClockViewer::~CounterClockViewer()
{
    if (m_watched)
        m_watched->unwatchClock();
}

CounterCubit *CounterClockViewer::counter() const
{
    return m_counter;
}

void CounterClockViewer::setCounter(CounterCubit *counter)
{
    if (m_counter == counter)
        return;
    m_counter = counter;
    emit counterChanged();
    QMetaObject::invokeMethod(this, &CounterClockViewer::update, Qt::QueuedConnection);
}

void CounterClockViewer::setTarget(QQuickItem *target)
{
    m_gate.setTarget(target);
}

void CounterClockViewer::update()
{
    CounterCubit *wanted = m_gate.isRunning() ? m_counter.data() : nullptr;
    if (wanted == m_watched)
        return;
    if (m_watched)
        m_watched->unwatchClock();
    m_watched = wanted;
    if (m_watched)
        m_watched->watchClock();
    emit watchingChanged();
}

} // namespace tamsel
