#pragma once

#include "core/models/paged_list_model.h"
#include "shared/community/post_model.h"

#include <memory>

namespace tamsel {

// A list of posts keyed by id, as the forum's lists and the report screens show them: the
// same role names wherever a post card is drawn.
using PostListModel = PagedListModel<PostModel, int>;
// The one copy of each post the forum's lists show (the feed, a member's posts and saved
// posts, pending posts, the single post): a like or a deletion made from any page shows in
// all of them.
using PostStore = KeyedItemStore<PostModel, int>;

int postKey(const PostModel &post);
std::shared_ptr<PostStore> makePostStore();
// The roles a post card reads: postId, userId, authorName (the pseudonym of an anonymous
// post, "User Name" without a name), authorId, authorPoints, authorPicture,
// authorIsAdmin, authorAdminTitle (the male form only for gender "M"), authorIsMember (the author is known not to be an administrator), authorBadge,
// spokenName (the author, the text's start and the post's number, as a screen reader names the card),
// anonymous,
// anonymousName, content, contentPreview (its start as a card shows it: long_text::preview),
// contentTruncated (the preview leaves something out), hashtags, attachment, attachmentIsVideo, attachmentMime, link,
// linkTitle, createdAt, dateText (how long ago), liked, likesCount, bookmarked, commentsCount, pinned,
// commentsOpen, isOwner, categoryId, categoryName, categoryColor, categoryBackground,
// categoryAllowsComments, reviewedBy.
PostListModel::Roles postRoles();

} // namespace tamsel
