#pragma once

#include "core/network/models/general_response_model.h"
#include "core/network/network_result.h"
#include "features/battle/data/models/battle_challenge_model.h"

#include <QCoroTask>

#include <memory>

namespace tamsel {

class BattleService;
class BattleLocalService;

// The battle tours: remote calls answer a NetworkResult; the table operations pass
// straight to BattleLocalService and let its errors through.
class BattleRepo {
public:
    BattleRepo(std::shared_ptr<BattleService> service, std::shared_ptr<BattleLocalService> local);

    QCoro::Task<NetworkResult<BattleChallengesRemoteResponse>> getRemoteChallenges();
    // POST /battles with {data: tours}.
    QCoro::Task<NetworkResult<GeneralResponseModel>> updateRemoteChallenges(BattleChallenges tours);

    BattleLocalService &local() const { return *m_local; }

private:
    std::shared_ptr<BattleService> m_service;
    std::shared_ptr<BattleLocalService> m_local;
};

} // namespace tamsel
