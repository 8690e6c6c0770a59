/*
 * Turns a forum post into the named values a post card reads, and gives the key that identifies
 * it. postRoles() builds a table of role names with small reader functions, which take the post
 * and put a plain default such as an empty string, 0 or false where an optional is unset. The
 * author's name and the content preview each come from one helper, so the spoken name and the
 * visible card say the same. Nothing is kept between calls.
 */
#include "shared/community/post_roles.h"

#include "core/utilities/app_date_formatter.h"
#include "core/utilities/app_session.h"
#include "core/utilities/clock.h"
#include "core/utilities/long_text.h"
#include "core/utilities/member_text.h"
#include "core/utilities/utils.h"

#include <QCoreApplication>

namespace tamsel {

// A post without an id gets key 0, so several such posts share one key and cannot be told apart by
// it.
int postKey(const PostModel &post)
{
    return post.id.value_or(0);
}

// The store is given postKey itself, so a change to how posts are keyed reaches it through that
// one function.
std::shared_ptr<PostStore> makePostStore()
{
    return std::make_shared<PostStore>(postKey);
}

namespace {

// The name a card shows: the pseudonym of an anonymous post, "User Name" without a name.
QString authorName(const PostModel &post)
{
    // The anonymous flag is tested before the user, so an anonymous post that still carries a user
    // shows the pseudonym. Without a pseudonym the name starts from an empty string, not from
    // "User Name".
    if (post.anonymous.value_or(false))
        return member_text::paragraph(post.anonymousName.value_or(QString()));
    // "User Name" stands in for a missing user and for a user whose name is unset. A name that is
    // set but empty is not replaced here.
    return post.user && post.user->name ? member_text::paragraph(*post.user->name) : QStringLiteral("User Name");
}

// Missing content is previewed as one space, the same default the content role gives. The
// contentTruncated role tests the content itself, so it is false for such a post.
QString contentPreview(const PostModel &post)
{
    return long_text::preview(post.content.value_or(QStringLiteral(" "))).text;
}

} // namespace

// authorIsMember is not the opposite of authorIsAdmin: an unset optional compared with false gives
// false. With isAdmin unset both roles are false; with isAdmin false only authorIsMember is true;
// with isAdmin true only authorIsAdmin is. A post without a user gives false for both.
PostListModel::Roles postRoles()
{
    using P = const PostModel &;
    // The readers that use this helper capture it by value, because they are called after this
    // function has returned and a reference to a local would dangle by then.
    auto text = [](const std::optional<QString> &value) { return QVariant(value.value_or(QString())); };
    return {
        {"postId", [](P p) { return QVariant(p.id.value_or(0)); }},
        {"userId", [](P p) { return QVariant(p.userId); }},
        {"authorName", [](P p) { return QVariant(authorName(p)); }},
        // What a screen reader says first of a card in a list: who wrote it, the start of its
        // text and its number (the card's badge), in its own words so that a number the text
        // or the name also holds is still read as the post's.
        {"spokenName", [](P p) {
             // All three values go into one arg() call, which replaces the markers in a single
             // pass. With chained calls, a member's text holding "%3" would be taken for a marker
             // and swallow the post number.
             return QVariant(QCoreApplication::translate("PostRoles", "%1: %2, post number %3")
                                 .arg(authorName(p), contentPreview(p), QString::number(p.id.value_or(0))));
         }},
        {"authorId", [](P p) { return QVariant(p.user && p.user->id ? QString::number(*p.user->id) : QString()); }},
        {"authorPoints", [](P p) { return QVariant(p.user ? p.user->trackerPoints.value_or(QStringLiteral("0")) : QStringLiteral("0")); }},
        {"authorAdminTitle", [](P p) {
             // An unset gender does not equal "M", so it takes the second form, as does a missing
             // user. The third argument only tells translators the two apart, letting one source
             // word have two translations.
             return QVariant(p.user && p.user->gender == QStringLiteral("M")
                                 ? QCoreApplication::translate("PostRoles", "Admin", "male")
                                 : QCoreApplication::translate("PostRoles", "Admin", "female"));
         }},
        {"authorPicture", [text](P p) { return p.user ? text(p.user->picture) : QVariant(QString()); }},
        {"authorIsAdmin", [](P p) { return QVariant(p.user && p.user->isAdmin.value_or(false)); }},
        {"authorIsMember", [](P p) { return QVariant(p.user && p.user->isAdmin == false); }},
        {"authorBadge", [](P p) {
             // The badge name counts only while the badged flag is true; a name left on an
             // unflagged user gives an empty string.
             return QVariant(p.user && p.user->isBadged.value_or(false) ? p.user->badgeName.value_or(QString()) : QString());
         }},
        {"anonymous", [](P p) { return QVariant(p.anonymous.value_or(false)); }},
        {"anonymousName", [text](P p) { return text(p.anonymousName); }},
        {"content", [](P p) { return QVariant(p.content.value_or(QStringLiteral(" "))); }},
        // A card shows the start of a long text (a category may allow any length).
        {"contentPreview", [](P p) { return QVariant(contentPreview(p)); }},
        {"contentTruncated", [](P p) { return QVariant(p.content && long_text::preview(*p.content).truncated); }},
        {"hashtags", [](P p) { return QVariant(p.hashtags); }},
        {"attachment", [text](P p) { return text(p.attachement); }},
        // A video only when the post says so: any other kind, or none, is a picture.
        {"attachmentIsVideo", [](P p) { return QVariant(p.attachementType == QStringLiteral("video")); }},
        {"attachmentMime", [text](P p) { return text(p.attachementMime); }},
        {"link", [text](P p) { return text(p.link); }},
        {"linkTitle", [text](P p) { return text(p.linkTitle); }},
        {"createdAt", [text](P p) { return text(p.createdAt); }},
        {"dateText", [](P p) {
             // A post without a creation date is formatted as if made now, written as ISO text in
             // UTC so that it takes the same path as a real date. The createdAt role stays empty
             // for it.
             return QVariant(AppDateFormatter::getPostDateString(p.createdAt.value_or(clockNow().toUTC().toString(Qt::ISODate))));
         }},
        {"liked", [](P p) { return QVariant(p.liked.value_or(false)); }},
        {"likesCount", [](P p) { return QVariant(p.likesCount.value_or(0)); }},
        {"bookmarked", [](P p) { return QVariant(p.bookmarked.value_or(false)); }},
        {"commentsCount", [](P p) { return QVariant(p.commentsCount.value_or(0)); }},
        {"pinned", [](P p) { return QVariant(p.pinned.value_or(false)); }},
        {"commentsOpen", [](P p) { return QVariant(p.allowComments.value_or(false)); }},
        {"isOwner", [](P p) { return QVariant(p.isOwner.value_or(false)); }},
        {"categoryId", [](P p) { return QVariant(p.category ? p.category->id.value_or(PostCategory::kAllId) : PostCategory::kAllId); }},
        {"categoryName", [text](P p) { return p.category ? text(p.category->name) : QVariant(QString()); }},
        {"categoryColor", [](P p) { return QVariant(Utils::getColorFromHex(p.category ? p.category->textColor : std::nullopt)); }},
        {"categoryBackground", [](P p) {
             // A missing category and a category without this colour both arrive as an unset
             // value, so the fallback colour is decided in getColorFromHex alone.
             return QVariant(Utils::getColorFromHex(p.category ? p.category->backgroundColor : std::nullopt));
         }},
        {"categoryAllowsComments", [](P p) { return QVariant(p.category && p.category->allowComments); }},
        {"reviewedBy", [text](P p) { return text(p.reviewedBy); }},
    };
}

} // namespace tamsel
