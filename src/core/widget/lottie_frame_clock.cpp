/*
 * Drives an animation item frame by frame from a timer, reading its properties by name. Changes of
 * the animation or of running go through update(), which starts or stops the timer; tick() then
 * advances m_frame, counts loops and shows frames through show().
 */
#include "core/widget/lottie_frame_clock.h"

#include <QMetaObject>
#include <QVariant>

namespace tamsel {

LottieFrameClock::LottieFrameClock(QObject *parent) : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &LottieFrameClock::tick);
}

void LottieFrameClock::setAnimation(QQuickItem *animation)
{
    if (m_animation == animation)
        return;
    m_animation = animation;
    m_frame = -1;
    m_loopsPlayed = 0;
    m_finished = false;
    emit animationChanged();
    update();
}

void LottieFrameClock::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    // Only a finished clock is rewound; one that was paused goes on from m_frame.
    if (running && m_finished) {
        m_finished = false;
        m_loopsPlayed = 0;
        m_frame = -1;
    }
    emit runningChanged();
    update();
}

int LottieFrameClock::animationInt(const char *name, int fallback) const
{
    bool ok = false;
    const int value = m_animation ? m_animation->property(name).toInt(&ok) : 0;
    // A missing animation, or a property that does not convert to a number, gives the fallback.
    return ok ? value : fallback;
}

void LottieFrameClock::update()
{
    const int rate = animationInt("frameRate", 0);
    const bool steps = m_running && !m_finished && m_animation && rate > 0
                       && animationInt("endFrame", 0) > animationInt("startFrame", 0);
    if (!steps) {
        m_timer.stop();
        return;
    }
    if (m_timer.isActive())
        return;
    // Whole milliseconds: a rate of 30 gives 33.
    m_timer.setInterval(1000 / rate);
    m_timer.start();
    tick(); // the current frame at once, not a frame later
}

void LottieFrameClock::show(int frame)
{
    m_frame = frame;
    QMetaObject::invokeMethod(m_animation, "gotoAndStop", Q_ARG(int, frame));
    emit frameChanged();
}

void LottieFrameClock::tick()
{
    if (!m_animation || m_finished)
        return;
    const int first = animationInt("startFrame", 0);
    const int last = animationInt("endFrame", 0);
    // Catches the initial -1 as well as a frame outside the animation's range.
    if (m_frame < first || m_frame > last) {
        show(first);
        return;
    }
    if (m_frame < last) {
        show(m_frame + 1);
        return;
    }
    ++m_loopsPlayed;
    const int loops = animationInt("loops", 1);
    // A negative loop count repeats without end; with 2, the second pass ends here. m_running
    // stays true, so a replay needs running set to false and then true.
    if (loops >= 0 && m_loopsPlayed >= loops) {
        m_finished = true;
        m_timer.stop();
        emit finished();
        return;
    }
    show(first);
}

} // namespace tamsel
