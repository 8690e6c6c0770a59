/*
 * Abstract asynchronous interface to the challenge endpoints. Each call gives back a QCoro task to
 * co_await, which ends in a parsed response model, and create is the one way shown here to get an
 * implementation.
 */
#pragma once

#include "core/models/forum_roles_response.h"
#include "features/challenges/data/models/challenge_models.h"

#include <QCoroTask>

#include <memory>

namespace tamsel {

// A forward declaration is enough, since only a shared_ptr to it is named below.
class HttpClient;

// The daily challenges' REST calls.
class ChallengesService {
public:
    virtual ~ChallengesService() = default;
    // GET /challenges
    virtual QCoro::Task<ChallengesResponse> getChallenges() = 0;
    // GET /challenges/instructions
    virtual QCoro::Task<ForumRolesResponse> getChallengesRules() = 0;
    // GET /challenges/champions?page=
    virtual QCoro::Task<ChampionsResponse> getChampions(int page) = 0;
    // POST /challenges/additional_tasks {text}
    virtual QCoro::Task<AddChallengeResponse> addChallenge(QString text) = 0;
    // PUT /challenges/additional_tasks/{id} {text}
    virtual QCoro::Task<AddChallengeResponse> editAdditionalChallenges(QString text, int id) = 0;
    // POST /challenges/{challengeId}/tasks/{taskId}
    virtual QCoro::Task<CompleteChallengeResponse> completeChallenge(int challengeId, int taskId) = 0;
    // POST /challenges/additional_tasks/{id}
    virtual QCoro::Task<CompleteChallengeResponse> completeAdditionalChallenge(int id) = 0;
    // DELETE /challenges/additional_tasks/{id}
    virtual QCoro::Task<GeneralResponseModel> deleteChallenge(int id) = 0;

    // Callers hold the result through the interface, so the concrete class can change without
    // touching them. The client and the base URL are fixed here for all later calls.
    static std::shared_ptr<ChallengesService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
