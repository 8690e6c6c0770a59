#pragma once

#include "core/models/paged_list_model.h"
#include "shared/community/post_model.h"

namespace tamsel {

// The roles of a post row in the forum's lists besides the feed (pending posts, a member's
// posts): postId, authorName, authorPicture, anonymous, female, authorIsAdmin, createdAt,
// content, attachment, isImage, categoryName, categoryTextColor, likesCount, commentsCount.
QList<ListRole<PostModel>> forumPostRoles();

} // namespace tamsel
