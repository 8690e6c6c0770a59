/*
 * Converts the forum's response data from and to JSON, leaving field access and list building to
 * the json helpers. Most types are a plain field-by-field mapping with fallbacks for absent
 * values; the offline post list is also sorted by date as it is read.
 */
#include "features/forum/data/models/forum_responses.h"

#include "core/utilities/json_fields.h"
#include "core/utilities/json_lists.h"

#include <algorithm>

namespace tamsel {

PostCategoriesData PostCategoriesData::fromJson(const QJsonObject &json)
{
    return {json::objectList<PostCategory>(json.value(QLatin1String("categories")))};
}

QJsonObject PostCategoriesData::toJson() const
{
    return {{QStringLiteral("categories"), json::listJson(categories)}};
}

QJsonObject toJson(const PostCategoriesResponse &response)
{
    // Without data the key is still written, with a JSON null as its value.
    return {{QStringLiteral("message"), response.message},
            {QStringLiteral("success"), response.success},
            {QStringLiteral("data"), response.data ? QJsonValue(response.data->toJson()) : QJsonValue()}};
}

CreatePostData CreatePostData::fromJson(const QJsonObject &json)
{
    return {json::optBool(json, "posted"), json::stringOr(json, "next_post_at", QString())};
}

LikePostData LikePostData::fromJson(const QJsonObject &json)
{
    return {json::boolOr(json, "liked", false), json::intOr(json, "likes_count", 0)};
}

PostBookmarkData PostBookmarkData::fromJson(const QJsonObject &json)
{
    return {json::boolOr(json, "bookmarked", false)};
}

UserCommentsData UserCommentsData::fromJson(const QJsonObject &json)
{
    return {json::objectList<CommentModel>(json.value(QLatin1String("items")))};
}

OfflinePostsResponse OfflinePostsResponse::fromJson(const QJsonObject &json)
{
    OfflinePostsResponse r;
    r.message = json::stringOr(json, "message", QString());
    r.success = json::boolOr(json, "success", false);
    r.data = json::objectList<PostModel>(json.value(QLatin1String("data")));
    // The list is optional, so there may be nothing to sort.
    if (r.data) {
        // Newest first; a post without a date goes last rather than failing the list.
        std::stable_sort(r.data->begin(), r.data->end(), [](const PostModel &a, const PostModel &b) {
            // With both dates known, the later one goes first. Equal dates compare false both
            // ways, and the stable sort then keeps their received order.
            if (a.createdAt && b.createdAt)
                return *a.createdAt > *b.createdAt;
            // Only a dated post goes before an undated one; two undated posts count as equal,
            // which the sort needs for a consistent order. Example: none, 1 May, 3 May becomes 3
            // May, 1 May, none.
            return a.createdAt.has_value() && !b.createdAt.has_value();
        });
    }
    return r;
}

QJsonObject OfflinePostsResponse::toJson() const
{
    return {{QStringLiteral("message"), message},
            {QStringLiteral("success"), success},
            {QStringLiteral("data"), json::listJson(data)}};
}

} // namespace tamsel
