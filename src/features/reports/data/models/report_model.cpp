/*
 * Converts reports, with the reported post or comment and the people involved, between JSON and
 * the model structs. Each fromJson overload calls one of the read templates, so a parsed object
 * and raw answer bytes go through the same field mapping. readReport reaches the nested comment,
 * post and users through json::optModel. Going back, each toJson passes its fields through orNull,
 * which writes a missing value as null and leaves the key in place. A field is therefore spelled
 * out in three places that must agree: the key table, the read template and toJson.
 */
#include "features/reports/data/models/report_model.h"

#include "core/utilities/json_byte_document.h"
#include "core/utilities/json_field_table.h"
#include "core/utilities/json_fields.h"
#include "core/utilities/json_lists.h"

namespace tamsel {

namespace {

using json::optBool;
using json::optInt;
using json::optString;

// Gives the JSON value of an optional field, with an explicit null for an empty one: a likesCount
// of 3 becomes 3, an unset one becomes null, and the key is written in both cases.
template <class T> QJsonValue orNull(const std::optional<T> &value)
{
    if (!value)
        return QJsonValue(QJsonValue::Null);
    // The choice has to be made at compile time, because QString, int and bool have no toJson and
    // the other branch would not compile for them. Any other type is taken for a model, so an
    // optional double, for example, needs to be added to this list first.
    if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, int> || std::is_same_v<T, bool>)
        return QJsonValue(*value);
    else
        return QJsonValue(value->toJson());
}

// In the order a parsed object keeps its keys, so each is found at its first comparison.
constexpr const char *kCommentKeys[] = {"anonymous",  "attachement", "attachement_mime", "attachement_type",
                                        "comment",    "created_at",  "id",               "liked",
                                        "likes_count", "pinned",     "user"};
// Sorted by character, which decides close names: "liked" precedes "likes_count" because d comes
// before s, and both precede "link" because k comes before n. A new key belongs at its sorted
// place, not at the end.
constexpr const char *kPostKeys[] = {"anonymous",       "attachement", "attachement_mime", "attachement_type", "bookmarked",
                                     "bookmarks_count", "commented",   "comments_count",   "content",          "created_at",
                                     "id",              "is_owner",    "liked",            "likes_count",      "link",
                                     "link_title",      "pinned",      "title",            "user"};
// Here "reportable_id" precedes "reporter", as the two first differ at a and e.
constexpr const char *kReportKeys[] = {"comment", "created_at",    "has_seen", "id",  "post",
                                       "reason",  "reportable_id", "reporter", "type"};

// A page of reports holds a post or a comment and two people per report: each object's fields
// are read in one walk, from a parsed object or from the answer's bytes alike (the post as
// the forum reads one).
template <class Object>
ReportCommentModel readComment(const Object &json)
{
    // The key table is a template argument, so it has to be a constant with static storage. Each
    // name looked up below is spelled exactly as in the table, including "attachement"; correcting
    // the spelling on one side only would break the match.
    const json::FieldTable<kCommentKeys, Object> f(json);
    ReportCommentModel m;
    m.id = optInt(f["id"]);
    m.comment = optString(f["comment"]);
    m.attachement = optString(f["attachement"]);
    m.attachementType = optString(f["attachement_type"]);
    m.attachementMime = optString(f["attachement_mime"]);
    m.createdAt = optString(f["created_at"]);
    m.pinned = optBool(f["pinned"]);
    m.anonymous = optBool(f["anonymous"]);
    m.liked = optBool(f["liked"]);
    m.likesCount = optInt(f["likes_count"]);
    m.user = json::optModel<PostUserModel>(f["user"]);
    return m;
}

// Works like readComment with the 19 keys of a post. The counts and the flags beside them, such as
// likes_count and liked, are read independently; neither is derived from the other.
template <class Object>
ReportPostModel readPost(const Object &json)
{
    const json::FieldTable<kPostKeys, Object> f(json);
    ReportPostModel m;
    m.id = optInt(f["id"]);
    m.title = optString(f["title"]);
    m.content = optString(f["content"]);
    m.pinned = optBool(f["pinned"]);
    m.anonymous = optBool(f["anonymous"]);
    m.attachement = optString(f["attachement"]);
    m.attachementType = optString(f["attachement_type"]);
    m.attachementMime = optString(f["attachement_mime"]);
    m.link = optString(f["link"]);
    m.linkTitle = optString(f["link_title"]);
    m.createdAt = optString(f["created_at"]);
    m.liked = optBool(f["liked"]);
    m.bookmarked = optBool(f["bookmarked"]);
    m.commented = optBool(f["commented"]);
    m.likesCount = optInt(f["likes_count"]);
    m.bookmarksCount = optInt(f["bookmarks_count"]);
    m.commentsCount = optInt(f["comments_count"]);
    m.isOwner = optBool(f["is_owner"]);
    m.user = json::optModel<PostUserModel>(f["user"]);
    return m;
}

// Reads the outer object and lets json::optModel build the nested ones. Comment and post are both
// optional and both looked up whatever type says, so code using the model has to test which one is
// present.
template <class Object>
ReportModel readReport(const Object &json)
{
    const json::FieldTable<kReportKeys, Object> f(json);
    ReportModel m;
    m.id = optInt(f["id"]);
    m.reason = optString(f["reason"]);
    m.reporter = json::optModel<PostUserModel>(f["reporter"]);
    m.createdAt = optString(f["created_at"]);
    m.hasSeen = optBool(f["has_seen"]);
    m.type = optString(f["type"]);
    // Read through lenientText, unlike the other texts of a report, which go through optString;
    // keep the difference when the fields are reordered or grouped.
    m.reportableId = json::lenientText(f["reportable_id"]);
    m.comment = json::optModel<ReportCommentModel>(f["comment"]);
    m.post = json::optModel<ReportPostModel>(f["post"]);
    return m;
}

} // namespace

ReportCommentModel ReportCommentModel::fromJson(const QJsonObject &json)
{
    return readComment(json);
}

// The same mapping for an answer that was not parsed into a QJsonObject first; a change in
// readComment reaches both overloads.
ReportCommentModel ReportCommentModel::fromJson(const json::ByteObject &json)
{
    return readComment(json);
}

// Writes all 11 keys that readComment looks up, whatever is set. The user is written even when
// anonymous is true, so hiding the name is left to whoever shows the comment.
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

ReportPostModel ReportPostModel::fromJson(const QJsonObject &json)
{
    return readPost(json);
}

ReportPostModel ReportPostModel::fromJson(const json::ByteObject &json)
{
    return readPost(json);
}

// Counterpart of readPost with the same 19 keys; a field added to one has to be added to the
// other, or it is lost on the way out and back.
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

// Finds the author of the reported content, not the person who reported it. The post is asked
// first: a report whose post has no user but whose comment has one gives the comment's user, and
// with neither the result is empty.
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
    return readReport(json);
}

ReportModel ReportModel::fromJson(const json::ByteObject &json)
{
    return readReport(json);
}

// The nested reporter, comment and post go through their own toJson by way of orNull; a report on
// a post alone thus carries "comment" as null.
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
