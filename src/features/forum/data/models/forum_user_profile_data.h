#pragma once

#include "core/network/models/api_response.h"
#include "shared/account/user_questions.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tamsel {

// Another member's public profile: who they are, their statistics and their answers.
struct ForumUserProfileData {
    std::optional<QString> id; // converted to text when present
    std::optional<QString> name;
    std::optional<QString> firstName;
    std::optional<QString> gender;
    std::optional<QString> picture;
    std::optional<bool> isAdmin;
    // The member's statistics, each as its text ("12" from 12 or "12").
    std::optional<QString> postsCount;
    std::optional<QString> commentsCount;
    std::optional<QString> likesReceived;
    std::optional<QString> likesGiven;
    std::optional<QString> createdAt;
    std::optional<UserQuestions> usersQuestions;

    static ForumUserProfileData fromJson(const QJsonObject &json);
};

// GET /user/get-user-data-by-id/{id}: the envelope around the member.
using ForumUserProfileResponse = ApiResponse<ForumUserProfileData, JsonReading::Strict>;

} // namespace tamsel
