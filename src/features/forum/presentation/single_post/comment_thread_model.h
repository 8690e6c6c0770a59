#pragma once

#include "core/models/paged_list_model.h"
#include "shared/community/post_model.h"

#include <QSet>

namespace tamsel {

// One row of a comment thread: a comment, or a reply shown under its comment.
struct CommentRow {
    CommentModel comment;
    bool isReply = false;
    int parentId = -1;      // the comment a reply is shown under
    bool expanded = false;  // a comment's replies are shown
    bool mine = false;      // written by the current user

    int id() const { return comment.id.value_or(-1); }
    int likes() const { return comment.likesCount.value_or(0); }
    bool liked() const { return comment.liked.value_or(false); }
    int replyCount() const { return comment.repliesCount.value_or(0); }
};

// The rows of a post's thread: the comments pinned first (the latest pin first), then the
// others in the server's order; under an unfolded comment its replies, oldest first. A
// comment with exactly one reply starts unfolded; the others unfold when asked, and stay so
// across reloads.
class CommentThreadModel final : public PagedListModel<CommentRow, int> {
public:
    explicit CommentThreadModel(QObject *parent = nullptr);

    // Shows the thread of a (re)loaded post; `mine` tells the current user's comments.
    void setComments(QList<CommentModel> comments, const std::function<bool(const CommentModel &)> &mine);
    // Shows comments as they come, without their replies (a member's comments).
    void setFlat(const QList<CommentModel> &comments);
    // Shows the replies of one comment under it.
    void expand(int commentId);
    // Flips a like at once: the liked flag and the count by one.
    void flipLike(int commentId);
    // The comment or reply with this id, or null.
    const CommentModel *comment(int commentId) const;

    // The thread's rows for these comments (sorted here), given the unfolded comments.
    static QList<CommentRow> rowsFor(QList<CommentModel> comments, const QSet<int> &expanded,
                                     const std::function<bool(const CommentModel &)> &mine);

private:
    QSet<int> m_expanded;
    QSet<int> m_seen; // comments whose first unfolding has been decided
    std::function<bool(const CommentModel &)> m_mine = [](const CommentModel &) { return false; };
};

} // namespace tamsel
