#pragma once

#include "shared/account/user_model.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tamsel {

struct LoginData {
    std::optional<QString> token; // the session (bearer) token
    bool verified = false;        // the e-mail address is verified
    std::optional<UserModel> user;

    static LoginData fromJson(const QJsonObject &json);
    bool operator==(const LoginData &) const = default;
};

// The answer of e-mail login, social sign-in and e-mail verification.
struct LoginResponse {
    bool success = false;
    QString message;
    std::optional<LoginData> data;

    static LoginResponse fromJson(const QJsonObject &json);
    // The session token of an accepted answer (`success` and `data`): its token, "" when it
    // carries none (the session then starts without one and the server's refusal of the
    // first call ends it).
    std::optional<QString> acceptedToken() const;
    bool operator==(const LoginResponse &) const = default;
};

} // namespace tamsel
