/*
 * Turns inbox entries from JSON into structs and back. Both fromJson overloads of a struct end in
 * one template, readData or readNotification, so a QJsonObject and a json::ByteObject follow the
 * same field rules. readNotification passes its nested object on to
 * NotificationDataModel::fromJson, where the object's type picks the overload. toJson writes the
 * full set of keys even when optional values are absent, so its output has a fixed shape.
 */
#include "features/notifications/data/models/notification_model.h"

#include "core/utilities/json_fields.h"
#include "core/utilities/json_field_table.h"

namespace tamsel {

namespace {
// In the order a parsed object keeps its keys, so each is found at its first comparison.
constexpr const char *kDataKeys[] = {"body", "model_id", "model_type", "parent_id", "parent_type"};
// A field added to readNotification needs its key here too, in its alphabetical place, because
// QJsonObject keeps its keys sorted.
constexpr const char *kNotificationKeys[] = {"created_at", "data", "id", "read", "subtype", "title", "type"};
// An inbox page holds many of these: each object's fields are read in one walk.
template <class Object>
NotificationDataModel readData(const Object &json)
{
    const json::FieldTable<kDataKeys, Object> f(json);
    NotificationDataModel m;
    m.body = json::lenientText(f["body"]);
    m.modelType = json::lenientText(f["model_type"]);
    m.modelId = json::lenientText(f["model_id"]);
    m.parentType = json::lenientText(f["parent_type"]);
    m.parentId = json::lenientText(f["parent_id"]);
    return m;
}

template <class Object>
NotificationModel readNotification(const Object &json)
{
    const json::FieldTable<kNotificationKeys, Object> f(json);
    NotificationModel m;
    // The id may arrive as a number: 17 is kept as "17", the text that later keys the list row and
    // goes into the path of the read request.
    m.id = json::anyText(f["id"]);
    m.type = json::lenientText(f["type"]);
    m.subtype = json::lenientText(f["subtype"]);
    m.title = json::lenientText(f["title"]);
    m.read = json::looseBool(f["read"]);
    const auto &data = f["data"];
    // Anything but an object, such as null or a missing key, leaves data unset. That differs from
    // an empty object, which gives a data value with nothing in it.
    if (data.isObject())
        m.data = NotificationDataModel::fromJson(data.toObject());
    m.createdAt = json::lenientText(f["created_at"]);
    return m;
}

} // namespace

NotificationDataModel NotificationDataModel::fromJson(const QJsonObject &json)
{
    return readData(json);
}

NotificationDataModel NotificationDataModel::fromJson(const json::ByteObject &json)
{
    return readData(json);
}

QJsonObject NotificationDataModel::toJson() const
{
    return {
        {QStringLiteral("body"), json::orNull(body)},
        {QStringLiteral("model_type"), json::orNull(modelType)},
        {QStringLiteral("model_id"), json::orNull(modelId)},
        {QStringLiteral("parent_type"), json::orNull(parentType)},
        {QStringLiteral("parent_id"), json::orNull(parentId)},
    };
}

NotificationModel NotificationModel::fromJson(const QJsonObject &json)
{
    return readNotification(json);
}

NotificationModel NotificationModel::fromJson(const json::ByteObject &json)
{
    return readNotification(json);
}

QJsonObject NotificationModel::toJson() const
{
    // An entry without data writes null, which readNotification reads back as no data. id and read
    // go out as they are, since neither is optional.
    return {
        {QStringLiteral("id"), id},
        {QStringLiteral("type"), json::orNull(type)},
        {QStringLiteral("subtype"), json::orNull(subtype)},
        {QStringLiteral("title"), json::orNull(title)},
        {QStringLiteral("read"), read},
        {QStringLiteral("data"), data ? QJsonValue(data->toJson()) : QJsonValue()},
        {QStringLiteral("created_at"), json::orNull(createdAt)},
    };
}

} // namespace tamsel
