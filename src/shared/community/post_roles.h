#pragma once

#include "core/models/paged_list_model.h"
#include "shared/community/post_model.h"

namespace tamsel {

// A list of posts keyed by id, as the forum's lists and the report screens show them: the
// same role names wherever a post card is drawn.
using PostListModel = PagedListModel<PostModel, int>;

int postKey(const PostModel &post);
// The roles a post card reads: postId, userId, authorName (the pseudonym of an anonymous
// post, "User Name" without a name), authorId, authorPoints, authorAdminTitle, authorPicture,
// authorIsAdmin (not for an anonymous post), authorIsMember (the author is known not to be an administrator), authorBadge,
// anonymous,
// anonymousName, content, contentPreview (its start as a card shows it: long_text::preview),
// contentTruncated (the preview leaves something out), hashtags, attachment, attachmentIsVideo, attachmentMime, link,
// linkTitle, createdAt, dateText (how long ago), liked, likesCount, bookmarked, commentsCount, pinned,
// commentsOpen, isOwner, categoryId, categoryName, categoryColor, categoryBackground,
// categoryAllowsComments, reviewedBy.
PostListModel::Roles postRoles();

} // namespace tamsel
