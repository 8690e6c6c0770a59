#include "features/forum/data/models/forum_user_profile_data.h"

#include "core/network/http_exception.h"
#include "core/utilities/json_fields.h"

namespace tamsel {

namespace {

// A counter or id of the profile: any value there is taken as its text.
std::optional<QString> profileText(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    return json::anyText(value);
}

} // namespace

ForumUserProfileData ForumUserProfileData::fromJson(const QJsonObject &json)
{
    ForumUserProfileData d;
    d.id = profileText(json, "id");
    d.name = json::optString(json, "name");
    d.firstName = json::optString(json, "first_name");
    d.gender = json::optString(json, "gender");
    d.picture = json::optString(json, "picture");
    d.isAdmin = json::optBool(json, "is_admin");
    d.postsCount = profileText(json, "posts_count");
    d.commentsCount = profileText(json, "comments_count");
    d.likesReceived = profileText(json, "likes_received");
    d.likesGiven = profileText(json, "likes_given");
    d.createdAt = json::optString(json, "created_at");
    // Carried but not shown: still read with their types, so a wrong one fails the answer.
    json::optString(json, "last_name");
    json::optBool(json, "is_badged");
    json::optString(json, "badge_name");
    json::optInt(json, "last_shield_shown");
    const QJsonValue questions = json.value(QLatin1String("users_questions"));
    if (questions.isObject())
        d.usersQuestions = UserQuestions::fromJson(questions.toObject());
    else if (!questions.isNull() && !questions.isUndefined())
        throw JsonTypeError::mismatch(questions, "Map<String, dynamic>");
    return d;
}

} // namespace tamsel
