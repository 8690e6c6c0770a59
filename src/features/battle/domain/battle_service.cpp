/*
 * Implements the battle calls on top of RestClient: each method builds an HttpRequest and
 * fetchJson turns the answer into the model named as its type. The class stays in an unnamed
 * namespace and inherits RestClient privately, so callers get it from create and see only
 * BattleService.
 */
#include "features/battle/domain/battle_service.h"

#include "core/network/rest_client.h"

namespace tamsel {

namespace {

class BattleServiceImpl final : public BattleService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<BattleChallengesRemoteResponse> getBattleChallenges() override
    {
        return fetchJson<BattleChallengesRemoteResponse>(HttpRequest::get(QStringLiteral("/battles")));
    }
    QCoro::Task<GeneralResponseModel> syncBattleData(QJsonObject body) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/battles"), QJsonValue(body)));
    }
};

} // namespace

std::shared_ptr<BattleService> BattleService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<BattleServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
