#include "features/support/data/models/faqs_response.h"

#include "core/utilities/json_fields.h"

#include <QJsonArray>

namespace tamsel {

FAQModel FAQModel::fromJson(const QJsonObject &json)
{
    FAQModel m;
    m.id = json::lenientInt(json, "id");
    m.question = json::lenientText(json, "question");
    m.answer = json::lenientText(json, "answer");
    return m;
}

QVariantMap FAQModel::toVariant() const
{
    return {{QStringLiteral("id"), id ? QVariant(*id) : QVariant()},
            {QStringLiteral("question"), question.value_or(QString())},
            {QStringLiteral("answer"), answer.value_or(QString())}};
}

FAQsData FAQsData::fromJson(const QJsonObject &json)
{
    FAQsData d;
    for (const QJsonValue &item : json.value(QLatin1String("items")).toArray())
        d.items << FAQModel::fromJson(item.toObject());
    const QJsonValue paginate = json.value(QLatin1String("paginate"));
    if (paginate.isObject())
        d.paginate = PaginateModel::fromJson(paginate.toObject());
    return d;
}

FAQsResponse FAQsResponse::fromJson(const QJsonObject &json)
{
    FAQsResponse r;
    r.message = json.value(QLatin1String("message")).toString();
    r.success = json.value(QLatin1String("success")).toBool(false);
    const QJsonValue data = json.value(QLatin1String("data"));
    if (data.isObject())
        r.data = FAQsData::fromJson(data.toObject());
    return r;
}

} // namespace tamsel
