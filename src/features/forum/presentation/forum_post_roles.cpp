/*
 * Builds the table that turns a post into the named values a list row reads, one getter per role.
 * Getters read the post's optional fields through fallbacks, so a row gets an empty text, a zero
 * or a false where data is missing. The author roles share one anonymity test.
 */
#include "features/forum/presentation/forum_post_roles.h"

#include "core/utilities/app_date_formatter.h"
#include "core/utilities/utils.h"

namespace tamsel {

QList<ListRole<PostModel>> forumPostRoles()
{
    using R = ListRole<PostModel>;
    // A missing flag counts as not anonymous. The getters capture this lambda by value because
    // they outlive the function.
    const auto anonymous = [](const PostModel &p) { return p.anonymous.value_or(false); };
    return {
        R{"postId", [](const PostModel &p) { return p.id.value_or(-1); }},
        R{"authorName", [anonymous](const PostModel &p) {
              // Tested before the user is read, so a loaded author's real name is not returned for
              // an anonymous post.
              if (anonymous(p))
                  return p.anonymousName.value_or(QString());
              return p.user ? p.user->name.value_or(QString()) : QString();
          }},
        R{"authorPicture", [anonymous](const PostModel &p) {
              return !anonymous(p) && p.user ? p.user->picture.value_or(QString()) : QString();
          }},
        R{"anonymous", [anonymous](const PostModel &p) { return anonymous(p); }},
        R{"female", [](const PostModel &p) { return p.user && p.user->gender.value_or(QStringLiteral("M")) != QLatin1String("M"); }},
        R{"authorIsAdmin", [anonymous](const PostModel &p) { return !anonymous(p) && p.user && p.user->isAdmin.value_or(false); }},
        R{"createdAt", [](const PostModel &p) { return AppDateFormatter::getPostDateString(p.createdAt.value_or(QString())); }},
        R{"content", [](const PostModel &p) { return p.content.value_or(QString()); }},
        R{"attachment", [](const PostModel &p) { return p.attachement.value_or(QString()); }},
        R{"isImage", [](const PostModel &p) {
              // A missing type counts as an image, but only when there is a non-empty attachment:
              // no attachment gives false.
              return p.attachement && !p.attachement->isEmpty()
                  && p.attachementType.value_or(QStringLiteral("image")) == QLatin1String("image");
          }},
        R{"categoryName", [](const PostModel &p) { return p.category ? p.category->name.value_or(QString()) : QString(); }},
        R{"categoryTextColor", [](const PostModel &p) {
              return p.category ? Utils::getColorFromHex(p.category->textColor) : QColor(Qt::gray);
          }},
        R{"likesCount", [](const PostModel &p) { return p.likesCount.value_or(0); }},
        R{"commentsCount", [](const PostModel &p) { return p.commentsCount.value_or(0); }},
    };
}

} // namespace tamsel
