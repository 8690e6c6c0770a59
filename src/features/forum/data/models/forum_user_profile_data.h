#pragma once

#include "core/network/models/api_response.h"
#include "features/profile/data/models/user_questions.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tamsel {

// Another member's public profile, as far as this application reads it so far.
struct ForumUserProfileData {
    std::optional<QString> id; // converted to text when present
    std::optional<QString> name;
    std::optional<QString> firstName;
    std::optional<UserQuestions> usersQuestions;

    static ForumUserProfileData fromJson(const QJsonObject &json);
};

// GET /user/get-user-data-by-id/{id}: the envelope around the member.
using ForumUserProfileResponse = ApiResponse<ForumUserProfileData>;

} // namespace tamsel
