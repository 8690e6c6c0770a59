#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

// Steps a LottieAnimation (Qt.labs.lottieqt) through its frames at the file's frame rate,
// one `gotoAndStop` a frame, while `running`. The player's own play() and pause() are not
// used: each of them sends the player's shared render thread back to the current frame while
// the two frames it drew ahead stay in its cache, so it never draws the next frame but one,
// and the player's frame timer then wakes the main thread 30 times a second for ever with
// nothing drawn. A frame asked for by `gotoAndStop` first drops the cached frames behind it.
//
// The loop count, frame rate and first and last frames are the animation's own (`loops`,
// `frameRate`, `startFrame`, `endFrame`); the first to the last frame is one loop. After its
// last loop the clock stops on the last frame and signals `finished`; running again after
// that plays from the first frame. Stopped (not running), nothing wakes.
class LottieFrameClock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *animation READ animation WRITE setAnimation NOTIFY animationChanged)
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)
    // The frame shown last (-1 before the first).
    Q_PROPERTY(int frame READ frame NOTIFY frameChanged)

public:
    explicit LottieFrameClock(QObject *parent = nullptr);

    QQuickItem *animation() const { return m_animation; }
    void setAnimation(QQuickItem *animation);
    bool isRunning() const { return m_running; }
    void setRunning(bool running);
    int frame() const { return m_frame; }
    // Whether the frame timer is on (running, and the animation has frames to step).
    bool isTicking() const { return m_timer.isActive(); }

    // One step, as the timer does it: shows the next frame, or ends the loop.
    void tick();

signals:
    void animationChanged();
    void runningChanged();
    void frameChanged();
    // The last loop has been shown; the clock rests on the last frame.
    void finished();

private:
    void update();
    int animationInt(const char *name, int fallback) const;
    void show(int frame);

    QPointer<QQuickItem> m_animation;
    QTimer m_timer;
    bool m_running = false;
    bool m_finished = false;
    int m_frame = -1;
    int m_loopsPlayed = 0;
};

} // namespace tamsel
