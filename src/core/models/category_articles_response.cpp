/*
 * Converts the article list envelope from and to JSON. A missing `success` or `message` falls back
 * to false or empty text, and a missing `data` stays unset.
 */
#include "core/models/category_articles_response.h"

#include "core/utilities/json_fields.h"

namespace tamsel {

CategoryArticlesResponse CategoryArticlesResponse::fromJson(const QJsonObject &json)
{
    CategoryArticlesResponse response;
    response.success = json::boolOr(json, "success", false);
    response.message = json::stringOr(json, "message", QString());
    if (const auto data = json::optObject(json, "data"))
        response.data = CategoryArticlesData::fromJson(*data);
    return response;
}

QJsonObject CategoryArticlesResponse::toJson() const
{
    // `data` is written even when unset, as null, so the key is present in each result.
    return {{QStringLiteral("success"), success},
            {QStringLiteral("message"), message},
            {QStringLiteral("data"), data ? QJsonValue(data->toJson()) : QJsonValue(QJsonValue::Null)}};
}

} // namespace tamsel
