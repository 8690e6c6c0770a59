/*
 * Works out how far a tour has run and when it ends from its start date, day counts and slipped
 * flag. The current time is passed in, so results depend on the arguments alone. Both the
 * completion test and the end date rest on ownLength, which keeps them in agreement.
 */
#include "features/battle/domain/battle_rules.h"

#include <algorithm>

namespace tamsel::BattleRules {

namespace {
constexpr qint64 kDayMs = 86'400'000;
}

qint64 elapsedDays(const BattleChallengeModel &tour, const QDateTime &now)
{
    if (!tour.challengeStartDate || !tour.challengeStartDate->isValid())
        return 0;
    // Integer division drops the part day: 47 hours after the start count as 1.
    return tour.challengeStartDate->msecsTo(now) / kDayMs;
}

// Tour 3 (21 days, 14 before it) lasts 7 days, but the full 21 after a slip.
int ownLength(const BattleChallengeModel &tour)
{
    return tour.slipped ? tour.days : tour.days - tour.prevChallengeDays;
}

bool isChallengeCompleted(const BattleChallengeModel &tour, const QDateTime &now)
{
    if (!tour.challengeStartDate || tour.completed)
        return false;
    return elapsedDays(tour, now) >= ownLength(tour);
}

// Without a start date the invalid QDateTime carries through, and the result is invalid too.
QDateTime calculateWinDate(const BattleChallengeModel &tour)
{
    return endDate(tour, tour.challengeStartDate.value_or(QDateTime()));
}

// Two days into tour 3 this gives 16, or 2 after a slip.
qint64 shownProgress(const BattleChallengeModel &tour, const QDateTime &now)
{
    return elapsedDays(tour, now) + (tour.slipped ? 0 : tour.prevChallengeDays);
}

double progressFraction(const BattleChallengeModel &tour, const QDateTime &now)
{
    if (tour.days <= 0)
        return 0.0;
    return std::clamp(double(shownProgress(tour, now)) / tour.days, 0.0, 1.0);
}

QDateTime endDate(const BattleChallengeModel &tour, const QDateTime &start)
{
    return start.addMSecs(qint64(ownLength(tour)) * kDayMs);
}

} // namespace tamsel::BattleRules
