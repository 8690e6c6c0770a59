#pragma once

#include "core/network/http_exception.h"
#include "core/utilities/json_fields.h"

#include <QJsonArray>
#include <QList>
#include <QStringList>

#include <optional>

// Lists and nested models inside models, read strictly, from a parsed value or from the answer's bytes: an
// array of the wanted entries, nothing (or an empty list, where the caller says so) when
// absent or null, anything else fails with JsonTypeError.
namespace tamsel::json {

namespace detail {

inline const ByteValue &listEntry(const ByteValue &value)
{
    return value;
}

inline QJsonValue listEntry(const QJsonValue &value)
{
    return value;
}

template <Value V>
void requireArray(const V &value)
{
    if (!value.isArray())
        throw JsonTypeError::mismatch(value, "List<dynamic>?");
}

} // namespace detail

// An array of texts; nothing when absent or null.
template <Value V>
std::optional<QStringList> optTextList(const V &value)
{
    if (absent(value))
        return std::nullopt;
    detail::requireArray(value);
    QStringList list;
    for (const auto &item : value.toArray()) {
        const auto v = detail::listEntry(item);
        if (!v.isString())
            throw JsonTypeError::mismatch(v, "String");
        list << v.toString();
    }
    return list;
}

// An array of texts; an absent or null value gives an empty list.
template <Value V>
QStringList textList(const V &value)
{
    return optTextList(value).value_or(QStringList());
}

// An array of objects read by Item::fromJson; nothing when absent or null.
template <class Item, Value V>
std::optional<QList<Item>> objectList(const V &value)
{
    if (absent(value))
        return std::nullopt;
    detail::requireArray(value);
    const auto array = value.toArray();
    QList<Item> list;
    list.reserve(array.size());
    for (const auto &item : array) {
        const auto v = detail::listEntry(item);
        if (!v.isObject())
            throw JsonTypeError::mismatch(v, "Map<String, dynamic>");
        list << Item::fromJson(v.toObject());
    }
    return list;
}

// A nested object read by Item::fromJson; nothing when absent or null.
template <class Item, Value V>
std::optional<Item> optModel(const V &value)
{
    if (const auto object = optObject(value))
        return Item::fromJson(*object);
    return std::nullopt;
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

} // namespace tamsel::json
