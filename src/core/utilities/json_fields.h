#pragma once

#include "core/network/http_exception.h"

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

inline QJsonValue field(const QJsonObject &json, const char *key)
{
    return json.value(QLatin1String(key));
}

inline bool absent(const QJsonValue &value)
{
    return value.isUndefined() || value.isNull();
}

// Each reader takes the value itself (as json::FieldTable gathers them) or the object and
// its key.

inline std::optional<QString> optString(const QJsonValue &value)
{
    if (absent(value))
        return std::nullopt;
    if (!value.isString())
        throw JsonTypeError::mismatch(value, "String?");
    return value.toString();
}

inline std::optional<QString> optString(const QJsonObject &json, const char *key)
{
    return optString(field(json, key));
}

inline QString stringOr(const QJsonValue &value, const QString &fallback)
{
    return optString(value).value_or(fallback);
}

inline QString stringOr(const QJsonObject &json, const char *key, const QString &fallback)
{
    return optString(json, key).value_or(fallback);
}

inline std::optional<int> optInt(const QJsonValue &value)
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

inline std::optional<int> optInt(const QJsonObject &json, const char *key)
{
    return optInt(field(json, key));
}

inline int intOr(const QJsonValue &value, int fallback)
{
    return optInt(value).value_or(fallback);
}

inline int intOr(const QJsonObject &json, const char *key, int fallback)
{
    return optInt(json, key).value_or(fallback);
}

inline std::optional<bool> optBool(const QJsonValue &value)
{
    if (absent(value))
        return std::nullopt;
    if (!value.isBool())
        throw JsonTypeError::mismatch(value, "bool?");
    return value.toBool();
}

inline std::optional<bool> optBool(const QJsonObject &json, const char *key)
{
    return optBool(field(json, key));
}

inline bool boolOr(const QJsonValue &value, bool fallback)
{
    return optBool(value).value_or(fallback);
}

inline bool boolOr(const QJsonObject &json, const char *key, bool fallback)
{
    return optBool(json, key).value_or(fallback);
}

// A nested object; nothing when absent.
inline std::optional<QJsonObject> optObject(const QJsonValue &value)
{
    if (absent(value))
        return std::nullopt;
    if (!value.isObject())
        throw JsonTypeError::mismatch(value, "Map<String, dynamic>?");
    return value.toObject();
}

inline std::optional<QJsonObject> optObject(const QJsonObject &json, const char *key)
{
    return optObject(field(json, key));
}

// Any JSON value as text: numbers without a fraction as whole numbers, texts as they are.
inline QString valueText(const QJsonValue &value)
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
inline std::optional<int> lenientInt(const QJsonValue &value)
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
