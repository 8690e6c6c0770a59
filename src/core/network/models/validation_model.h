#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tamsel {

// The server's message for each form field that failed validation.
struct ValidationModel {
    std::optional<QString> fcm;
    std::optional<QString> email;
    std::optional<QString> password;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> gender;
    std::optional<QString> code;
    std::optional<QString> currentPassword;
    std::optional<QString> newPassword;

    // A field's value is a text, or a list whose first text is taken.
    static ValidationModel fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    bool operator==(const ValidationModel &) const = default;
};

} // namespace tamsel
