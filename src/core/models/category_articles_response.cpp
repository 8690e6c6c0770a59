#include "core/models/category_articles_response.h"

#include "core/utilities/json_fields.h"

#include <QJsonArray>

namespace tamsel {

CategoryArticlesData CategoryArticlesData::fromJson(const QJsonObject &json)
{
    CategoryArticlesData data;
    if (const auto paginate = json::optObject(json, "paginate"))
        data.paginate = PaginateModel::fromJson(*paginate);
    const QJsonValue items = json::field(json, "items");
    if (!json::absent(items)) {
        if (!items.isArray())
            throw JsonTypeError::mismatch(items, "List<dynamic>?");
        QList<SingleArticleModel> list;
        for (const QJsonValue &item : items.toArray()) {
            if (!item.isObject())
                throw JsonTypeError::mismatch(item, "Map<String, dynamic>");
            list.append(SingleArticleModel::fromJson(item.toObject()));
        }
        data.items = std::move(list);
    }
    return data;
}

QJsonObject CategoryArticlesData::toJson() const
{
    QJsonArray list;
    if (items) {
        for (const SingleArticleModel &article : *items)
            list.append(article.toJson());
    }
    return {{QStringLiteral("paginate"), paginate ? QJsonValue(paginate->toJson()) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("items"), items ? QJsonValue(list) : QJsonValue(QJsonValue::Null)}};
}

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
    return {{QStringLiteral("success"), success},
            {QStringLiteral("message"), message},
            {QStringLiteral("data"), data ? QJsonValue(data->toJson()) : QJsonValue(QJsonValue::Null)}};
}

} // namespace tamsel
