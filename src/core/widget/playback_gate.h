#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

namespace tamsel {

// Whether an animation drawn by `target` may run now. It runs only while it is wanted
// (`enabled`), has not played its last loop (`finish()`), its item is shown (not on a covered
// page, a hidden tab or a closed popup), the window is shown (not hidden or minimised), and
// some of the item lies on screen: inside the window and inside every clipping ancestor, so
// a row scrolled out of its list stops too. A view starts and pauses its animation on
// `running`; nothing here draws.
//
//     PlaybackGate { id: gate; target: root; enabled: root.autoPlay }
//     Timer { running: gate.running; ... }
class PlaybackGate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool finished READ isFinished NOTIFY finishedChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)

public:
    // How often a decorative animation asked to loop for ever plays its loop before it rests
    // on its last frame.
    static constexpr int kDecorativeLoops = 3;

    explicit PlaybackGate(QObject *parent = nullptr);
    ~PlaybackGate() override;

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);
    bool isEnabled() const { return m_enabled; }
    // Enabling it again after it finished plays it again.
    void setEnabled(bool enabled);
    bool isFinished() const { return m_finished; }
    bool isRunning() const { return m_running; }

    // The animation has played its last loop: it stays stopped until enabled again.
    Q_INVOKABLE void finish();
    // The loop count to play for a requested one: a negative count (for ever) becomes
    // kDecorativeLoops, any other stays. An animation that says something while it runs (the
    // loading mark) is not decorative: it loops for as long as it is asked to.
    Q_INVOKABLE static int boundedLoops(int requested, bool decorative = true);

    // Whether `item` is shown and some of it lies inside its window and every clipping
    // ancestor, in a window that is shown.
    static bool isOnScreen(const QQuickItem *item);

signals:
    void targetChanged();
    void enabledChanged();
    void finishedChanged();
    void runningChanged();

private:
    void watch();
    void unwatch();
    void update();

    QPointer<QQuickItem> m_target;
    QList<QMetaObject::Connection> m_connections;
    bool m_enabled = true;
    bool m_finished = false;
    bool m_running = false;
};

} // namespace tamsel
