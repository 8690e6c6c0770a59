/*
 * Maps each challenges call to one HTTP request and reads the answer into its response type. The
 * implementation stays private to this file, and create hands it out as the abstract service.
 */
#include "features/challenges/domain/challenges_service.h"

#include "core/network/rest_client.h"

namespace tamsel {

namespace {

// Editing, completing and deleting share this path, for example "/challenges/additional_tasks/12",
// and differ only in the method: PUT, POST and DELETE.
QString additionalTask(int id)
{
    return QStringLiteral("/challenges/additional_tasks/%1").arg(id);
}

QJsonValue textBody(const QString &text)
{
    return QJsonObject{{QStringLiteral("text"), text}};
}

// RestClient is a private base, so its request helpers stay out of reach for holders of the
// service; its constructors are inherited for create to use.
class ChallengesServiceImpl final : public ChallengesService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<ChallengesResponse> getChallenges() override
    {
        return fetchJson<ChallengesResponse>(HttpRequest::get(QStringLiteral("/challenges")));
    }

    QCoro::Task<ForumRolesResponse> getChallengesRules() override
    {
        return fetchJson<ForumRolesResponse>(HttpRequest::get(QStringLiteral("/challenges/instructions")));
    }

    QCoro::Task<ChampionsResponse> getChampions(int page) override
    {
        return fetchJson<ChampionsResponse>(
            HttpRequest::get(QStringLiteral("/challenges/champions"), {{QStringLiteral("page"), page}}));
    }

    QCoro::Task<AddChallengeResponse> addChallenge(QString text) override
    {
        // Posts to the collection without an id; the answer carries the new task.
        return fetchJson<AddChallengeResponse>(
            HttpRequest::post(QStringLiteral("/challenges/additional_tasks"), textBody(text)));
    }

    QCoro::Task<AddChallengeResponse> editAdditionalChallenges(QString text, int id) override
    {
        return fetchJson<AddChallengeResponse>(HttpRequest::put(additionalTask(id), textBody(text)));
    }

    QCoro::Task<CompleteChallengeResponse> completeChallenge(int challengeId, int taskId) override
    {
        // The arguments fill the places in order: challenge 7 and task 3 give
        // "/challenges/7/tasks/3". No body is sent.
        return fetchJson<CompleteChallengeResponse>(
            HttpRequest::post(QStringLiteral("/challenges/%1/tasks/%2").arg(challengeId).arg(taskId)));
    }

    QCoro::Task<CompleteChallengeResponse> completeAdditionalChallenge(int id) override
    {
        return fetchJson<CompleteChallengeResponse>(HttpRequest::post(additionalTask(id)));
    }

    QCoro::Task<GeneralResponseModel> deleteChallenge(int id) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::del(additionalTask(id)));
    }
};

} // namespace

std::shared_ptr<ChallengesService> ChallengesService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<ChallengesServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
