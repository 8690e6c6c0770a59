#pragma once

#include "features/battle/data/models/battle_challenge_model.h"

#include <memory>

namespace tamsel {

class DatabaseHelper;

// The tours in table `challenges`. Errors (DatabaseError) reach the caller.
class BattleLocalService {
public:
    explicit BattleLocalService(std::shared_ptr<DatabaseHelper> database) : m_database(std::move(database)) {}

    void setChallengeAvailable(int id) const;
    void completeChallenge(int id, const QDateTime &endDate) const;
    // Replaces every row with the tours, in list order, in one transaction: a failure
    // leaves the table as it was.
    void saveAllChallenges(const BattleChallenges &tours) const;
    BattleChallenges getChallenges() const;
    void updateChallenge(const BattleChallengeModel &tour) const;
    // The running tour (the highest id among the available ones with a start date) is
    // marked slipped and loses its start date; nothing when no tour runs.
    void slipCurrentChallenge() const;

private:
    std::shared_ptr<DatabaseHelper> m_database;
};

} // namespace tamsel
