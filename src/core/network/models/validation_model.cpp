/*
 * Maps validation messages between JSON keys and struct members through one table that both
 * directions walk. A new field therefore needs a member and a row in kFields, and nothing else
 * here.
 */
#include "core/network/models/validation_model.h"

#include <QJsonArray>

namespace tamsel {

namespace {

struct Field {
    const char *key;
    std::optional<QString> ValidationModel::*member;
};

constexpr Field kFields[] = {
    {"FCM", &ValidationModel::fcm},
    {"email", &ValidationModel::email},
    {"password", &ValidationModel::password},
    {"first_name", &ValidationModel::firstName},
    {"last_name", &ValidationModel::lastName},
    {"gender", &ValidationModel::gender},
    {"code", &ValidationModel::code},
    {"current_password", &ValidationModel::currentPassword},
    {"new_password", &ValidationModel::newPassword},
};

// Gives nothing for an empty list, a list without texts or any other type. For [5, "Too short",
// "No digit"] the result is "Too short".
std::optional<QString> message(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isArray()) {
        for (const QJsonValue &item : value.toArray()) {
            if (item.isString())
                return item.toString();
        }
    }
    return std::nullopt;
}

} // namespace

ValidationModel ValidationModel::fromJson(const QJsonObject &json)
{
    ValidationModel model;
    for (const Field &field : kFields)
        model.*field.member = message(json.value(QLatin1String(field.key)));
    return model;
}

QJsonObject ValidationModel::toJson() const
{
    QJsonObject json;
    for (const Field &field : kFields) {
        // Members without a value are left out rather than written as null; an empty text is still
        // written.
        if (const auto &value = this->*field.member)
            json.insert(QLatin1String(field.key), *value);
    }
    return json;
}

} // namespace tamsel
