/*
 * Converts forum comments between JSON and CommentModel and puts them in display order. Both
 * fromJson overloads share one reading template, and a comment carries its replies as further
 * CommentModels, so writing recurses through them. Replies and top-level comments are sorted by
 * the same helper, with a different date and direction. Sorting rearranges the caller's list
 * itself, so the new order also shows in toJson and in comparisons.
 */
#include "shared/community/comment_model.h"

#include "core/utilities/app_date_formatter.h"
#include "core/utilities/json_field_table.h"
#include "core/utilities/json_fields.h"
#include "core/utilities/json_lists.h"

#include <algorithm>

namespace tamsel {

namespace {
// Kept sorted, and holds each key that readCommentModel looks up; a field added there needs its
// key here, in its sorted place.
constexpr const char *kCommentModelKeys[] = {"anonymous",      "anonymous_name", "attachement", "attachement_mime",
                                 "attachement_type", "comment",      "commentable_id", "created_at",
                                 "id",             "liked",          "likes_count", "mention",
                                 "pinned",         "pinned_at",      "replies",     "replies_count",
                                 "user"};

template <class Object>
CommentModel readCommentModel(const Object &json)
{
    const json::FieldTable<kCommentModelKeys, Object> f(json);
    CommentModel m;
    m.id = json::optInt(f["id"]);
    m.attachement = json::optString(f["attachement"]);
    m.attachementType = json::optString(f["attachement_type"]);
    m.attachementMime = json::optString(f["attachement_mime"]);
    m.comment = json::optString(f["comment"]);
    m.createdAt = json::optString(f["created_at"]);
    m.liked = json::optBool(f["liked"]);
    m.likesCount = json::optInt(f["likes_count"]);
    m.repliesCount = json::optInt(f["replies_count"]);
    m.pinnedAt = json::optString(f["pinned_at"]);
    m.pinned = json::optBool(f["pinned"]);
    m.mention = json::optString(f["mention"]);
    m.commentableId = json::optInt(f["commentable_id"]);
    // The member is a plain list, so a missing list of replies becomes an empty one and the two
    // can't be told apart afterwards.
    m.replies = json::objectList<CommentModel>(f["replies"]).value_or(QList<CommentModel>{});
    if (const auto user = json::optObject(f["user"]))
        m.user = PostUserModel::fromJson(*user);
    m.anonymous = json::optBool(f["anonymous"]);
    m.anonymousName = json::optString(f["anonymous_name"]);
    return m;
}

// A comment without the text has no date, and an empty result from parseIso counts the same in the
// sorting.
std::optional<QDateTime> dateOf(const std::optional<QString> &text)
{
    return text ? AppDateFormatter::parseIso(*text) : std::nullopt;
}

// Orders comments by one of their dates (each parsed once), the latest first or the earliest
// first; a comment with a date comes before one without, which keep their order.
void sortByDate(QList<CommentModel> &comments, std::optional<QString> CommentModel::*date, bool latestFirst)
{
    // Pairs each comment with its parsed date, so that the comparisons, which are many more than
    // the comments, don't parse the text again.
    QList<std::pair<std::optional<QDateTime>, CommentModel>> keyed;
    keyed.reserve(comments.size());
    // The braces evaluate from left to right: the date is read before the comment is moved away.
    // From here until the refill below, the entries of the caller's list are moved-from and must
    // not be read.
    for (CommentModel &comment : comments)
        keyed.append({dateOf(comment.*date), std::move(comment)});
    // Stability keeps equal dates and undated comments in their earlier order. With the latest
    // first, A (no date), B (1 May), C (3 May), D (no date) become C, B, A, D.
    std::stable_sort(keyed.begin(), keyed.end(), [latestFirst](const auto &a, const auto &b) {
        if (a.first && b.first)
            return latestFirst ? *a.first > *b.first : *a.first < *b.first;
        // Reached when at least one date is missing. Two undated comments compare false both ways
        // and so tie, as the sort's ordering rules require.
        return a.first.has_value() && !b.first.has_value();
    });
    comments.clear();
    for (auto &entry : keyed)
        comments.append(std::move(entry.second));
}

} // namespace

// Sorts one level only: replies held by a reply keep their order until this is called on that
// reply.
QList<CommentModel> &CommentModel::getSortedReplies()
{
    sortByDate(replies, &CommentModel::createdAt, false);
    return replies;
}

// Only pinnedAt decides; the pinned flag plays no part, so a comment without a pin date stays
// among the undated ones.
void sortComments(QList<CommentModel> &comments)
{
    sortByDate(comments, &CommentModel::pinnedAt, true);
}

// Out of line: the replies hold this type, which must be complete for the comparison.
bool CommentModel::operator==(const CommentModel &) const = default;

CommentModel CommentModel::fromJson(const QJsonObject &json)
{
    return readCommentModel(json);
}

CommentModel CommentModel::fromJson(const json::ByteObject &json)
{
    return readCommentModel(json);
}

// Writes fewer fields than fromJson reads: liked, pinned, mention, commentable_id and
// attachement_mime are left out. The replies are always an array, empty when there are none, and a
// missing user becomes null.
QJsonObject CommentModel::toJson() const
{
    QJsonArray replyList;
    for (const CommentModel &reply : replies)
        replyList.append(reply.toJson());
    return {
        {QStringLiteral("attachement"), json::orNull(attachement)},
        {QStringLiteral("attachement_type"), json::orNull(attachementType)},
        {QStringLiteral("comment"), json::orNull(comment)},
        {QStringLiteral("created_at"), json::orNull(createdAt)},
        {QStringLiteral("id"), json::orNull(id)},
        {QStringLiteral("likes_count"), json::orNull(likesCount)},
        {QStringLiteral("replies_count"), json::orNull(repliesCount)},
        {QStringLiteral("replies"), replyList},
        {QStringLiteral("commenter"), user ? QJsonValue(user->toJson()) : QJsonValue()},
        {QStringLiteral("pinned_at"), json::orNull(pinnedAt)},
        {QStringLiteral("anonymous"), json::orNull(anonymous)},
        {QStringLiteral("anonymous_name"), json::orNull(anonymousName)},
    };
}

} // namespace tamsel
