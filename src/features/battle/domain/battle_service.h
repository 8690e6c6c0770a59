#pragma once

#include "core/network/models/general_response_model.h"
#include "features/battle/data/models/battle_challenge_model.h"

#include <QCoroTask>

#include <memory>

namespace tamsel {

class HttpClient;

// The battle tours' endpoints of the main API. Each call throws whatever fails.
class BattleService {
public:
    virtual ~BattleService() = default;

    // GET /battles
    virtual QCoro::Task<BattleChallengesRemoteResponse> getBattleChallenges() = 0;
    // POST /battles {data: [tour, ...]}
    virtual QCoro::Task<GeneralResponseModel> syncBattleData(QJsonObject body) = 0;

    static std::shared_ptr<BattleService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
