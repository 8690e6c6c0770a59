#pragma once

#include "shared/community/post_user_model.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace tamsel {

namespace json {
class ByteObject;
}

// A comment on a forum post, or a reply to a comment.
struct CommentModel {
    std::optional<int> id;
    std::optional<QString> attachement;     // picture or voice recording address
    std::optional<QString> attachementType; // "image" or "audio"
    std::optional<QString> attachementMime;
    std::optional<QString> comment;
    std::optional<QString> createdAt;
    std::optional<bool> liked;
    std::optional<int> likesCount;
    std::optional<int> repliesCount;
    std::optional<QString> pinnedAt;
    std::optional<bool> pinned;
    std::optional<QString> mention;
    std::optional<int> commentableId;
    QList<CommentModel> replies;
    std::optional<PostUserModel> user;
    std::optional<bool> anonymous;
    std::optional<QString> anonymousName;

    // The replies, earliest first; a reply with a date before one without.
    QList<CommentModel> &getSortedReplies();

    static CommentModel fromJson(const QJsonObject &json);
    static CommentModel fromJson(const json::ByteObject &json);
    // The user goes under "commenter", as the back end takes it.
    QJsonObject toJson() const;
    bool operator==(const CommentModel &) const;
};

// Comments in the order a post shows them: pinned ones first, the latest pinned first;
// unpinned ones keep their order.
void sortComments(QList<CommentModel> &comments);

} // namespace tamsel
