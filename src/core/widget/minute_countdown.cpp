#include "core/widget/minute_countdown.h"

#include "core/utilities/clock.h"

namespace tamsel {

MinuteCountdown::MinuteCountdown(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(kTickMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &MinuteCountdown::tick);
}

MinuteCountdown::Digits MinuteCountdown::digitsOf(qint64 milliseconds)
{
    // Whole units truncate toward zero; hours and minutes are then taken as non-negative
    // remainders, so a time already past reads as a wrapped value until the next tick.
    const qint64 totalMinutes = milliseconds / 60000;
    const qint64 totalHours = totalMinutes / 60;
    Digits digits;
    digits.days = static_cast<int>(qBound(qint64(-999999), totalHours / 24, qint64(999999)));
    digits.hours = static_cast<int>(((totalHours % 24) + 24) % 24);
    digits.minutes = static_cast<int>(((totalMinutes % 60) + 60) % 60);
    return digits;
}

int MinuteCountdown::days() const
{
    return digitsOf(m_remainingMs).days;
}

int MinuteCountdown::hours() const
{
    return digitsOf(m_remainingMs).hours;
}

int MinuteCountdown::minutes() const
{
    return digitsOf(m_remainingMs).minutes;
}

void MinuteCountdown::setTickInterval(int milliseconds)
{
    if (milliseconds <= 0 || milliseconds == m_timer.interval())
        return;
    m_timer.setInterval(milliseconds); // restarts a running timer
    emit tickIntervalChanged();
}

void MinuteCountdown::start(const QDateTime &end)
{
    m_end = end;
    if (m_finished) {
        m_finished = false;
        emit finishedChanged();
    }
    if (!end.isValid()) {
        stop();
        publish(0);
        return;
    }
    // The first value is not clamped; the end is signalled only from a tick.
    publish(clockNow().msecsTo(end));
    const bool wasRunning = m_timer.isActive();
    m_timer.start();
    if (!wasRunning)
        emit runningChanged();
}

void MinuteCountdown::stop()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    emit runningChanged();
}

void MinuteCountdown::tick()
{
    if (!m_timer.isActive())
        return; // stopped, ended or never started
    qint64 remaining = clockNow().msecsTo(m_end);
    if (remaining < 0) {
        remaining = 0;
        stop();
    }
    publish(remaining);
    if (digitsOf(remaining).isZero()) {
        stop();
        m_finished = true;
        emit finishedChanged();
        emit ended();
    }
}

void MinuteCountdown::publish(qint64 milliseconds)
{
    if (milliseconds == m_remainingMs)
        return;
    m_remainingMs = milliseconds;
    emit remainingChanged();
}

} // namespace tamsel
