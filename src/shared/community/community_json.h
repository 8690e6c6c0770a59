#pragma once

#include "core/network/http_exception.h"
#include "core/utilities/json_fields.h"

#include <QJsonArray>
#include <QList>
#include <QStringList>

#include <optional>

// Lists inside the community models, read strictly: an array of the wanted entries, nothing
// (or an empty list, where the caller says so) when absent or null, anything else fails.
namespace tamsel::community_json {

inline const json::ByteValue &entry(const json::ByteValue &value)
{
    return value;
}

inline QJsonValue entry(const QJsonValue &value)
{
    return value;
}

template <json::Value V>
void requireArray(const V &value)
{
    if (!value.isArray())
        throw JsonTypeError::mismatch(value, "List<dynamic>?");
}

// An array of texts; an absent or null value gives an empty list.
template <json::Value V>
QStringList textList(const V &value)
{
    QStringList list;
    if (json::absent(value))
        return list;
    requireArray(value);
    for (const auto &item : value.toArray()) {
        const auto v = entry(item);
        if (!v.isString())
            throw JsonTypeError::mismatch(v, "String");
        list << v.toString();
    }
    return list;
}

// An array of objects read by Item::fromJson; nothing when absent or null.
template <class Item, json::Value V>
std::optional<QList<Item>> objectList(const V &value)
{
    if (json::absent(value))
        return std::nullopt;
    requireArray(value);
    QList<Item> list;
    for (const auto &item : value.toArray()) {
        const auto v = entry(item);
        if (!v.isObject())
            throw JsonTypeError::mismatch(v, "Map<String, dynamic>");
        list << Item::fromJson(v.toObject());
    }
    return list;
}

template <class Item>
QJsonValue listJson(const std::optional<QList<Item>> &list)
{
    if (!list)
        return QJsonValue(QJsonValue::Null);
    QJsonArray array;
    for (const Item &item : *list)
        array.append(item.toJson());
    return array;
}

} // namespace tamsel::community_json
