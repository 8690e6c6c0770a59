#include "features/notifications/data/models/notification_model.h"

#include "core/network/models/json_reading.h"

namespace tamsel {

NotificationDataModel NotificationDataModel::fromJson(const QJsonObject &json)
{
    NotificationDataModel m;
    m.body = json_reading::optionalText(json, "body");
    m.modelType = json_reading::optionalText(json, "model_type");
    m.modelId = json_reading::optionalText(json, "model_id");
    m.parentType = json_reading::optionalText(json, "parent_type");
    m.parentId = json_reading::optionalText(json, "parent_id");
    return m;
}

QJsonObject NotificationDataModel::toJson() const
{
    return {
        {QStringLiteral("body"), json_reading::orNull(body)},
        {QStringLiteral("model_type"), json_reading::orNull(modelType)},
        {QStringLiteral("model_id"), json_reading::orNull(modelId)},
        {QStringLiteral("parent_type"), json_reading::orNull(parentType)},
        {QStringLiteral("parent_id"), json_reading::orNull(parentId)},
    };
}

NotificationModel NotificationModel::fromJson(const QJsonObject &json)
{
    NotificationModel m;
    m.id = json_reading::anyAsText(json.value(QLatin1String("id")));
    m.type = json_reading::optionalText(json, "type");
    m.subtype = json_reading::optionalText(json, "subtype");
    m.title = json_reading::optionalText(json, "title");
    m.read = json.value(QLatin1String("read")).toBool(false);
    const QJsonValue data = json.value(QLatin1String("data"));
    if (data.isObject())
        m.data = NotificationDataModel::fromJson(data.toObject());
    m.createdAt = json_reading::optionalText(json, "created_at");
    return m;
}

QJsonObject NotificationModel::toJson() const
{
    return {
        {QStringLiteral("id"), id},
        {QStringLiteral("type"), json_reading::orNull(type)},
        {QStringLiteral("subtype"), json_reading::orNull(subtype)},
        {QStringLiteral("title"), json_reading::orNull(title)},
        {QStringLiteral("read"), read},
        {QStringLiteral("data"), data ? QJsonValue(data->toJson()) : QJsonValue()},
        {QStringLiteral("created_at"), json_reading::orNull(createdAt)},
    };
}

} // namespace tamsel
