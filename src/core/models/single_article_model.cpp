/*
 * Converts one article between the server's JSON object and a plain value type, in both
 * directions. fromJson and toJson each name every key by hand, so a new field has to be added to
 * both or it is lost on the round trip. toVariantMap in the header builds on toJson, so the map
 * handed to the article's page carries whatever toJson writes and nothing else.
 */
#include "core/models/single_article_model.h"

#include "core/utilities/json_fields.h"
#include "core/utilities/json_lists.h"

#include <QJsonArray>

namespace tamsel {

SingleArticleModel SingleArticleModel::fromJson(const QJsonObject &json)
{
    SingleArticleModel a;
    a.id = json::optInt(json, "id");
    a.pinned = json::optBool(json, "pinned");
    a.image = json::optString(json, "image");
    a.imageExtension = json::optString(json, "image_extension");
    a.categoryId = json::optString(json, "category_id");
    a.title = json::optString(json, "title");
    a.description = json::optString(json, "description");
    a.views = json::optInt(json, "views");
    a.likesCount = json::optInt(json, "likes_count");
    // The liked and read flags are plain bools: a missing key becomes false here, and toJson then
    // writes false, not null. `pinned`, by contrast, stays unset when it is missing.
    a.isLiked = json::boolOr(json, "is_liked", false);
    a.publishedAt = json::optString(json, "published_at");
    a.keywords = json::optTextList(json::field(json, "keywords"));
    a.publisher = json::optString(json, "publisher");
    a.translator = json::optString(json, "translator");
    a.writer = json::optString(json, "writer");
    a.content = json::optString(json, "content");
    a.isRead = json::boolOr(json, "is_read", false);
    return a;
}

QJsonObject SingleArticleModel::toJson() const
{
    QJsonObject json;
    json.insert(QStringLiteral("id"), json::orNull(id));
    json.insert(QStringLiteral("pinned"), json::orNull(pinned));
    json.insert(QStringLiteral("image"), json::orNull(image));
    json.insert(QStringLiteral("image_extension"), json::orNull(imageExtension));
    json.insert(QStringLiteral("category_id"), json::orNull(categoryId));
    json.insert(QStringLiteral("title"), json::orNull(title));
    json.insert(QStringLiteral("description"), json::orNull(description));
    json.insert(QStringLiteral("views"), json::orNull(views));
    json.insert(QStringLiteral("likes_count"), json::orNull(likesCount));
    json.insert(QStringLiteral("is_liked"), isLiked);
    json.insert(QStringLiteral("published_at"), json::orNull(publishedAt));
    // An unset list is written as null and an empty one as [], which keeps the two cases apart.
    // The test comes first because dereferencing an unset optional is undefined behaviour.
    json.insert(QStringLiteral("keywords"),
                keywords ? QJsonValue(QJsonArray::fromStringList(*keywords)) : QJsonValue(QJsonValue::Null));
    json.insert(QStringLiteral("publisher"), json::orNull(publisher));
    json.insert(QStringLiteral("translator"), json::orNull(translator));
    json.insert(QStringLiteral("writer"), json::orNull(writer));
    json.insert(QStringLiteral("content"), json::orNull(content));
    json.insert(QStringLiteral("is_read"), isRead);
    return json;
}

} // namespace tamsel
