#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

// The 60-second wait before a new code may be asked for. It counts from its creation, one
// tick a second; at zero it stops and the view offers "Send", which starts it again.
class ResendCountdown : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY changed)
    Q_PROPERTY(bool counting READ counting NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)

public:
    static constexpr int kSeconds = 60;

    explicit ResendCountdown(QObject *parent = nullptr);

    int secondsLeft() const { return m_secondsLeft; }
    bool counting() const { return m_secondsLeft > 0; }
    // The seconds left: "N:00" in English, "00:N" in Arabic, no leading zeros.
    QString label() const;
    static QString labelFor(int seconds, bool english);

    // A new 60-second wait.
    Q_INVOKABLE void restart();
    // One second passed (the timer's tick).
    void tick();

signals:
    void changed();

private:
    QTimer m_timer;
    int m_secondsLeft = kSeconds;
};

} // namespace tamsel
