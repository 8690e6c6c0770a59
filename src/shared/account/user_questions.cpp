/*
 * Turns the questionnaire's answers from JSON into UserQuestions and back. Both fromJson overloads
 * run the same template, so a parsed object and a byte object are read by one set of rules.
 * Writing instead walks a table that pairs keys with members. A new question therefore needs its
 * member, a key in kQuestionsKeys, a line in readQuestions and, if it is a text, a row in
 * kTextAnswers.
 */
#include "shared/account/user_questions.h"

#include "core/utilities/json_field_table.h"
#include "core/utilities/json_byte_document.h"
#include "core/utilities/json_fields.h"

namespace tamsel {

namespace {

// Ties a JSON key to the member that holds its answer. The pointer type admits only optional
// texts, which is why the numeric first question can't have a row.
struct TextAnswer {
    const char *key;
    std::optional<QString> UserQuestions::*member;
};

// Used by toJson alone; readQuestions names its keys itself, so a key changed here must be changed
// there and in kQuestionsKeys too.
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

// The keys in the order of a parsed object's keys.
constexpr const char *kQuestionsKeys[] = {
    "question_eight", "question_eleven", "question_five", "question_four", "question_nine",
    "question_one", "question_seven", "question_six", "question_ten", "question_thirteen",
    "question_three", "question_twelve", "question_two",
};

} // namespace

namespace {

// Object is either QJsonObject or json::ByteObject; the field table hides the difference, so the
// assignments below serve both.
template <class Object>
UserQuestions readQuestions(const Object &json)
{
    const json::FieldTable<kQuestionsKeys, Object> f(json);
    UserQuestions model;
    model.questionOne = json::optInt(f["question_one"]);
    model.questionTwo = json::optString(f["question_two"]);
    model.questionThree = json::optString(f["question_three"]);
    model.questionFour = json::optString(f["question_four"]);
    model.questionFive = json::optString(f["question_five"]);
    model.questionSix = json::optString(f["question_six"]);
    model.questionSeven = json::optString(f["question_seven"]);
    model.questionEight = json::optString(f["question_eight"]);
    model.questionNine = json::optString(f["question_nine"]);
    model.questionTen = json::optString(f["question_ten"]);
    model.questionEleven = json::optString(f["question_eleven"]);
    model.questionTwelve = json::optString(f["question_twelve"]);
    model.questionThirteen = json::optString(f["question_thirteen"]);
    return model;
}

} // namespace

UserQuestions UserQuestions::fromJson(const QJsonObject &json)
{
    return readQuestions(json);
}

UserQuestions UserQuestions::fromJson(const json::ByteObject &json)
{
    return readQuestions(json);
}

QJsonObject UserQuestions::toJson() const
{
    // The first answer is an int and so is written by hand; the loop adds the twelve texts. Unset
    // answers are not skipped but go through json::orNull. For the first row, this->*answer.member
    // is questionTwo, stored under "question_two".
    QJsonObject json{{QStringLiteral("question_one"), json::orNull(questionOne)}};
    for (const TextAnswer &answer : kTextAnswers)
        json.insert(QLatin1String(answer.key), json::orNull(this->*answer.member));
    return json;
}

} // namespace tamsel
