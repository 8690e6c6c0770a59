/*
 * Holds one set of questionnaire answers, with conversions from two JSON object forms and back to
 * one.
 */
#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tamsel {

namespace json {
// Declared only, which is enough for the reference parameter below and keeps the byte document
// header out of this one.
class ByteObject;
}

// The thirteen answers of the intake questionnaire (also read from the forum's member
// pages).
struct UserQuestions {
    // The one numeric answer; the others are texts. An empty optional means no answer, which the
    // comparison tells apart from an answer of 0.
    std::optional<int> questionOne;
    std::optional<QString> questionTwo;
    std::optional<QString> questionThree;
    std::optional<QString> questionFour;
    std::optional<QString> questionFive;
    std::optional<QString> questionSix;
    std::optional<QString> questionSeven;
    std::optional<QString> questionEight;
    std::optional<QString> questionNine;
    std::optional<QString> questionTen;
    std::optional<QString> questionEleven;
    std::optional<QString> questionTwelve;
    std::optional<QString> questionThirteen;

    static UserQuestions fromJson(const QJsonObject &json);
    static UserQuestions fromJson(const json::ByteObject &json);
    QJsonObject toJson() const;
    bool operator==(const UserQuestions &) const = default;
};

} // namespace tamsel
