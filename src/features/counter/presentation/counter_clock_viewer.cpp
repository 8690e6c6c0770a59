#include "features/counter/presentation/counter_clock_viewer.h"

#include "features/counter/presentation/counter_cubit.h"

namespace tamsel {

CounterClockViewer::CounterClockViewer(QObject *parent) : QObject(parent)
{
    connect(&m_gate, &PlaybackGate::runningChanged, this, &CounterClockViewer::update);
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
    update();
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
