/*
 * Stands between the articles' holders and the REST client, so that cubits handle results instead
 * of exceptions. The page sizes are fixed here, and callers pass only a page number.
 */
#pragma once

#include "core/network/network_result.h"
#include "features/articles/data/repo/cache_articles_service.h"
#include "features/articles/domain/articles_service.h"

#include <memory>

namespace tamsel {

// The articles calls as results: a failure never escapes as an exception.
class ArticlesRepository {
public:
    // ArticlesCubit asks for the first page only, so this is also the number of categories it
    // requests in all.
    static constexpr int kCategoriesPerPage = 100;
    static constexpr int kArticlesPerPage = 20;

    ArticlesRepository(std::shared_ptr<ArticlesService> service, std::shared_ptr<CacheArticlesService> cache)
        : m_service(std::move(service)), m_cache(std::move(cache))
    {
    }
    // Only the destructor is virtual: a subclass can be deleted through this type but cannot
    // override the calls.
    virtual ~ArticlesRepository() = default;

    QCoro::Task<NetworkResult<AllArticlesResponse>> getAllArticles(int page);
    QCoro::Task<NetworkResult<CategoryArticlesResponse>> getCategoryArticles(int categoryId, int page);
    QCoro::Task<NetworkResult<SingleArticleResponse>> getSingleArticle(int id);
    QCoro::Task<NetworkResult<GeneralResponseModel>> likeArticle(int id);
    QCoro::Task<NetworkResult<GeneralResponseModel>> readArticle(int id);
    QCoro::Task<NetworkResult<GeneralResponseModel>> unreadArticle(int id);

private:
    std::shared_ptr<ArticlesService> m_service;
    std::shared_ptr<CacheArticlesService> m_cache;
};

} // namespace tamsel
