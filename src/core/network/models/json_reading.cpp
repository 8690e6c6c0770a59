/*
 * Turns loosely typed JSON values into optional texts, optional ints or plain text. The public
 * overloads forward to two templates, so a QJsonValue, a json::Field and a json::ByteValue follow
 * the same rules. The templates differ on what is not a scalar: optionalTextOf gives nothing for
 * null, objects and arrays, while textOf always yields some text.
 */
#include "core/network/models/json_reading.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace tamsel::json_reading {

namespace {

template <json::Value V>
QString textOf(const V &value)
{
    // A value of 12.0 gives "12" and 1.5 gives "1.5". The 9.0e15 bound stays below 2^53, where
    // each whole double is exact and fits a qint64.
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

template <json::Value V>
std::optional<QString> optionalTextOf(const V &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
    case QJsonValue::Bool:
        return textOf(value);
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<QString> optionalText(const QJsonObject &json, const char *key)
{
    return optionalText(json.value(QLatin1String(key)));
}

std::optional<QString> optionalText(const QJsonValue &value)
{
    return optionalTextOf(value);
}

std::optional<QString> optionalText(const json::Field &value)
{
    return optionalTextOf(value);
}

std::optional<QString> optionalText(const json::ByteValue &value)
{
    return optionalTextOf(value);
}

std::optional<int> optionalInt(const QJsonObject &json, const char *key)
{
    // The range is checked before the cast, because casting a double that an int cannot hold is
    // undefined. 12.0 gives 12; 12.5 and 3000000000 give nothing.
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (std::isfinite(d) && d == std::floor(d) && std::abs(d) <= 2147483647.0)
            return static_cast<int>(d);
        return std::nullopt;
    }
    if (v.isString()) {
        bool ok = false;
        // Spaces around the digits are allowed, so " 12 " gives 12; "12.5" or an empty text leaves
        // ok false.
        const int n = v.toString().trimmed().toInt(&ok);
        if (ok)
            return n;
    }
    return std::nullopt;
}

QString anyAsText(const QJsonValue &value)
{
    return textOf(value);
}

QString anyAsText(const json::Field &value)
{
    return textOf(value);
}

QString anyAsText(const json::ByteValue &value)
{
    return textOf(value);
}

} // namespace tamsel::json_reading
