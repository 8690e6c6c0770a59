/*
 * Converts article categories between JSON and models, for the server's answers as well as the
 * offline copy, and strips one attribute from article HTML. Both sources go through
 * ArticleCategoryModel::fromJson, which throws on a wrong type. For a server answer that error
 * goes on to the caller, while the offline reader catches it and returns an empty copy.
 */
#include "features/articles/data/models/article_category_model.h"

#include "core/utilities/json_fields.h"

#include <QJsonArray>

namespace tamsel {

namespace {

QJsonArray categoriesJson(const QList<ArticleCategoryModel> &categories)
{
    QJsonArray array;
    for (const ArticleCategoryModel &category : categories)
        array.append(category.toJson());
    return array;
}

// Lenient about the list itself: a missing or non-array value gives no categories, and [{}, 5]
// gives one. A wrongly typed field inside an object still throws.
QList<ArticleCategoryModel> categoriesOf(const QJsonValue &value)
{
    QList<ArticleCategoryModel> list;
    for (const QJsonValue &item : value.toArray()) {
        if (item.isObject())
            list << ArticleCategoryModel::fromJson(item.toObject());
    }
    return list;
}

} // namespace

ArticleCategoryModel ArticleCategoryModel::fromJson(const QJsonObject &json)
{
    ArticleCategoryModel c;
    c.id = json::optInt(json, "id");
    c.image = json::optString(json, "image");
    c.imageExtension = json::optString(json, "image_extension");
    c.title = json::optString(json, "title");
    c.itemsCount = json::optString(json, "items_count");
    const QJsonValue articles = json::field(json, "articles");
    // An absent list leaves the category without articles; only a value of another type is an
    // error.
    if (!json::absent(articles)) {
        if (!articles.isArray())
            throw JsonTypeError::mismatch(articles, "List<dynamic>?");
        for (const QJsonValue &item : articles.toArray()) {
            // One bad entry fails the whole category rather than being skipped.
            if (!item.isObject())
                throw JsonTypeError::mismatch(item, "Map<String, dynamic>");
            c.articles << SingleArticleModel::fromJson(item.toObject());
        }
    }
    return c;
}

QJsonObject ArticleCategoryModel::toJson() const
{
    QJsonArray list;
    for (const SingleArticleModel &article : articles)
        list.append(article.toJson());
    return {{QStringLiteral("id"), json::orNull(id)},
            {QStringLiteral("image"), json::orNull(image)},
            {QStringLiteral("image_extension"), json::orNull(imageExtension)},
            {QStringLiteral("title"), json::orNull(title)},
            {QStringLiteral("items_count"), json::orNull(itemsCount)},
            {QStringLiteral("articles"), list}};
}

QString articleBodyHtml(QString content)
{
    // One pass: the text is copied, and whenever the copy ends with the attribute it is cut
    // off again, so that text joined around a removed one is caught as well.
    static const QString kLeftToRight = QStringLiteral("dir=\"ltr\"");
    // Most of the work is avoided for text without the attribute: it is returned as it came.
    if (!content.contains(kLeftToRight))
        return content;
    QString out;
    out.reserve(content.size());
    for (const QChar c : std::as_const(content)) {
        out.append(c);
        // A match can only be completed by its closing quote, so only then is the end compared.
        // For dir="ldir="ltr"tr" the inner match is cut first, leaving dir="l; the following tr"
        // completes a second match, which is cut too, and nothing remains. The space before a
        // removed attribute stays.
        if (c == QLatin1Char('"') && out.endsWith(kLeftToRight))
            out.chop(kLeftToRight.size());
    }
    return out;
}

SingleArticleData SingleArticleData::fromJson(const QJsonObject &json)
{
    SingleArticleData data;
    if (const auto article = json::optObject(json, "article"))
        data.article = SingleArticleModel::fromJson(*article);
    return data;
}

QJsonObject OfflineArticlesResponse::toJson() const
{
    return {{QStringLiteral("arabic_articles"), categoriesJson(arabicArticles)},
            {QStringLiteral("english_articles"), categoriesJson(englishArticles)}};
}

OfflineArticlesResponse OfflineArticlesResponse::fromJson(const QJsonObject &json)
{
    OfflineArticlesResponse offline;
    try {
        offline.arabicArticles = categoriesOf(json.value(QLatin1String("arabic_articles")));
        offline.englishArticles = categoriesOf(json.value(QLatin1String("english_articles")));
    } catch (const JsonTypeError &) {
        // A type error in either list drops both, even Arabic categories already read, so a
        // half-read copy is never returned.
        return {};
    }
    return offline;
}

} // namespace tamsel
