/*
 * Turns a post's nested comments into the flat rows a list view shows, with the replies of an
 * unfolded comment directly under it. The role table computes what a delegate reads from one row.
 * rowsFor builds the rows from comments and the set of unfolded ids; setComments uses it for the
 * whole thread and expand for a single comment, so both give the same layout. The unfolded ids
 * live outside the rows, which is why they outlast a reload. setFlat goes round all this and shows
 * plain comments.
 */
#include "features/forum/presentation/single_post/comment_thread_model.h"

#include "core/utilities/app_date_formatter.h"
#include "core/utilities/clock.h"
#include "core/utilities/member_text.h"

#include <QCoreApplication>



namespace tamsel {

namespace {

QString authorName(const CommentModel &c)
{
    // An anonymous comment shows the name the server made for it, even when the comment also
    // carries its user.
    if (c.anonymous.value_or(false))
        return c.anonymousName.value_or(QString());
    return c.user ? c.user->name.value_or(QString()) : QString();
}

// The female form of a label, unless the author is known to be a man.
bool isFemale(const CommentModel &c)
{
    return !c.user || c.user->gender.value_or(QString()) != QLatin1String("M");
}

// The table of roles, each a name with a function that works out the value from a row when it is
// read. Missing fields get a neutral value here, so delegates need not deal with absent ones.
CommentThreadModel::Roles threadRoles()
{
    using R = ListRole<CommentRow>;
    return {
        R{"commentId", [](const CommentRow &r) { return r.id(); }},
        R{"isReply", [](const CommentRow &r) { return r.isReply; }},
        R{"parentId", [](const CommentRow &r) { return r.parentId; }},
        R{"text", [](const CommentRow &r) { return r.comment.comment.value_or(QString()); }},
        R{"authorName", [](const CommentRow &r) { return member_text::paragraph(authorName(r.comment)); }},
        R{"authorId", [](const CommentRow &r) {
              return r.comment.user && r.comment.user->id ? QString::number(*r.comment.user->id) : QString();
          }},
        R{"authorPicture", [](const CommentRow &r) {
              // The picture is withheld for an anonymous comment, as the name is in authorName.
              return r.comment.anonymous.value_or(false) || !r.comment.user ? QString()
                                                                               : r.comment.user->picture.value_or(QString());
          }},
        R{"authorIsAdmin", [](const CommentRow &r) { return r.comment.user && r.comment.user->isAdmin.value_or(false); }},
        R{"female", [](const CommentRow &r) { return isFemale(r.comment); }},
        // The administrator's badge, in the author's form.
        R{"adminTitle", [](const CommentRow &r) {
              return isFemale(r.comment) ? QCoreApplication::translate("PostRoles", "Admin", "female")
                                         : QCoreApplication::translate("PostRoles", "Admin", "male");
          }},
        R{"trackerPoints", [](const CommentRow &r) {
              return r.comment.user ? r.comment.user->trackerPoints.value_or(QStringLiteral("0")) : QStringLiteral("0");
          }},
        R{"anonymous", [](const CommentRow &r) { return r.comment.anonymous.value_or(false); }},
        R{"createdAt", [](const CommentRow &r) {
              // A comment without a date reads as new, as a post does.
              return AppDateFormatter::getPostDateString(
                  r.comment.createdAt.value_or(clockNow().toUTC().toString(Qt::ISODate)));
          }},
        R{"likesCount", [](const CommentRow &r) { return r.likes(); }},
        R{"liked", [](const CommentRow &r) { return r.liked(); }},
        R{"repliesCount", [](const CommentRow &r) { return r.replyCount(); }},
        // "View n replies": more than one reply, still folded.
        R{"canExpand", [](const CommentRow &r) { return !r.isReply && !r.expanded && r.replyCount() > 1; }},
        R{"attachment", [](const CommentRow &r) { return r.comment.attachement.value_or(QString()); }},
        // A picture only when the type says so; any other attachment is a voice comment.
        R{"isImage", [](const CommentRow &r) {
              return r.comment.attachement && !r.comment.attachement->isEmpty()
                  && r.comment.attachementType.value_or(QString()) == QLatin1String("image");
          }},
        R{"mention", [](const CommentRow &r) { return r.comment.mention.value_or(QString()); }},
        R{"pinned", [](const CommentRow &r) { return r.comment.pinnedAt.has_value(); }},
        R{"mine", [](const CommentRow &r) { return r.mine; }},
        R{"commentableId", [](const CommentRow &r) { return r.comment.commentableId.value_or(-1); }},
    };
}

} // namespace

// Rows are found by comment id, and replies share that key space with comments: update, find and
// indexOf reach either kind by its id.
CommentThreadModel::CommentThreadModel(QObject *parent)
    : PagedListModel<CommentRow, int>([](const CommentRow &r) { return r.id(); }, threadRoles(), parent)
{
    // The comments come whole with their post or member, so scrolling to the end has nothing more
    // to fetch.
    setHasMore(false);
}

// Works from its arguments alone and changes no model. For example, with comment 7 unfolded, its
// replies 8 and 9, and comment 12 folded, the rows are 7, 8, 9, 12, where 8 and 9 have isReply set
// and parentId 7.
QList<CommentRow> CommentThreadModel::rowsFor(QList<CommentModel> comments, const QSet<int> &expanded,
                                              const std::function<bool(const CommentModel &)> &mine)
{
    sortComments(comments);
    QList<CommentRow> rows;
    for (const CommentModel &c : std::as_const(comments)) {
        CommentRow row{c, false, -1, false, mine(c)};
        const int id = row.id();
        row.expanded = expanded.contains(id);
        rows.append(row);
        if (!row.expanded)
            continue;
        // The loop's comment is const, so its replies are sorted and taken from a copy.
        CommentModel withReplies = c;
        const QList<CommentModel> replies = withReplies.getSortedReplies();
        for (const CommentModel &reply : std::as_const(replies))
            rows.append(CommentRow{reply, true, id, false, mine(reply)});
    }
    return rows;
}

void CommentThreadModel::setComments(QList<CommentModel> comments, const std::function<bool(const CommentModel &)> &mine)
{
    // Kept for expand, which builds reply rows later and must mark the user's own in the same way.
    m_mine = mine;
    for (const CommentModel &c : std::as_const(comments)) {
        const int id = c.id.value_or(-1);
        // The first unfolding is decided once for an id. Without this check a reload would decide
        // again for comments already shown.
        if (m_seen.contains(id))
            continue;
        m_seen.insert(id);
        // This counts the replies that came with the comment, not the server's repliesCount, since
        // those are the ones that can be shown.
        if (c.replies.size() == 1)
            m_expanded.insert(id);
    }
    // Built after the loop above, so that comments unfolded there already have their reply rows.
    const QList<CommentRow> rows = rowsFor(std::move(comments), m_expanded, mine);
    // A reload that brings the same rows in the same order changes them in place.
    bool sameRows = rows.size() == items().size();
    // With different sizes sameRows is already false and the loop does not start, so items() is
    // not read past its end. A reply added or a changed order gives different ids and leads to the
    // reset.
    for (int i = 0; sameRows && i < rows.size(); ++i)
        sameRows = rows.at(i).id() == items().at(i).id();
    if (!sameRows) {
        resetItems(rows, false);
        return;
    }
    for (const CommentRow &row : rows)
        update(row.id(), [&row](CommentRow &listed) { listed = row; });
}

void CommentThreadModel::setFlat(const QList<CommentModel> &comments)
{
    QList<CommentRow> rows;
    // The row is marked as expanded although no replies are shown, which turns canExpand off: a
    // flat list offers no "View n replies".
    for (const CommentModel &c : comments)
        rows.append(CommentRow{c, false, -1, true, false});
    resetItems(rows, false);
}

void CommentThreadModel::expand(int commentId)
{
    const int row = indexOf(commentId);
    // An unknown id, a reply and a comment already unfolded are left alone; unfolding twice would
    // bring the replies in again.
    if (row < 0 || at(row).isReply || at(row).expanded)
        return;
    // Must come before rowsFor, which gives reply rows just for ids in this set.
    m_expanded.insert(commentId);
    // A copy, because the update and the insertions below change the list the row lives in. With
    // the comment at row 3 and two replies, the replies go in at rows 4 and 5.
    const CommentRow parent = at(row);
    const QList<CommentRow> rows = rowsFor({parent.comment}, m_expanded, m_mine);
    update(commentId, [](CommentRow &r) { r.expanded = true; });
    // rows[0] is the comment itself; its replies follow it.
    for (int i = 1; i < rows.size(); ++i)
        insertOrReplace(rows.at(i), row + i);
}

// A second call takes back the first, which the cubit uses when the server refuses a like: 4 likes
// and not liked become 5 and liked, then 4 and not liked again.
void CommentThreadModel::flipLike(int commentId)
{
    update(commentId, [](CommentRow &r) {
        // Read before the flag is overwritten, as the count below depends on the old value. The
        // count stops at 0, should a liked comment come with none.
        const bool liked = r.liked();
        r.comment.liked = !liked;
        r.comment.likesCount = std::max(0, r.likes() + (liked ? -1 : 1));
    });
}

// The pointer leads to the row's own comment. Use it at once and do not keep it over a co_await,
// during which a reload may replace the rows.
const CommentModel *CommentThreadModel::comment(int commentId) const
{
    const CommentRow *row = find(commentId);
    return row ? &row->comment : nullptr;
}

} // namespace tamsel
