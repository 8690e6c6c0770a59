/*
 * Converts the absence message from and to JSON, with one template behind both fromJson()
 * overloads so that the two input forms follow the same field rules.
 */
#include "shared/account/challenge_absence_model.h"

#include "core/utilities/json_byte_document.h"
#include "core/utilities/json_fields.h"

namespace tamsel {

namespace {

// Object is QJsonObject or json::ByteObject; the json helpers called here must accept both.
template <class Object>
ChallengeAbsenceModel readAbsence(const Object &json)
{
    return ChallengeAbsenceModel{json::stringOr(json, "title", QString()), json::stringOr(json, "message", QString()),
                                 json::optInt(json, "cups"), json::optInt(json, "days")};
}

} // namespace

ChallengeAbsenceModel ChallengeAbsenceModel::fromJson(const QJsonObject &json)
{
    return readAbsence(json);
}

ChallengeAbsenceModel ChallengeAbsenceModel::fromJson(const json::ByteObject &json)
{
    return readAbsence(json);
}

QJsonObject ChallengeAbsenceModel::toJson() const
{
    // The texts are written even when empty, so a title absent on reading goes out as an empty
    // string.
    return QJsonObject{
        {QStringLiteral("title"), title},
        {QStringLiteral("message"), message},
        {QStringLiteral("cups"), json::orNull(cups)},
        {QStringLiteral("days"), json::orNull(days)},
    };
}

} // namespace tamsel
