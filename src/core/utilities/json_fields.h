#pragma once

#include "core/network/http_exception.h"
#include "core/utilities/json_field.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cmath>
#include <limits>
#include <optional>

// The readers every model uses, over a parsed value, a json::FieldTable entry or a value read
// from an answer's bytes. The strict ones (optString, optInt, optBool, optObject, ...): a key
// that is absent or null gives nothing (or the caller's default); a value of another JSON
// type throws JsonTypeError, whose text says "is not a subtype of", so that a request with
// such an answer fails as a whole. The lenient ones (lenientInt, lenientText, lenientBool, anyText) take
// the other forms the back end writes a field in, and never throw. The loose ones (looseText,
// looseInt, looseBool, ...) read a value of another type as the fallback, as QJsonValue's own
// conversions do, and never throw.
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

// Any JSON value as text: texts as they are, numbers without a fraction (below 9e15) as
// whole numbers, booleans as "true"/"false", null and absent as "null", objects and arrays as
// compact JSON.
template <Value V>
QString anyText(const V &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        const double d = value.toDouble();
        if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 9.0e15)
            return QString::number(static_cast<qint64>(d));
        return QString::number(d);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(QJsonValue(value).toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(QJsonValue(value).toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("null");
}

// A text, number or boolean as text, as anyText writes it; anything else (null, absent, an
// object or an array) as an empty text.
template <Value V>
QString valueText(const V &value)
{
    if (value.isString() || value.isDouble() || value.isBool())
        return anyText(value);
    return {};
}

// Lenient readers, for the fields the back end writes in more than one form.

// A whole number, or a text holding one (" 12 " reads as 12); nothing when absent, null, a
// fraction, beyond int or anything else.
template <Value V>
std::optional<int> lenientInt(const V &value)
{
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (std::floor(d) == d && d >= double(std::numeric_limits<int>::min())
            && d <= double(std::numeric_limits<int>::max()))
            return static_cast<int>(d);
        return std::nullopt;
    }
    if (value.isString()) {
        bool ok = false;
        const int number = value.toString().trimmed().toInt(&ok, 10);
        return ok ? std::optional<int>(number) : std::nullopt;
    }
    return std::nullopt;
}

template <Object O>
std::optional<int> lenientInt(const O &json, const char *key)
{
    return lenientInt(field(json, key));
}

// A text, or a number or a boolean as anyText writes it; nothing when absent, null, an
// object or an array.
template <Value V>
std::optional<QString> lenientText(const V &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble() || value.isBool())
        return anyText(value);
    return std::nullopt;
}

template <Object O>
std::optional<QString> lenientText(const O &json, const char *key)
{
    return lenientText(field(json, key));
}

// A flag the back end writes as true, 1 or "1" (or "true"): true only for those; false for
// anything else, absent included.
template <Value V>
bool lenientBool(const V &value)
{
    if (value.isBool())
        return value.toBool();
    if (value.isDouble())
        return value.toDouble() == 1.0;
    if (value.isString()) {
        const QString text = value.toString();
        return text == QLatin1String("1") || text == QLatin1String("true");
    }
    return false;
}

// Loose readers, for the fields a model has always read as QJsonValue's own conversions read
// them: a value of another type, or none, reads as the fallback (an empty text, object or
// array), and the answer is still read.

template <Value V>
QString looseText(const V &value)
{
    return value.isString() ? value.toString() : QString();
}

template <Object O>
QString looseText(const O &json, const char *key)
{
    return looseText(field(json, key));
}

// A text; nothing for a value of any other type.
template <Value V>
std::optional<QString> looseOptText(const V &value)
{
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

template <Object O>
std::optional<QString> looseOptText(const O &json, const char *key)
{
    return looseOptText(field(json, key));
}

// A whole number within int, else the fallback.
template <Value V>
int looseInt(const V &value, int fallback = 0)
{
    return value.toInt(fallback);
}

template <Object O>
int looseInt(const O &json, const char *key, int fallback = 0)
{
    return looseInt(field(json, key), fallback);
}

// A whole number within 64 bits, else the fallback.
inline qint64 looseInteger(const QJsonValue &value, qint64 fallback = 0)
{
    return value.toInteger(fallback);
}

inline qint64 looseInteger(const QJsonObject &json, const char *key, qint64 fallback = 0)
{
    return looseInteger(field(json, key), fallback);
}

template <Value V>
double looseNumber(const V &value, double fallback = 0)
{
    return value.isDouble() ? value.toDouble() : fallback;
}

template <Object O>
double looseNumber(const O &json, const char *key, double fallback = 0)
{
    return looseNumber(field(json, key), fallback);
}

template <Value V>
bool looseBool(const V &value, bool fallback = false)
{
    return value.isBool() ? value.toBool() : fallback;
}

template <Object O>
bool looseBool(const O &json, const char *key, bool fallback = false)
{
    return looseBool(field(json, key), fallback);
}

template <Value V>
auto looseObject(const V &value) -> decltype(value.toObject())
{
    return value.isObject() ? value.toObject() : decltype(value.toObject())();
}

template <Object O>
O looseObject(const O &json, const char *key)
{
    return looseObject(field(json, key));
}

template <Value V>
auto looseArray(const V &value) -> decltype(value.toArray())
{
    return value.isArray() ? value.toArray() : decltype(value.toArray())();
}

template <Object O>
auto looseArray(const O &json, const char *key)
{
    return looseArray(field(json, key));
}

template <class T> QJsonValue orNull(const std::optional<T> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

} // namespace tamsel::json
