/*
 * Counts a given time down by one second per timer tick and offers the rest as four padded texts.
 * Each setter recomputes the whole remaining time, so changing a part during a run starts the
 * count over from the new values while the timer goes on.
 */
#include "features/tribes/presentation/join_tribe/join_countdown.h"

namespace tamsel {

JoinCountdown::JoinCountdown(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &JoinCountdown::tick);
}

void JoinCountdown::setDays(int days)
{
    m_days = days;
    restartFromGiven();
}

void JoinCountdown::setHours(int hours)
{
    m_hours = hours;
    restartFromGiven();
}

void JoinCountdown::setMinutes(int minutes)
{
    m_minutes = minutes;
    restartFromGiven();
}

void JoinCountdown::restartFromGiven()
{
    // One day, 2 hours and 3 minutes give 86400 + 7200 + 180 = 93780 seconds; the 64-bit factors
    // avoid int overflow, and a negative total becomes 0.
    m_remaining = qMax<qint64>(0, qint64(m_days) * 86400 + qint64(m_hours) * 3600 + qint64(m_minutes) * 60);
    emit changed();
}

void JoinCountdown::start()
{
    restartFromGiven();
    m_timer.start();
    emit runningChanged();
}

void JoinCountdown::stop()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    emit runningChanged();
}

void JoinCountdown::tick()
{
    // Zero is shown for a full second: from 60, the 60th tick reaches 0 and the 61st stops the
    // timer and reports the end.
    if (m_remaining > 0) {
        --m_remaining;
        emit changed();
        return;
    }
    stop();
    emit finished();
}

QString JoinCountdown::twoDigits(qint64 value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

// For 93780 seconds the four texts are "01", "02", "03" and "00".
QString JoinCountdown::dayText() const { return twoDigits(m_remaining / 86400); }
QString JoinCountdown::hourText() const { return twoDigits((m_remaining / 3600) % 24); }
QString JoinCountdown::minuteText() const { return twoDigits((m_remaining / 60) % 60); }
QString JoinCountdown::secondText() const { return twoDigits(m_remaining % 60); }

} // namespace tamsel
