#pragma once

#include "core/network/http_exception.h"
#include "core/utilities/json_fields.h"

#include <QList>
#include <QString>

#include <optional>

// Readers the tribe models share beyond the common json:: ones.
namespace tamsel::tribe_json {

// A list of objects, each read by `T::fromJson`: nothing when absent or null; an array that
// holds anything but objects, or a value that is not an array, fails the read.
template <class T, json::Value V>
std::optional<QList<T>> objectList(const V &value)
{
    if (json::absent(value))
        return std::nullopt;
    if (!value.isArray())
        throw JsonTypeError::mismatch(value, "List<dynamic>?");
    QList<T> list;
    for (const auto &item : value.toArray()) {
        if (!item.isObject())
            throw JsonTypeError::mismatch(item, "Map<String, dynamic>");
        list.append(T::fromJson(item.toObject()));
    }
    return list;
}

// A list of texts: nothing when absent or null; any element that is not a text fails the read.
template <json::Value V>
std::optional<QStringList> textList(const V &value)
{
    if (json::absent(value))
        return std::nullopt;
    if (!value.isArray())
        throw JsonTypeError::mismatch(value, "List<dynamic>?");
    QStringList list;
    for (const auto &item : value.toArray()) {
        if (!item.isString())
            throw JsonTypeError::mismatch(item, "String");
        list.append(item.toString());
    }
    return list;
}

// "lenient integer": a whole number or a text holding one; 0 when absent or unreadable.
template <json::Value V>
int lenientOrZero(const V &value)
{
    return json::lenientInt(value).value_or(0);
}

// An object read by `T::fromJson` when present; a value of another type fails the read.
template <class T, json::Value V>
std::optional<T> optModel(const V &value)
{
    if (const auto object = json::optObject(value))
        return T::fromJson(*object);
    return std::nullopt;
}

} // namespace tamsel::tribe_json
