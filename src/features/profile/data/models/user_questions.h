#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tamsel {

// The thirteen answers of the intake questionnaire (`users_questions`).
struct UserQuestions {
    std::optional<int> questionOne; // age
    std::optional<QString> questionTwo, questionThree, questionFour, questionFive, questionSix, questionSeven,
        questionEight, questionNine, questionTen, questionEleven, questionTwelve, questionThirteen;

    static UserQuestions fromJson(const QJsonObject &json);
    bool operator==(const UserQuestions &) const = default;
};

} // namespace tamsel
