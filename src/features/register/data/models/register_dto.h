#pragma once

#include "shared/account/inviter_user_model.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tamsel {

// The body of POST /register.
struct RegisterDto {
    QString firstName;
    QString lastName;
    QString userName;
    QString email;
    QString password;             // sent exactly as typed
    QString passwordConfirmation; // sent exactly as typed
    QString gender;               // "M", "F" or "" when none was chosen
    QString fcm;
    QString deviceId;
    std::optional<InviterUserModel> inviter;

    // The inviter's two keys (nulls included) only when there is an inviter.
    QJsonObject toJson() const;
};

} // namespace tamsel
