#pragma once

#include "core/network/http_exception.h"
#include "core/utilities/json_field.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cmath>
#include <limits>
#include <optional>

// Reading rules shared by the profile's models. A key that is absent or null gives nothing
// (or the caller's default); a value of another JSON type throws JsonTypeError, whose text
// says "is not a subtype of", so that a request with such an answer fails as a whole.
namespace tamsel::json {

// An object a reader takes with a key: a parsed one, or one read from an answer's bytes.
template <class O>
concept Object = std::same_as<O, QJsonObject> || std::same_as<O, ByteObject>;

template <Object O>
auto field(const O &json, const char *key)
{
    return json.value(QLatin1String(key));
}

template <Value V>
bool absent(const V &value)
{
    return value.isUndefined() || value.isNull();
}

// Each reader takes the value itself (as json::FieldTable gathers them) or the object and
// its key.

template <Value V>
std::optional<QString> optString(const V &value)
{
    if (absent(value))
        return std::nullopt;
    if (!value.isString())
        throw JsonTypeError::mismatch(value, "String?");
    return value.toString();
}

template <Object O>
std::optional<QString> optString(const O &json, const char *key)
{
    return optString(field(json, key));
}

template <Value V>
QString stringOr(const V &value, const QString &fallback)
{
    return optString(value).value_or(fallback);
}

template <Object O>
QString stringOr(const O &json, const char *key, const QString &fallback)
{
    return optString(json, key).value_or(fallback);
}

template <Value V>
std::optional<int> optInt(const V &value)
{
    if (absent(value))
        return std::nullopt;
    const double number = value.toDouble();
    // A whole number beyond int cannot be converted (the conversion would be undefined).
    if (!value.isDouble() || std::floor(number) != number || number < double(std::numeric_limits<int>::min())
        || number > double(std::numeric_limits<int>::max()))
        throw JsonTypeError::mismatch(value, "int?");
    return static_cast<int>(number);
}

template <Object O>
std::optional<int> optInt(const O &json, const char *key)
{
    return optInt(field(json, key));
}

template <Value V>
int intOr(const V &value, int fallback)
{
    return optInt(value).value_or(fallback);
}

template <Object O>
int intOr(const O &json, const char *key, int fallback)
{
    return optInt(json, key).value_or(fallback);
}

template <Value V>
std::optional<bool> optBool(const V &value)
{
    if (absent(value))
        return std::nullopt;
    if (!value.isBool())
        throw JsonTypeError::mismatch(value, "bool?");
    return value.toBool();
}

template <Object O>
std::optional<bool> optBool(const O &json, const char *key)
{
    return optBool(field(json, key));
}

template <Value V>
bool boolOr(const V &value, bool fallback)
{
    return optBool(value).value_or(fallback);
}

template <Object O>
bool boolOr(const O &json, const char *key, bool fallback)
{
    return optBool(json, key).value_or(fallback);
}

// A nested object; nothing when absent.
template <Value V>
auto optObject(const V &value) -> std::optional<decltype(value.toObject())>
{
    if (absent(value))
        return std::nullopt;
    if (!value.isObject())
        throw JsonTypeError::mismatch(value, "Map<String, dynamic>?");
    return value.toObject();
}

template <Object O>
std::optional<O> optObject(const O &json, const char *key)
{
    return optObject(field(json, key));
}

// Any JSON value as text: numbers without a fraction as whole numbers, texts as they are.
template <Value V>
QString valueText(const V &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (std::floor(number) == number && std::abs(number) < 1e15)
            return QString::number(static_cast<qint64>(number));
        return QString::number(number);
    }
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

// The value's text read as a whole number; nothing when absent or unreadable.
template <Value V>
std::optional<int> lenientInt(const V &value)
{
    if (absent(value))
        return std::nullopt;
    bool ok = false;
    const int number = valueText(value).trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(number) : std::nullopt;
}

template <class T> QJsonValue orNull(const std::optional<T> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

} // namespace tamsel::json
