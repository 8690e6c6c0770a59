/*
 * Maps the questionnaire's answers to and from JSON. The first answer is a number and is handled
 * by itself; the twelve text answers run through a table of keys and member pointers that both
 * directions share.
 */
#include "features/profile/data/models/user_questions.h"

#include "core/utilities/json_fields.h"

namespace tamsel {

namespace {

struct TextAnswer {
    const char *key;
    std::optional<QString> UserQuestions::*member;
};

// Each row must pair a key with its own member: a swapped pair would still compile, since the
// members have one type, and would store answers under the wrong question.
constexpr TextAnswer kTextAnswers[] = {
    {"question_two", &UserQuestions::questionTwo},
    {"question_three", &UserQuestions::questionThree},
    {"question_four", &UserQuestions::questionFour},
    {"question_five", &UserQuestions::questionFive},
    {"question_six", &UserQuestions::questionSix},
    {"question_seven", &UserQuestions::questionSeven},
    {"question_eight", &UserQuestions::questionEight},
    {"question_nine", &UserQuestions::questionNine},
    {"question_ten", &UserQuestions::questionTen},
    {"question_eleven", &UserQuestions::questionEleven},
    {"question_twelve", &UserQuestions::questionTwelve},
    {"question_thirteen", &UserQuestions::questionThirteen},
};

} // namespace

// Questions are read independently, so a partly filled questionnaire leaves just the unanswered
// members empty.
UserQuestions UserQuestions::fromJson(const QJsonObject &json)
{
    UserQuestions model;
    model.questionOne = json::optInt(json, "question_one");
    for (const TextAnswer &answer : kTextAnswers)
        model.*answer.member = json::optString(json, answer.key);
    return model;
}

QJsonObject UserQuestions::toJson() const
{
    QJsonObject json{{QStringLiteral("question_one"), json::orNull(questionOne)}};
    for (const TextAnswer &answer : kTextAnswers)
        json.insert(QLatin1String(answer.key), json::orNull(this->*answer.member));
    return json;
}

} // namespace tamsel
