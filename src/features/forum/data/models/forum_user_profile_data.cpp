#include "features/forum/data/models/forum_user_profile_data.h"

#include "core/network/http_exception.h"
#include "core/utilities/json_fields.h"

namespace tamsel {

namespace {

std::optional<QString> optionalText(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    if (!value.isString())
        throw JsonTypeError::mismatch(value, "string");
    return value.toString();
}

} // namespace

ForumUserProfileData ForumUserProfileData::fromJson(const QJsonObject &json)
{
    ForumUserProfileData d;
    const QJsonValue id = json.value(QLatin1String("id"));
    if (id.isDouble())
        d.id = QString::number(id.toInteger());
    else if (id.isString())
        d.id = id.toString();
    d.name = optionalText(json, "name");
    d.firstName = optionalText(json, "first_name");
    d.gender = optionalText(json, "gender");
    d.picture = optionalText(json, "picture");
    d.isAdmin = json::optBool(json, "is_admin");
    d.postsCount = json::lenientText(json, "posts_count");
    d.commentsCount = json::lenientText(json, "comments_count");
    d.likesReceived = json::lenientText(json, "likes_received");
    d.likesGiven = json::lenientText(json, "likes_given");
    d.createdAt = optionalText(json, "created_at");
    const QJsonValue questions = json.value(QLatin1String("users_questions"));
    if (questions.isObject())
        d.usersQuestions = UserQuestions::fromJson(questions.toObject());
    else if (!questions.isNull() && !questions.isUndefined())
        throw JsonTypeError::mismatch(questions, "Map<String, dynamic>");
    return d;
}

} // namespace tamsel
