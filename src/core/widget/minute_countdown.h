#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

// A countdown to a moment the server gave (a season's start, a round's end, the end of a
// posting cool-down), read from the process clock (`Clock`) now and then once a minute.
// It lives as long as the dialog that shows it: `start` once, `stop` (or destruction) ends
// it. Views show `days`, `hours` and `minutes` (a first value already past wraps until
// the first tick, which publishes zero); `ended` is
// signalled once, on the first tick at which all three read zero.
class MinuteCountdown : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Whole seconds to the end; negative once it has passed, until the next tick.
    Q_PROPERTY(qint64 remainingSeconds READ remainingSeconds NOTIFY remainingChanged)
    Q_PROPERTY(int days READ days NOTIFY remainingChanged)
    Q_PROPERTY(int hours READ hours NOTIFY remainingChanged)
    Q_PROPERTY(int minutes READ minutes NOTIFY remainingChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
    Q_PROPERTY(bool finished READ isFinished NOTIFY finishedChanged)
    // One minute; tests shorten it.
    Q_PROPERTY(int tickInterval READ tickInterval WRITE setTickInterval NOTIFY tickIntervalChanged)

public:
    static constexpr int kTickMilliseconds = 60 * 1000;

    explicit MinuteCountdown(QObject *parent = nullptr);

    qint64 remainingSeconds() const { return m_remainingMs / 1000; }
    qint64 remainingMilliseconds() const { return m_remainingMs; }
    int days() const;
    int hours() const;
    int minutes() const;
    bool isRunning() const { return m_timer.isActive(); }
    bool isFinished() const { return m_finished; }
    int tickInterval() const { return m_timer.interval(); }
    void setTickInterval(int milliseconds);

    // Publishes end minus now at once and ticks every minute from here. A second call
    // starts over towards the new end. An invalid end shows zero and never ends.
    Q_INVOKABLE void start(const QDateTime &end);
    // Cancels the timer; nothing more is published.
    Q_INVOKABLE void stop();

    // One tick, as the timer does it (tests call it after moving the clock).
    void tick();

    // The digits of a remaining time: whole days, hours modulo 24 and minutes modulo 60;
    // hours and minutes never negative (a time already past wraps).
    struct Digits {
        int days = 0;
        int hours = 0;
        int minutes = 0;
        bool isZero() const { return days == 0 && hours == 0 && minutes == 0; }
        bool operator==(const Digits &) const = default;
    };
    static Digits digitsOf(qint64 milliseconds);

signals:
    void remainingChanged();
    void runningChanged();
    void finishedChanged();
    void tickIntervalChanged();
    // The countdown has reached zero; signalled once per start.
    void ended();

private:
    void publish(qint64 milliseconds);

    QTimer m_timer;
    QDateTime m_end;
    qint64 m_remainingMs = 0;
    bool m_finished = false;
};

} // namespace tamsel
