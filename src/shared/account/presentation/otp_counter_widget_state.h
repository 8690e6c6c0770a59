#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

// The resend countdown behind OtpCounterWidget: counts down from 60 seconds as soon as it
// exists; at zero it offers "Send", which asks for a new code and starts a new countdown.
class OtpCounterWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY changed)
    Q_PROPERTY(bool counting READ isCounting NOTIFY changed)
    // One second; tests shorten it.
    Q_PROPERTY(int tickInterval READ tickInterval WRITE setTickInterval NOTIFY tickIntervalChanged)

public:
    static constexpr int kSeconds = 60;

    explicit OtpCounterWidgetState(QObject *parent = nullptr);

    int secondsLeft() const { return m_secondsLeft; }
    bool isCounting() const { return m_secondsLeft > 0; }
    int tickInterval() const { return m_timer.interval(); }
    void setTickInterval(int milliseconds);

    // "Send": only once the countdown is over. Emits sendRequested and counts again.
    Q_INVOKABLE bool send();
    // Starts a new countdown from 60.
    Q_INVOKABLE void restart();

    // The countdown text: "5:00" in English, "00:5" in Arabic (whole seconds, no padding).
    Q_INVOKABLE static QString countdownText(int seconds, bool english);

signals:
    void changed();
    void tickIntervalChanged();
    void sendRequested();

private:
    void tick();

    QTimer m_timer;
    int m_secondsLeft = kSeconds;
};

} // namespace tamsel
