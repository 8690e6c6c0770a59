/*
 * Converts forum posts between JSON and PostModel, together with the author, category and comments
 * nested in them. Both fromJson overloads share one template, and the nested models are read by
 * their own fromJson in the same JSON form as the post. Comments are kept as they arrive;
 * getSortedComments puts them in display order on request, by way of sortComments. That reorders
 * the stored list, so code that needs the order received must read the comments before asking for
 * them sorted.
 */
#include "shared/community/post_model.h"

#include "core/utilities/json_field_table.h"
#include "core/utilities/json_fields.h"
#include "core/utilities/json_lists.h"

namespace tamsel {

namespace {
// In the order a parsed object keeps its keys.
constexpr const char *kPostModelKeys[] = {
    "allow_comments", "anonymous",  "anonymous_name", "attachement", "attachement_mime", "attachement_type",
    "bookmarked",     "bookmarks_count", "category",  "commented",   "comments",         "comments_count",
    "content",        "created_at", "hashtags",       "id",          "is_owner",         "liked",
    "likes_count",    "link",       "link_title",     "pinned",      "pinned_at",        "reviewed_by",
    "title",          "user",       "user_id"};

// Compiled once for QJsonObject and once for json::ByteObject. Each key looked up here is listed
// in kPostModelKeys, so a new field needs an entry there, in sorted place, as well as its
// assignment here.
template <class Object>
PostModel readPostModel(const Object &json)
{
    const json::FieldTable<kPostModelKeys, Object> f(json);
    PostModel m;
    m.id = json::optInt(f["id"]);
    // Read with anyText, unlike the other texts, and written by toJson without orNull; keep the
    // two ends matched when changing the member's type.
    m.userId = json::anyText(f["user_id"]);
    m.title = json::optString(f["title"]);
    m.content = json::optString(f["content"]);
    m.pinned = json::optBool(f["pinned"]);
    m.pinnedAt = json::optString(f["pinned_at"]);
    m.anonymous = json::optBool(f["anonymous"]);
    m.attachement = json::optString(f["attachement"]);
    m.attachementType = json::optString(f["attachement_type"]);
    m.attachementMime = json::optString(f["attachement_mime"]);
    m.reviewedBy = json::optString(f["reviewed_by"]);
    m.link = json::optString(f["link"]);
    m.linkTitle = json::optString(f["link_title"]);
    m.createdAt = json::optString(f["created_at"]);
    m.liked = json::optBool(f["liked"]);
    m.bookmarked = json::optBool(f["bookmarked"]);
    m.commented = json::optBool(f["commented"]);
    m.likesCount = json::optInt(f["likes_count"]);
    m.bookmarksCount = json::optInt(f["bookmarks_count"]);
    m.commentsCount = json::optInt(f["comments_count"]);
    m.isOwner = json::optBool(f["is_owner"]);
    m.allowComments = json::optBool(f["allow_comments"]);
    m.anonymousName = json::optString(f["anonymous_name"]);
    m.hashtags = json::textList(f["hashtags"]);
    // Stays optional, unlike a comment's replies: a post that came without comments differs from
    // one whose list is empty, and getSortedComments relies on that.
    m.comments = json::objectList<CommentModel>(f["comments"]);
    // A post without a user object keeps an empty optional instead of a user with blank fields;
    // the category below is treated the same way.
    if (const auto user = json::optObject(f["user"]))
        m.user = PostUserModel::fromJson(*user);
    if (const auto category = json::optObject(f["category"]))
        m.category = PostCategory::fromJson(*category);
    return m;
}

} // namespace

// Returns the member itself, not a copy, so changes by the caller alter the post. It sorts again
// on each call, which keeps the order right after a comment was added or pinned. The replies
// inside the comments are not touched; each comment's getSortedReplies does that.
std::optional<QList<CommentModel>> &PostModel::getSortedComments()
{
    // Without a list there is nothing to sort, and dereferencing the empty optional would be
    // undefined; the caller gets it back empty and must check it too.
    if (comments)
        sortComments(*comments);
    return comments;
}

// Out of line: the replies hold this type, which must be complete for the comparison.
bool PostModel::operator==(const PostModel &) const = default;

PostModel PostModel::fromJson(const QJsonObject &json)
{
    return readPostModel(json);
}

PostModel PostModel::fromJson(const json::ByteObject &json)
{
    return readPostModel(json);
}

// Leaves out attachement_mime and reviewed_by, which fromJson reads, so a post read back from this
// object lacks them. The author goes under "user" here, whereas each comment writes its own under
// "commenter". A missing user or category becomes null rather than dropping the key, and no
// hashtags give an empty array.
QJsonObject PostModel::toJson() const
{
    return {
        {QStringLiteral("id"), json::orNull(id)},
        {QStringLiteral("user_id"), userId},
        {QStringLiteral("title"), json::orNull(title)},
        {QStringLiteral("content"), json::orNull(content)},
        {QStringLiteral("pinned"), json::orNull(pinned)},
        {QStringLiteral("pinned_at"), json::orNull(pinnedAt)},
        {QStringLiteral("anonymous"), json::orNull(anonymous)},
        {QStringLiteral("attachement"), json::orNull(attachement)},
        {QStringLiteral("attachement_type"), json::orNull(attachementType)},
        {QStringLiteral("link"), json::orNull(link)},
        {QStringLiteral("link_title"), json::orNull(linkTitle)},
        {QStringLiteral("created_at"), json::orNull(createdAt)},
        {QStringLiteral("liked"), json::orNull(liked)},
        {QStringLiteral("bookmarked"), json::orNull(bookmarked)},
        {QStringLiteral("commented"), json::orNull(commented)},
        {QStringLiteral("likes_count"), json::orNull(likesCount)},
        {QStringLiteral("bookmarks_count"), json::orNull(bookmarksCount)},
        {QStringLiteral("comments_count"), json::orNull(commentsCount)},
        {QStringLiteral("is_owner"), json::orNull(isOwner)},
        {QStringLiteral("comments"), json::listJson(comments)},
        {QStringLiteral("user"), user ? QJsonValue(user->toJson()) : QJsonValue()},
        {QStringLiteral("category"), category ? QJsonValue(category->toJson()) : QJsonValue()},
        {QStringLiteral("hashtags"), QJsonArray::fromStringList(hashtags)},
        {QStringLiteral("anonymous_name"), json::orNull(anonymousName)},
        {QStringLiteral("allow_comments"), json::orNull(allowComments)},
    };
}

} // namespace tamsel
