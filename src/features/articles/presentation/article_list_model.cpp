#include "features/articles/presentation/article_list_model.h"

namespace tamsel {

ArticleListModel::ArticleListModel(QObject *parent)
    : MarkedListModel<SingleArticleModel, int>(
          &ArticleListModel::keyOf,
          {{"articleId", [](const SingleArticleModel &a) { return QVariant(a.id.value_or(0)); }},
           {"title", [](const SingleArticleModel &a) { return QVariant(a.title.value_or(QString())); }},
           {"description", [](const SingleArticleModel &a) { return QVariant(a.description.value_or(QString())); }},
           {"image", [](const SingleArticleModel &a) { return QVariant(a.image.value_or(QString())); }},
           {"categoryId", [](const SingleArticleModel &a) { return QVariant(a.categoryId.value_or(QString())); }},
           {"liked", [](const SingleArticleModel &a) { return QVariant(a.isLiked); }},
           {"read", [](const SingleArticleModel &a) { return QVariant(a.isRead); }},
           {"article", [](const SingleArticleModel &a) { return QVariant(a.toVariantMap()); }}},
          parent)
{
}

} // namespace tamsel
