/*
 * Posts the questionnaire as JSON and reads the reply as a GeneralResponseModel, with the
 * implementation hidden behind the abstract service that create returns.
 */
#include "features/users_questions/domain/users_questions_service.h"

#include "core/network/rest_client.h"

namespace tamsel {

namespace {

// RestClient is a private base, so callers holding the service can't reach its request methods.
class UsersQuestionsServiceImpl final : public UsersQuestionsService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<GeneralResponseModel> answerQuestion(QJsonObject body) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/answer-questions"), QJsonValue(body)));
    }
};

} // namespace

std::shared_ptr<UsersQuestionsService> UsersQuestionsService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<UsersQuestionsServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
