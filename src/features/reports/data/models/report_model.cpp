#include "features/reports/data/models/report_model.h"

#include "core/utilities/json_fields.h"

namespace tamsel {

namespace {

using json::optBool;
using json::optInt;
using json::optString;

template <class T> QJsonValue orNull(const std::optional<T> &value)
{
    if (!value)
        return QJsonValue(QJsonValue::Null);
    if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, int> || std::is_same_v<T, bool>)
        return QJsonValue(*value);
    else
        return QJsonValue(value->toJson());
}

template <class T> std::optional<T> optModel(const QJsonObject &json, const char *key)
{
    if (const auto object = json::optObject(json, key))
        return T::fromJson(*object);
    return std::nullopt;
}

} // namespace

ReportPostModel ReportPostModel::fromJson(const QJsonObject &json)
{
    ReportPostModel m;
    m.id = optInt(json, "id");
    m.title = optString(json, "title");
    m.content = optString(json, "content");
    m.pinned = optBool(json, "pinned");
    m.anonymous = optBool(json, "anonymous");
    m.attachement = optString(json, "attachement");
    m.attachementType = optString(json, "attachement_type");
    m.attachementMime = optString(json, "attachement_mime");
    m.link = optString(json, "link");
    m.linkTitle = optString(json, "link_title");
    m.createdAt = optString(json, "created_at");
    m.liked = optBool(json, "liked");
    m.bookmarked = optBool(json, "bookmarked");
    m.commented = optBool(json, "commented");
    m.likesCount = optInt(json, "likes_count");
    m.bookmarksCount = optInt(json, "bookmarks_count");
    m.commentsCount = optInt(json, "comments_count");
    m.isOwner = optBool(json, "is_owner");
    m.user = optModel<PostUserModel>(json, "user");
    return m;
}

QJsonObject ReportPostModel::toJson() const
{
    return {{QStringLiteral("id"), orNull(id)},
            {QStringLiteral("title"), orNull(title)},
            {QStringLiteral("content"), orNull(content)},
            {QStringLiteral("pinned"), orNull(pinned)},
            {QStringLiteral("anonymous"), orNull(anonymous)},
            {QStringLiteral("attachement"), orNull(attachement)},
            {QStringLiteral("attachement_type"), orNull(attachementType)},
            {QStringLiteral("attachement_mime"), orNull(attachementMime)},
            {QStringLiteral("link"), orNull(link)},
            {QStringLiteral("link_title"), orNull(linkTitle)},
            {QStringLiteral("created_at"), orNull(createdAt)},
            {QStringLiteral("liked"), orNull(liked)},
            {QStringLiteral("bookmarked"), orNull(bookmarked)},
            {QStringLiteral("commented"), orNull(commented)},
            {QStringLiteral("likes_count"), orNull(likesCount)},
            {QStringLiteral("bookmarks_count"), orNull(bookmarksCount)},
            {QStringLiteral("comments_count"), orNull(commentsCount)},
            {QStringLiteral("is_owner"), orNull(isOwner)},
            {QStringLiteral("user"), orNull(user)}};
}

ReportCommentModel ReportCommentModel::fromJson(const QJsonObject &json)
{
    ReportCommentModel m;
    m.id = optInt(json, "id");
    m.comment = optString(json, "comment");
    m.attachement = optString(json, "attachement");
    m.attachementType = optString(json, "attachement_type");
    m.attachementMime = optString(json, "attachement_mime");
    m.createdAt = optString(json, "created_at");
    m.pinned = optBool(json, "pinned");
    m.anonymous = optBool(json, "anonymous");
    m.liked = optBool(json, "liked");
    m.likesCount = optInt(json, "likes_count");
    m.user = optModel<PostUserModel>(json, "user");
    return m;
}

QJsonObject ReportCommentModel::toJson() const
{
    return {{QStringLiteral("id"), orNull(id)},
            {QStringLiteral("comment"), orNull(comment)},
            {QStringLiteral("attachement"), orNull(attachement)},
            {QStringLiteral("attachement_type"), orNull(attachementType)},
            {QStringLiteral("attachement_mime"), orNull(attachementMime)},
            {QStringLiteral("created_at"), orNull(createdAt)},
            {QStringLiteral("pinned"), orNull(pinned)},
            {QStringLiteral("anonymous"), orNull(anonymous)},
            {QStringLiteral("liked"), orNull(liked)},
            {QStringLiteral("likes_count"), orNull(likesCount)},
            {QStringLiteral("user"), orNull(user)}};
}

std::optional<PostUserModel> ReportModel::owner() const
{
    if (post && post->user)
        return post->user;
    if (comment && comment->user)
        return comment->user;
    return std::nullopt;
}

ReportModel ReportModel::fromJson(const QJsonObject &json)
{
    ReportModel m;
    m.id = optInt(json, "id");
    m.reason = optString(json, "reason");
    m.reporter = optModel<PostUserModel>(json, "reporter");
    m.createdAt = optString(json, "created_at");
    m.hasSeen = optBool(json, "has_seen");
    m.type = optString(json, "type");
    m.reportableId = json::lenientText(json, "reportable_id");
    m.comment = optModel<ReportCommentModel>(json, "comment");
    m.post = optModel<ReportPostModel>(json, "post");
    return m;
}

QJsonObject ReportModel::toJson() const
{
    return {{QStringLiteral("id"), orNull(id)},
            {QStringLiteral("reason"), orNull(reason)},
            {QStringLiteral("reporter"), orNull(reporter)},
            {QStringLiteral("created_at"), orNull(createdAt)},
            {QStringLiteral("has_seen"), orNull(hasSeen)},
            {QStringLiteral("type"), orNull(type)},
            {QStringLiteral("reportable_id"), orNull(reportableId)},
            {QStringLiteral("comment"), orNull(comment)},
            {QStringLiteral("post"), orNull(post)}};
}

} // namespace tamsel
