#pragma once

#include "core/models/category_articles_response.h"
#include "core/network/http_client.h"
#include "core/network/models/general_response_model.h"
#include "features/articles/data/models/article_category_model.h"

#include <QCoroTask>
#include <memory>

namespace tamsel {

// REST client of the articles (main API base).
class ArticlesService {
public:
    virtual ~ArticlesService() = default;
    // GET /articles?page=&per_page=: categories with their first articles.
    virtual QCoro::Task<AllArticlesResponse> getArticles(int page, int perPage) = 0;
    // GET /articles?category=&page=&per_page=: one category's articles.
    virtual QCoro::Task<CategoryArticlesResponse> getCategoryArticles(int category, int page, int perPage) = 0;
    // GET /articles/<id>
    virtual QCoro::Task<SingleArticleResponse> getSingleArticle(QString id) = 0;
    // POST /articles/<id>//like: likes or unlikes (the server flips it).
    virtual QCoro::Task<GeneralResponseModel> likeArticle(int id) = 0;
    // GET /read-article/<id>, GET /unread-article/<id>
    virtual QCoro::Task<GeneralResponseModel> readArticle(int id) = 0;
    virtual QCoro::Task<GeneralResponseModel> unreadArticle(int id) = 0;

    static std::shared_ptr<ArticlesService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
