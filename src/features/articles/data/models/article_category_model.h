#pragma once

#include "core/models/single_article_model.h"
#include "core/network/models/api_response.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace tamsel {

// A category of articles with the first articles the server embeds in it.
struct ArticleCategoryModel {
    std::optional<int> id;
    std::optional<QString> image;
    std::optional<QString> imageExtension;
    std::optional<QString> title;
    std::optional<QString> itemsCount; // shown as it comes
    QList<SingleArticleModel> articles;

    // A value of the wrong JSON type throws JsonTypeError.
    static ArticleCategoryModel fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    // The category id as the articles write it (their `category_id` is text).
    QString idText() const { return id ? QString::number(*id) : QString(); }

    bool operator==(const ArticleCategoryModel &) const = default;
};

// An article's HTML as the reader shows it (before the HTML filter): without the attribute
// text dir="ltr", which would turn an Arabic article's paragraphs left to right. None is left,
// also where a removal joins the text around it into a new one.
QString articleBodyHtml(QString content);

// One page of categories (GET /articles).
using AllArticlesData = Page<ArticleCategoryModel, JsonReading::Strict>;
using AllArticlesResponse = ApiResponse<AllArticlesData, JsonReading::Strict>;

// One article (GET /articles/<id>): `data.article`, absent allowed.
struct SingleArticleData {
    std::optional<SingleArticleModel> article;

    static SingleArticleData fromJson(const QJsonObject &json);
    bool operator==(const SingleArticleData &) const = default;
};
using SingleArticleResponse = ApiResponse<SingleArticleData, JsonReading::Strict>;

// The offline copy of the articles: both languages' categories.
struct OfflineArticlesResponse {
    QList<ArticleCategoryModel> arabicArticles;
    QList<ArticleCategoryModel> englishArticles;

    // {arabic_articles, english_articles}, each a list of categories.
    QJsonObject toJson() const;
    // Reads what toJson wrote; anything that does not read gives empty lists.
    static OfflineArticlesResponse fromJson(const QJsonObject &json);
};

} // namespace tamsel
