/*
 * Forwards each call to the challenges service through guardCall, which turns the service's plain
 * response into a NetworkResult. The methods are not coroutines themselves: they hand back the
 * task that guardCall makes, and it is the caller who awaits it.
 */
#include "features/challenges/data/repo/challenges_repo.h"

#include "features/challenges/domain/challenges_service.h"

namespace tamsel {

QCoro::Task<NetworkResult<ChallengesResponse>> ChallengesRepo::getChallenges()
{
    return guardCall(m_service, &ChallengesService::getChallenges);
}

QCoro::Task<NetworkResult<ForumRolesResponse>> ChallengesRepo::getForumRules()
{
    // The rules travel in the forum's response type, hence the different names on the two sides.
    return guardCall(m_service, &ChallengesService::getChallengesRules);
}

QCoro::Task<NetworkResult<ChampionsResponse>> ChallengesRepo::getChampions(int page)
{
    return guardCall(m_service, &ChallengesService::getChampions, page);
}

QCoro::Task<NetworkResult<AddChallengeResponse>> ChallengesRepo::addAdditionalChallenge(QString text)
{
    return guardCall(m_service, &ChallengesService::addChallenge, std::move(text));
}

QCoro::Task<NetworkResult<AddChallengeResponse>> ChallengesRepo::editAdditionalChallenges(QString text, int id)
{
    return guardCall(m_service, &ChallengesService::editAdditionalChallenges, std::move(text), id);
}

QCoro::Task<NetworkResult<CompleteChallengeResponse>> ChallengesRepo::completeChallenge(int challengeId, int taskId)
{
    // Both ids are ints, so swapping them would still compile; the service puts the challenge
    // first in the path.
    return guardCall(m_service, &ChallengesService::completeChallenge, challengeId, taskId);
}

QCoro::Task<NetworkResult<CompleteChallengeResponse>> ChallengesRepo::completeAdditionalChallenge(int id)
{
    return guardCall(m_service, &ChallengesService::completeAdditionalChallenge, id);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ChallengesRepo::deleteChallenge(int id)
{
    return guardCall(m_service, &ChallengesService::deleteChallenge, id);
}

} // namespace tamsel
