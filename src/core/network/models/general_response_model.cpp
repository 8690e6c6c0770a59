/*
 * Reads a general answer whose message and outcome may each come under either of two keys, and
 * writes it back under fixed keys. Optional parts are filled only when they are JSON objects.
 */
#include "core/network/models/general_response_model.h"

namespace tamsel {

namespace {

// The first of the keys whose value is present (not null).
QJsonValue firstPresent(const QJsonObject &json, std::initializer_list<const char *> keys)
{
    for (const char *key : keys) {
        const QJsonValue value = json.value(QLatin1String(key));
        if (!value.isNull() && !value.isUndefined())
            return value;
    }
    return QJsonValue();
}

} // namespace

GeneralResponseModel GeneralResponseModel::fromJson(const QJsonObject &json)
{
    GeneralResponseModel model;
    // Presence decides, not type: a null "message" falls through to "error", but a number there is
    // chosen and reads as empty text.
    model.message = firstPresent(json, {"message", "error"}).toString();
    model.status = firstPresent(json, {"success", "status"}).toBool(false);
    const QJsonValue errors = json.value(QStringLiteral("errors"));
    if (errors.isObject())
        model.errors = ValidationModel::fromJson(errors.toObject());
    const QJsonValue remaining = json.value(QStringLiteral("remaining_time"));
    if (remaining.isObject())
        model.remainingTime = JoinTribeRemainingTime::fromJson(remaining.toObject());
    return model;
}

QJsonObject GeneralResponseModel::toJson() const
{
    // The errors and the remaining time are not written, so a round trip through JSON loses them.
    return QJsonObject{{QStringLiteral("success"), status},
                       {QStringLiteral("message"), message},
                       {QStringLiteral("error"), message}};
}

} // namespace tamsel
