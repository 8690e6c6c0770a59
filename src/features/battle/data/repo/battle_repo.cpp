/*
 * Wraps the service's throwing calls in guardNetworkCall, so that BattleCubit can test a
 * NetworkResult after co_await instead of catching, and puts the tours under the data key for the
 * upload.
 */
#include "features/battle/data/repo/battle_repo.h"

#include "features/battle/data/repo/battle_local_service.h"
#include "features/battle/domain/battle_service.h"

namespace tamsel {

BattleRepo::BattleRepo(std::shared_ptr<BattleService> service, std::shared_ptr<BattleLocalService> local)
    : m_service(std::move(service)), m_local(std::move(local))
{
}

QCoro::Task<NetworkResult<BattleChallengesRemoteResponse>> BattleRepo::getRemoteChallenges()
{
    return guardNetworkCall(m_service->getBattleChallenges());
}

QCoro::Task<NetworkResult<GeneralResponseModel>> BattleRepo::updateRemoteChallenges(BattleChallenges tours)
{
    return guardNetworkCall(m_service->syncBattleData(QJsonObject{{QStringLiteral("data"), battleChallengesToJson(tours)}}));
}

} // namespace tamsel
