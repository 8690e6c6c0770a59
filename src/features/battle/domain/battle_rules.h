#pragma once

#include "features/battle/data/models/battle_challenge_model.h"

#include <QDateTime>

namespace tamsel {

// Tour arithmetic in 24-hour days from the tour's own start date (never the counter's).
namespace BattleRules {

// Whole 24-hour days since the tour started (0 without a start date).
qint64 elapsedDays(const BattleChallengeModel &tour, const QDateTime &now);
// The tour's own length: days - prev_challenge_days, or the full days after a slip.
int ownLength(const BattleChallengeModel &tour);
// Started, not yet completed, and its own length has elapsed.
bool isChallengeCompleted(const BattleChallengeModel &tour, const QDateTime &now);
// Start plus the own length in 24-hour days (a started tour only).
QDateTime calculateWinDate(const BattleChallengeModel &tour);
// The day shown on the progress bar: elapsed days, plus prev_challenge_days unless slipped.
qint64 shownProgress(const BattleChallengeModel &tour, const QDateTime &now);
// The bar's fraction, shown progress over days, within 0..1.
double progressFraction(const BattleChallengeModel &tour, const QDateTime &now);
// The shown end of a tour that starts at `start` (its win date).
QDateTime endDate(const BattleChallengeModel &tour, const QDateTime &start);

} // namespace BattleRules

} // namespace tamsel
