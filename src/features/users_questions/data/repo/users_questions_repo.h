#pragma once

#include "core/network/models/general_response_model.h"
#include "core/network/network_result.h"

#include <QCoroTask>
#include <QJsonObject>

#include <memory>

namespace tamsel {

class UsersQuestionsService;

// Sends the questionnaire; answers a NetworkResult and never throws.
class UsersQuestionsRepo {
public:
    explicit UsersQuestionsRepo(std::shared_ptr<UsersQuestionsService> service);

    QCoro::Task<NetworkResult<GeneralResponseModel>> answerQuestion(QJsonObject body);

private:
    std::shared_ptr<UsersQuestionsService> m_service;
};

} // namespace tamsel
