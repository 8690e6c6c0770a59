#pragma once

#include "core/network/models/api_response.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tamsel {

// A friend who joined through the user's invitation link.
struct InvitedUserModel {
    std::optional<int> id;
    std::optional<QString> inviteeName;
    std::optional<QString> inviteePicture;

    static InvitedUserModel fromJson(const QJsonObject &json);
    bool operator==(const InvitedUserModel &) const = default;
};

struct InvitationsData {
    int count = 0;
    // Absent when the server has switched invitations off.
    std::optional<int> target;
    QList<InvitedUserModel> invitations;

    static InvitationsData fromJson(const QJsonObject &json);
    bool operator==(const InvitationsData &) const = default;
};

using InvitationsResponse = ApiResponse<InvitationsData>;

} // namespace tamsel
