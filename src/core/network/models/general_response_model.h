#pragma once

#include "core/network/models/validation_model.h"
#include "core/models/join_tribe_remaining_time.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tamsel {

// The answer of calls without payload, and the body of every error answer.
struct GeneralResponseModel {
    QString message;                                   // "message", else "error", else empty
    bool status = false;                               // "success", else "status", else false
    std::optional<ValidationModel> errors;             // "errors" when it is an object
    std::optional<JoinTribeRemainingTime> remainingTime; // "remaining_time" when it is an object

    static GeneralResponseModel fromJson(const QJsonObject &json);
    // {"success": status, "message": message, "error": message}
    QJsonObject toJson() const;
    bool operator==(const GeneralResponseModel &) const = default;
};

} // namespace tamsel
