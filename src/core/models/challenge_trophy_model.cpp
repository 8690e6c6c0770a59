/*
 * Joins the two maps of a push message into one trophy; a missing key gives an empty string, since
 * value() then returns an invalid QVariant.
 */
#include "core/models/challenge_trophy_model.h"

namespace tamsel {

ChallengeTrophyModel ChallengeTrophyModel::fromJson(const QVariantMap &notification, const QVariantMap &data)
{
    return ChallengeTrophyModel{notification.value(QStringLiteral("title")).toString(),
                                notification.value(QStringLiteral("body")).toString(),
                                data.value(QStringLiteral("cups")).toString()};
}

} // namespace tamsel
