/*
 * Declares the layer between the cubits and the challenges service, where each call answers with a
 * NetworkResult that carries either outcome.
 */
#pragma once

#include "core/network/network_result.h"
#include "core/models/forum_roles_response.h"
#include "features/challenges/data/models/challenge_models.h"

#include <QCoroTask>

#include <memory>

namespace tamsel {

// A forward declaration is enough, as the service is held only through a shared_ptr; code that
// calls it needs the full header.
class ChallengesService;

// The challenges' calls as results: nothing is thrown out of here.
class ChallengesRepo {
public:
    explicit ChallengesRepo(std::shared_ptr<ChallengesService> service) : m_service(std::move(service)) {}

    QCoro::Task<NetworkResult<ChallengesResponse>> getChallenges();
    QCoro::Task<NetworkResult<ForumRolesResponse>> getForumRules();
    QCoro::Task<NetworkResult<ChampionsResponse>> getChampions(int page);
    QCoro::Task<NetworkResult<AddChallengeResponse>> addAdditionalChallenge(QString text);
    QCoro::Task<NetworkResult<AddChallengeResponse>> editAdditionalChallenges(QString text, int id);
    QCoro::Task<NetworkResult<CompleteChallengeResponse>> completeChallenge(int challengeId, int taskId);
    // Takes a single id, since an additional task is addressed without a challenge.
    QCoro::Task<NetworkResult<CompleteChallengeResponse>> completeAdditionalChallenge(int id);
    QCoro::Task<NetworkResult<GeneralResponseModel>> deleteChallenge(int id);

private:
    std::shared_ptr<ChallengesService> m_service;
};

} // namespace tamsel
