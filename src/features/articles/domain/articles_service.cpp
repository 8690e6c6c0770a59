/*
 * Turns each articles call into an HTTP request and its JSON answer into a typed response. Callers
 * get the implementation from create() and see only the ArticlesService interface;
 * ArticlesRepository wraps the calls so that errors become results.
 */
#include "features/articles/domain/articles_service.h"

#include "core/network/rest_client.h"

#include <QUrl>

namespace tamsel {

namespace {

// RestClient is a private base, which keeps its request helpers out of the interface while its
// constructors are reused for the client and the base URL.
class ArticlesServiceImpl final : public ArticlesService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<AllArticlesResponse> getArticles(int page, int perPage) override
    {
        return fetchJson<AllArticlesResponse>(HttpRequest::get(
            QStringLiteral("/articles"), {{QStringLiteral("page"), page}, {QStringLiteral("per_page"), perPage}}));
    }

    QCoro::Task<CategoryArticlesResponse> getCategoryArticles(int category, int page, int perPage) override
    {
        // The path is the one getArticles uses; the category parameter makes the answer a list of
        // articles instead of categories, hence the other response type.
        return fetchJson<CategoryArticlesResponse>(
            HttpRequest::get(QStringLiteral("/articles"), {{QStringLiteral("category"), category},
                                                           {QStringLiteral("page"), page},
                                                           {QStringLiteral("per_page"), perPage}}));
    }

    // Percent-encoding keeps a slash in the id from starting a new segment: "a/b" becomes "a%2Fb",
    // while "42" stays as it is.
    QCoro::Task<SingleArticleResponse> getSingleArticle(QString id) override
    {
        // The id goes into the path as one segment.
        return fetchJson<SingleArticleResponse>(
            HttpRequest::get(QStringLiteral("/articles/") + QString::fromUtf8(QUrl::toPercentEncoding(id))));
    }

    QCoro::Task<GeneralResponseModel> likeArticle(int id) override
    {
        return fetchJson<GeneralResponseModel>(
            HttpRequest::post(QStringLiteral("/articles/%1//like").arg(id)));
    }

    QCoro::Task<GeneralResponseModel> readArticle(int id) override
    {
        // Read and unread have a path each, so the request itself names the wanted mark, unlike
        // the like, which is flipped.
        return fetchJson<GeneralResponseModel>(HttpRequest::get(QStringLiteral("/read-article/%1").arg(id)));
    }

    QCoro::Task<GeneralResponseModel> unreadArticle(int id) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::get(QStringLiteral("/unread-article/%1").arg(id)));
    }
};

} // namespace

std::shared_ptr<ArticlesService> ArticlesService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<ArticlesServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
