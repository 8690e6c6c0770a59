#pragma once

#include "core/network/models/general_response_model.h"

#include <QCoroTask>
#include <QJsonObject>

#include <memory>

namespace tamsel {

class HttpClient;

// The questionnaire's endpoint on the main API.
class UsersQuestionsService {
public:
    virtual ~UsersQuestionsService() = default;

    // POST /answer-questions {data: {question_one ... question_thirteen}}
    virtual QCoro::Task<GeneralResponseModel> answerQuestion(QJsonObject body) = 0;

    static std::shared_ptr<UsersQuestionsService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
