/*
 * Reads the rules answer and writes it back, `data` being the array form of `rules`.
 */
#include "core/models/forum_roles_response.h"

#include "core/utilities/json_fields.h"

#include <QJsonArray>

namespace tamsel {

ForumRolesResponse ForumRolesResponse::fromJson(const QJsonObject &json)
{
    ForumRolesResponse r;
    r.success = json::boolOr(json, "success", false);
    r.message = json::stringOr(json, "message", QString());
    const QJsonValue data = json.value(QLatin1String("data"));
    // Returns with `success` and `message` already read, so a refusal keeps its text.
    if (json::absent(data))
        return r;
    if (!data.isArray())
        throw JsonTypeError::mismatch(data, "List<dynamic>?");
    for (const QJsonValue rule : data.toArray()) {
        // One entry of another type throws, and the rules gathered before it are lost.
        if (!rule.isString())
            throw JsonTypeError::mismatch(rule, "String");
        r.rules << rule.toString();
    }
    return r;
}

QJsonObject ForumRolesResponse::toJson() const
{
    // `data` is written as an array even when there are no rules.
    return {{QStringLiteral("success"), success},
            {QStringLiteral("message"), message},
            {QStringLiteral("data"), QJsonArray::fromStringList(rules)}};
}

} // namespace tamsel
