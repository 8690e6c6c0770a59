#pragma once

#include "core/network/models/api_response.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tamsel {

// What the answer to a code request tells besides its message. A code that a server might
// echo here is deliberately not read: codes travel by e-mail only.
struct RequestOtpData {
    std::optional<QString> expiresAt;

    static RequestOtpData fromJson(const QJsonObject &json);
    bool operator==(const RequestOtpData &) const = default;
};

// The answer of POST /email/verify/request.
using RequestOtpResponse = ApiResponse<RequestOtpData>;

} // namespace tamsel
