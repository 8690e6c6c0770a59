/*
 * Counts the seconds down with a one-second timer and announces every change through one signal,
 * which all the properties share.
 */
#include "features/forget_password/presentation/resend_countdown.h"

#include "l10n/localization_helper.h"

namespace tamsel {

ResendCountdown::ResendCountdown(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &ResendCountdown::tick);
    // The label's form depends on the language, so a switch has to refresh it even when the count
    // stands at zero.
    connect(LocalizationHelper::instance(), &LocalizationHelper::languageChanged, this, &ResendCountdown::changed);
    m_timer.start();
}

QString ResendCountdown::labelFor(int seconds, bool english)
{
    // With 5 seconds left this gives "5:00" in English and "00:5" otherwise.
    return english ? QStringLiteral("%1:00").arg(seconds) : QStringLiteral("00:%1").arg(seconds);
}

QString ResendCountdown::label() const
{
    return labelFor(m_secondsLeft, LocalizationHelper::instance()->isEnglish());
}

void ResendCountdown::restart()
{
    m_secondsLeft = kSeconds;
    // Starting a running timer begins its interval anew, so the first second is a full one.
    m_timer.start();
    emit changed();
}

void ResendCountdown::tick()
{
    if (m_secondsLeft <= 0)
        return;
    --m_secondsLeft;
    if (m_secondsLeft == 0)
        m_timer.stop();
    emit changed();
}

} // namespace tamsel
