/*
 * Drives a countdown from a repeating timer that stops itself at zero; send() works from that
 * point on and goes through restart() to begin the next run.
 */
#include "shared/account/presentation/otp_counter_widget_state.h"

namespace tamsel {

OtpCounterWidgetState::OtpCounterWidgetState(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(1000);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &OtpCounterWidgetState::tick);
    m_timer.start();
}

void OtpCounterWidgetState::setTickInterval(int milliseconds)
{
    if (milliseconds <= 0 || milliseconds == m_timer.interval())
        return;
    m_timer.setInterval(milliseconds); // restarts a running timer
    emit tickIntervalChanged();
}

void OtpCounterWidgetState::tick()
{
    if (m_secondsLeft > 0)
        --m_secondsLeft;
    if (m_secondsLeft == 0)
        m_timer.stop();
    emit changed();
}

void OtpCounterWidgetState::restart()
{
    m_secondsLeft = kSeconds;
    // Calling start() on a running timer begins its interval afresh, so the first tick is a full
    // interval away.
    m_timer.start();
    emit changed();
}

bool OtpCounterWidgetState::send()
{
    if (isCounting())
        return false;
    // Counting resumes before the signal, so a directly connected slot that calls send() again
    // gets false.
    restart();
    emit sendRequested();
    return true;
}

QString OtpCounterWidgetState::countdownText(int seconds, bool english)
{
    const QString number = QString::number(seconds);
    return english ? number + QStringLiteral(":00") : QStringLiteral("00:") + number;
}

} // namespace tamsel
