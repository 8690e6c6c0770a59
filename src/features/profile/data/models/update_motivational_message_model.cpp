/*
 * Writes the bodies of the two reminder settings, putting a default time in place of a missing one
 * so that the time key is present in both.
 */
#include "features/profile/data/models/update_motivational_message_model.h"

#include "core/utilities/app_date_formatter.h"

namespace tamsel {

QJsonObject UpdateMotivationalMessageModel::toJson() const
{
    return QJsonObject{
        {QStringLiteral("daily_motivation_on"), dailyMotivationOn},
        {QStringLiteral("daily_motivation_at"), AppDateFormatter::timeOfDayToString(dailyMotivationAt.value_or(QTime(20, 0)))},
    };
}

// The 19:00 default matches the fallback in ProfileModel::fromJson; change both together.
QJsonObject UpdateChallengeMessageModel::toJson() const
{
    return QJsonObject{
        {QStringLiteral("challenge_reminder_on"), challengeReminderOn},
        {QStringLiteral("challenge_reminder_at"), AppDateFormatter::timeOfDayToString(challengeReminderAt.value_or(QTime(19, 0)))},
    };
}

} // namespace tamsel
