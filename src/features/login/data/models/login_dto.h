#pragma once

#include "shared/account/inviter_user_model.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tamsel {

// Body of POST /login. The password goes as typed, blanks and all.
struct LoginDto {
    QString email;
    QString password;
    QString fcm;
    QString deviceId;

    QJsonObject toJson() const;
};

// Body of POST /social/login. Null values are sent as JSON null; the inviter's two keys
// are added only when there is an inviter. `idToken` is the provider's identity token, which
// the back end checks before it trusts the provider's id and e-mail.
struct SocialLoginDto {
    QString fcm;
    QString providerId;
    QString providerName; // "google" or "apple"
    QString email;
    std::optional<QString> firstName;
    std::optional<QString> pictureUrl;
    QString deviceId;
    std::optional<InviterUserModel> inviter;
    QString idToken;

    QJsonObject toJson() const;
};

} // namespace tamsel
