/*
 * Defines what a view can read from an article and how article lists share their items. Lists
 * built on one store from makeStore() show the same articles, so a mark set through one appears in
 * the others; the constructor without a store gives the base just the key function.
 */
#include "features/articles/presentation/article_list_model.h"

namespace tamsel {

namespace {

PagedListModel<SingleArticleModel, int>::Roles articleListRoles()
{
    // Unset fields become 0 or empty text, so a delegate gets a value of the expected type. The
    // id's fallback of 0 matches keyOf.
    return {{"articleId", [](const SingleArticleModel &a) { return QVariant(a.id.value_or(0)); }},
            {"title", [](const SingleArticleModel &a) { return QVariant(a.title.value_or(QString())); }},
            {"description", [](const SingleArticleModel &a) { return QVariant(a.description.value_or(QString())); }},
            {"image", [](const SingleArticleModel &a) { return QVariant(a.image.value_or(QString())); }},
            {"categoryId", [](const SingleArticleModel &a) { return QVariant(a.categoryId.value_or(QString())); }},
            {"liked", [](const SingleArticleModel &a) { return QVariant(a.isLiked); }},
            {"read", [](const SingleArticleModel &a) { return QVariant(a.isRead); }},
            {"article", [](const SingleArticleModel &a) { return QVariant(a.toVariantMap()); }}};
}

} // namespace

ArticleListModel::ArticleListModel(QObject *parent)
    : MarkedListModel<SingleArticleModel, int>(&ArticleListModel::keyOf, articleListRoles(), parent)
{
}

ArticleListModel::ArticleListModel(std::shared_ptr<ArticleStore> store, QObject *parent)
    : MarkedListModel<SingleArticleModel, int>(std::move(store), articleListRoles(), parent)
{
}

std::shared_ptr<ArticleStore> ArticleListModel::makeStore()
{
    // The store uses the same key function as a list without one, so setLiked(7, true) looks for
    // article 7 under the same key in both.
    return std::make_shared<ArticleStore>(&ArticleListModel::keyOf);
}

} // namespace tamsel
