#pragma once

#include "shared/community/comment_model.h"
#include "shared/community/post_category.h"
#include "shared/community/post_user_model.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tamsel {

namespace json {
class ByteObject;
}

// A forum post, as the feed, the single post, the member page and the report screens show it.
struct PostModel {
    std::optional<int> id;
    QString userId = QStringLiteral("null"); // any JSON value as text; "null" when absent
    std::optional<QString> title;            // always "title" for posts made here: never shown
    std::optional<QString> content;
    std::optional<bool> pinned;
    std::optional<QString> pinnedAt;
    std::optional<bool> anonymous;
    std::optional<QString> attachement;     // picture or video address
    std::optional<QString> attachementType; // "image" or "video"
    std::optional<QString> attachementMime;
    std::optional<QString> reviewedBy;
    std::optional<QString> link;
    std::optional<QString> linkTitle;
    std::optional<QString> createdAt;
    std::optional<bool> liked;
    std::optional<bool> bookmarked;
    std::optional<bool> commented;
    std::optional<int> likesCount;
    std::optional<int> bookmarksCount;
    std::optional<int> commentsCount;
    std::optional<bool> isOwner;
    std::optional<bool> allowComments;
    std::optional<QString> anonymousName;
    QStringList hashtags;
    std::optional<QList<CommentModel>> comments; // only when the answer embeds them
    std::optional<PostUserModel> user;
    std::optional<PostCategory> category;

    // The comments in the order the post shows them; nothing when the post has no list.
    std::optional<QList<CommentModel>> &getSortedComments();

    static PostModel fromJson(const QJsonObject &json);
    static PostModel fromJson(const json::ByteObject &json);
    // Leaves out attachement_mime and reviewed_by.
    QJsonObject toJson() const;
    bool operator==(const PostModel &) const;
};

} // namespace tamsel
