#include "features/forum/data/models/forum_user_profile_data.h"

#include "core/network/http_exception.h"
#include "core/utilities/json_fields.h"

namespace tamsel {

ForumUserProfileData ForumUserProfileData::fromJson(const QJsonObject &json)
{
    ForumUserProfileData d;
    const QJsonValue id = json.value(QLatin1String("id"));
    if (id.isDouble())
        d.id = QString::number(id.toInteger());
    else if (id.isString())
        d.id = id.toString();
    d.name = json::optString(json, "name");
    d.firstName = json::optString(json, "first_name");
    d.gender = json::optString(json, "gender");
    d.picture = json::optString(json, "picture");
    d.isAdmin = json::optBool(json, "is_admin");
    d.postsCount = json::lenientText(json, "posts_count");
    d.commentsCount = json::lenientText(json, "comments_count");
    d.likesReceived = json::lenientText(json, "likes_received");
    d.likesGiven = json::lenientText(json, "likes_given");
    d.createdAt = json::optString(json, "created_at");
    const QJsonValue questions = json.value(QLatin1String("users_questions"));
    if (questions.isObject())
        d.usersQuestions = UserQuestions::fromJson(questions.toObject());
    else if (!questions.isNull() && !questions.isUndefined())
        throw JsonTypeError::mismatch(questions, "Map<String, dynamic>");
    return d;
}

} // namespace tamsel
