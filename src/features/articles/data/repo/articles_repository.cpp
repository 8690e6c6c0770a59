/*
 * Gives guardCall the service, the method to call and its arguments, and returns the resulting
 * task directly. Callers await a NetworkResult and test it for failure instead of catching
 * exceptions.
 */
#include "features/articles/data/repo/articles_repository.h"

namespace tamsel {

QCoro::Task<NetworkResult<AllArticlesResponse>> ArticlesRepository::getAllArticles(int page)
{
    return guardCall(m_service, &ArticlesService::getArticles, page, kCategoriesPerPage);
}

QCoro::Task<NetworkResult<CategoryArticlesResponse>> ArticlesRepository::getCategoryArticles(int categoryId, int page)
{
    return guardCall(m_service, &ArticlesService::getCategoryArticles, categoryId, page, kArticlesPerPage);
}

QCoro::Task<NetworkResult<SingleArticleResponse>> ArticlesRepository::getSingleArticle(int id)
{
    // The service takes this id as text because it becomes part of the path.
    return guardCall(m_service, &ArticlesService::getSingleArticle, QString::number(id));
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ArticlesRepository::likeArticle(int id)
{
    // No wanted state is sent, since the server flips the like; ArticlesCubit therefore ignores a
    // second tap while the first request is running.
    return guardCall(m_service, &ArticlesService::likeArticle, id);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ArticlesRepository::readArticle(int id)
{
    return guardCall(m_service, &ArticlesService::readArticle, id);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ArticlesRepository::unreadArticle(int id)
{
    return guardCall(m_service, &ArticlesService::unreadArticle, id);
}

} // namespace tamsel
