/*
 * Decides whether an animation may run by combining the enabled flag, the finished flag and a test
 * of where the target lies in its window. The setters, `finish` and the signals connected in
 * `watch` all lead to `update`, which recomputes the answer and announces it only when it changes.
 * The connections share one list, so a new target, window or parent drops them all and follows the
 * new chain.
 */
#include "core/widget/playback_gate.h"

#include <QQuickWindow>

namespace tamsel {

PlaybackGate::PlaybackGate(QObject *parent) : QObject(parent) {}

PlaybackGate::~PlaybackGate()
{
    unwatch();
}

void PlaybackGate::setTarget(QQuickItem *target)
{
    if (m_target == target)
        return;
    m_target = target;
    // Reads `m_target`, so the new target must be stored first.
    watch();
    emit targetChanged();
    update();
}

void PlaybackGate::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    // Cleared before `update`, which would otherwise still find the gate finished and keep it
    // stopped. Disabling leaves the flag as it is.
    if (enabled && m_finished) {
        m_finished = false;
        emit finishedChanged();
    }
    emit enabledChanged();
    update();
}

void PlaybackGate::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    emit finishedChanged();
    update();
}

int PlaybackGate::boundedLoops(int requested, bool decorative)
{
    // With `decorative`, -1 becomes 3, while 0 and 5 stay; without it, -1 stays -1.
    return requested < 0 && decorative ? kDecorativeLoops : requested;
}

bool PlaybackGate::isOnScreen(const QQuickItem *item)
{
    if (!item || !item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return false;
    const QQuickWindow *window = item->window();
    if (!window || !window->isVisible() || window->visibility() == QWindow::Minimized)
        return false;
    // In scene coordinates, narrowed by each clipping ancestor. In a 400 x 600 window, a clipping
    // list at y 100 with height 200 leaves 100 to 300, so a row at y 320 misses it.
    QRectF shown(0, 0, window->width(), window->height());
    for (const QQuickItem *ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (ancestor->clip())
            shown &= ancestor->mapRectToScene(QRectF(0, 0, ancestor->width(), ancestor->height()));
    }
    return shown.intersects(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
}

void PlaybackGate::unwatch()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        QObject::disconnect(connection);
    m_connections.clear();
}

// Follows whatever can change the answer: the item's shown state and window, the window's
// visibility and size, and the place, size, clipping and parent of the item and every
// ancestor (a new parent means a new chain to follow).
void PlaybackGate::watch()
{
    // Without this, repeated calls would pile up duplicate connections and keep following former
    // ancestors.
    unwatch();
    if (!m_target)
        return;
    m_connections << connect(m_target, &QQuickItem::visibleChanged, this, &PlaybackGate::update)
                  << connect(m_target, &QQuickItem::windowChanged, this, [this] { watch(); update(); })
                  << connect(m_target, &QObject::destroyed, this, [this] { unwatch(); update(); });
    for (QQuickItem *item = m_target; item; item = item->parentItem()) {
        m_connections << connect(item, &QQuickItem::xChanged, this, &PlaybackGate::update)
                      << connect(item, &QQuickItem::yChanged, this, &PlaybackGate::update)
                      << connect(item, &QQuickItem::widthChanged, this, &PlaybackGate::update)
                      << connect(item, &QQuickItem::heightChanged, this, &PlaybackGate::update)
                      << connect(item, &QQuickItem::clipChanged, this, &PlaybackGate::update)
                      << connect(item, &QQuickItem::parentChanged, this, [this] { watch(); update(); });
    }
    if (QQuickWindow *window = m_target->window()) {
        m_connections << connect(window, &QWindow::visibilityChanged, this, &PlaybackGate::update)
                      << connect(window, &QWindow::visibleChanged, this, &PlaybackGate::update)
                      << connect(window, &QWindow::widthChanged, this, &PlaybackGate::update)
                      << connect(window, &QWindow::heightChanged, this, &PlaybackGate::update);
    }
}

void PlaybackGate::update()
{
    const bool running = m_enabled && !m_finished && isOnScreen(m_target);
    if (running == m_running)
        return;
    // Stored before the signal, so handlers reading `running` get the new value.
    m_running = running;
    emit runningChanged();
}

} // namespace tamsel
