#pragma once

#include "core/utilities/json_field.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace tamsel::json_reading {

// Lenient readers of the back end's JSON fields, for the models' fromJson.

// A text field: absent or null gives nothing; a number or a boolean gives its text.
std::optional<QString> optionalText(const QJsonObject &json, const char *key);
std::optional<QString> optionalText(const QJsonValue &value);
std::optional<QString> optionalText(const json::Field &value);
std::optional<QString> optionalText(const json::ByteValue &value);
// A whole number: absent, null or not a number gives nothing; a text holding a whole
// number ("12") is read as that number.
std::optional<int> optionalInt(const QJsonObject &json, const char *key);
// Any JSON value as text: texts as they are, numbers without a fraction as whole numbers,
// booleans as "true"/"false", null and absent as "null", objects and arrays as compact JSON.
QString anyAsText(const QJsonValue &value);
QString anyAsText(const json::Field &value);
QString anyAsText(const json::ByteValue &value);

inline QJsonValue orNull(const std::optional<QString> &value) { return value ? QJsonValue(*value) : QJsonValue(); }
inline QJsonValue orNull(const std::optional<int> &value) { return value ? QJsonValue(*value) : QJsonValue(); }

} // namespace tamsel::json_reading
