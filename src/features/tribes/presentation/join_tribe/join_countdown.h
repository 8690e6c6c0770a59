#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

// The countdown of the remaining-time dialog: days, hours and minutes given, then one second
// less every second; at zero it says `finished` (the dialog closes). It stops when it goes
// with its dialog. The four boxes read two-digit texts (more digits from 100 days).
class JoinCountdown : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int days READ days WRITE setDays NOTIFY changed)
    Q_PROPERTY(int hours READ hours WRITE setHours NOTIFY changed)
    Q_PROPERTY(int minutes READ minutes WRITE setMinutes NOTIFY changed)
    Q_PROPERTY(qint64 remainingSeconds READ remainingSeconds NOTIFY changed)
    Q_PROPERTY(QString dayText READ dayText NOTIFY changed)
    Q_PROPERTY(QString hourText READ hourText NOTIFY changed)
    Q_PROPERTY(QString minuteText READ minuteText NOTIFY changed)
    Q_PROPERTY(QString secondText READ secondText NOTIFY changed)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    explicit JoinCountdown(QObject *parent = nullptr);

    int days() const { return m_days; }
    int hours() const { return m_hours; }
    int minutes() const { return m_minutes; }
    void setDays(int days);
    void setHours(int hours);
    void setMinutes(int minutes);
    qint64 remainingSeconds() const { return m_remaining; }
    QString dayText() const;
    QString hourText() const;
    QString minuteText() const;
    QString secondText() const;
    bool running() const { return m_timer.isActive(); }

    // Starts counting down from the given time (again from the start when running).
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();
    // One second passes (the timer's tick).
    void tick();

    // "07", "00", "123".
    static QString twoDigits(qint64 value);

signals:
    void changed();
    void runningChanged();
    // The time is up.
    void finished();

private:
    void restartFromGiven();

    int m_days = 0;
    int m_hours = 0;
    int m_minutes = 0;
    qint64 m_remaining = 0;
    QTimer m_timer;
};

} // namespace tamsel
