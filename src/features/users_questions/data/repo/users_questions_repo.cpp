/*
 * Hands the questionnaire's body to the service by way of guardCall, which turns the service's
 * plain model into the NetworkResult that callers inspect.
 */
#include "features/users_questions/data/repo/users_questions_repo.h"

#include "features/users_questions/domain/users_questions_service.h"

namespace tamsel {

UsersQuestionsRepo::UsersQuestionsRepo(std::shared_ptr<UsersQuestionsService> service) : m_service(std::move(service)) {}

QCoro::Task<NetworkResult<GeneralResponseModel>> UsersQuestionsRepo::answerQuestion(QJsonObject body)
{
    return guardCall(m_service, &UsersQuestionsService::answerQuestion, std::move(body));
}

} // namespace tamsel
