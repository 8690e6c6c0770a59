#pragma once

#include "core/widget/playback_gate.h"
#include "features/counter/presentation/counter_cubit.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

// A view of the counter's running clock: while `target` is on screen (PlaybackGate: shown, in
// a shown window, not scrolled or clipped away), it counts as a viewer of `counter`, whose
// clock then ticks every second; the clock stops ticking when its last viewer goes.
//
//     CounterClockViewer { counter: page.cubit; target: pager }
class CounterClockViewer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamsel::CounterCubit *counter READ counter WRITE setCounter NOTIFY counterChanged)
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    // Whether this view holds the clock now.
    Q_PROPERTY(bool watching READ watching NOTIFY watchingChanged)

public:
    explicit CounterClockViewer(QObject *parent = nullptr);
    ~CounterClockViewer() override;

    CounterCubit *counter() const;
    void setCounter(CounterCubit *counter);
    QQuickItem *target() const { return m_gate.target(); }
    void setTarget(QQuickItem *target);
    bool watching() const { return m_watched != nullptr; }

signals:
    void counterChanged();
    void targetChanged();
    void watchingChanged();

private:
    void update();

    PlaybackGate m_gate;
    QPointer<CounterCubit> m_counter;
    QPointer<CounterCubit> m_watched; // the holder this view counts as a viewer of
};

} // namespace tamsel
