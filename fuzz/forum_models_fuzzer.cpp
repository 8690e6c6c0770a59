// The forum's records on any answer. Oracles: a record reads or throws a std::exception; the
// byte reader and the parsed object give the same record or the same error; a post that reads
// and is written reads back as itself but for the two values the writer leaves out (its
// comments aside, which are written for the back end); the comment order puts every pinned
// comment before the unpinned ones and keeps them all; replies keep them all.
#include "core/models/forum_roles_response.h"
#include "core/utilities/app_date_formatter.h"
#include "core/utilities/json_byte_document.h"
#include "features/forum/data/models/forum_responses.h"
#include "fuzz_models.h"
#include "fuzz_support.h"

#include <QJsonDocument>

#include <exception>
#include <string>

using namespace tamsel;
using tamsel::fuzz::readsTheSameBothWays;

namespace {


void checkComments(QList<CommentModel> comments)
{
    const qsizetype count = comments.size();
    sortComments(comments);
    FUZZ_CHECK(comments.size() == count);
    bool unpinnedSeen = false;
    for (const CommentModel &c : comments) {
        const bool pinned = c.pinnedAt && AppDateFormatter::parseIso(*c.pinnedAt).has_value();
        if (!pinned)
            unpinnedSeen = true;
        else
            FUZZ_CHECK(!unpinnedSeen);
        CommentModel copy = c;
        FUZZ_CHECK(copy.getSortedReplies().size() == c.replies.size());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    const QJsonDocument doc = QJsonDocument::fromJson(input);
    if (!doc.isObject())
        return 0;
    const QJsonObject json = doc.object();
    const std::optional<json::ByteDocument> byteDoc = json::ByteDocument::parse(input);
    std::optional<json::ByteObject> object;
    if (byteDoc && !fuzz::hasKeyBeyondTheBasicPlane(json))
        object = byteDoc->root().toObject();
    const json::ByteObject *bytes = object ? &*object : nullptr;

    readsTheSameBothWays<PostsResponse>(json, bytes);
    readsTheSameBothWays<PostUserModel>(json, bytes);
    readsTheSameBothWays<PostCategory>(json, bytes);
    if (const auto comment = readsTheSameBothWays<CommentModel>(json, bytes))
        checkComments(comment->replies);
    if (std::optional<PostModel> post = readsTheSameBothWays<PostModel>(json, bytes)) {
        if (post->comments)
            checkComments(*post->comments);
        post->comments.reset();
        PostModel expected = *post;
        expected.attachementMime.reset();
        expected.reviewedBy.reset();
        if (expected.category)
            expected.category->activated = false; // a category is written without it
        FUZZ_CHECK(PostModel::fromJson(post->toJson()) == expected);
    }
    try {
        (void)OfflinePostsResponse::fromJson(json);
        (void)UserCommentsResponse::fromJson(json);
        (void)PostCategoriesResponse::fromJson(json);
        (void)ForumRolesResponse::fromJson(json);
    } catch (const std::exception &) {
    }
    return 0;
}
