#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tamsel {

namespace json {
class ByteObject;
}

// The message shown once per session after an absence from the challenges; the argument
// of the page "/challenge-absence".
struct ChallengeAbsenceModel {
    QString title;            // empty when absent
    QString message;          // empty when absent
    std::optional<int> cups;
    std::optional<int> days;

    static ChallengeAbsenceModel fromJson(const QJsonObject &json);
    static ChallengeAbsenceModel fromJson(const json::ByteObject &json);
    QJsonObject toJson() const;
    bool operator==(const ChallengeAbsenceModel &) const = default;
};

} // namespace tamsel
