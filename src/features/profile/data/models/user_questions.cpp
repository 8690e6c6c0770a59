#include "features/profile/data/models/user_questions.h"

#include "core/network/http_exception.h"

namespace tamsel {

namespace {

std::optional<QString> optionalText(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    if (!value.isString())
        throw JsonTypeError::mismatch(value, "string");
    return value.toString();
}

} // namespace

UserQuestions UserQuestions::fromJson(const QJsonObject &json)
{
    UserQuestions q;
    const QJsonValue age = json.value(QLatin1String("question_one"));
    if (age.isDouble())
        q.questionOne = age.toInt();
    else if (!age.isNull() && !age.isUndefined())
        throw JsonTypeError::mismatch(age, "int");
    q.questionTwo = optionalText(json, "question_two");
    q.questionThree = optionalText(json, "question_three");
    q.questionFour = optionalText(json, "question_four");
    q.questionFive = optionalText(json, "question_five");
    q.questionSix = optionalText(json, "question_six");
    q.questionSeven = optionalText(json, "question_seven");
    q.questionEight = optionalText(json, "question_eight");
    q.questionNine = optionalText(json, "question_nine");
    q.questionTen = optionalText(json, "question_ten");
    q.questionEleven = optionalText(json, "question_eleven");
    q.questionTwelve = optionalText(json, "question_twelve");
    q.questionThirteen = optionalText(json, "question_thirteen");
    return q;
}

} // namespace tamsel
