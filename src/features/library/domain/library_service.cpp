/*
 * Turns each library call into a GET request and its JSON answer into a typed model. Callers see
 * only the abstract interface; the implementation is private to this file and is obtained through
 * create.
 */
#include "features/library/domain/library_service.h"

#include "core/network/rest_client.h"

namespace tamsel {

namespace {

// RestClient is inherited privately: its request helpers serve the methods below but are no part
// of what a LibraryService offers.
class LibraryServiceImpl final : public LibraryService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<LibraryResponse> getLibraryCategories(int page, int perPage) override
    {
        return fetchJson<LibraryResponse>(HttpRequest::get(
            QStringLiteral("/books"), {{QStringLiteral("page"), page}, {QStringLiteral("per_page"), perPage}}));
    }

    // Shares its path with the category list; the category parameter makes the difference, and the
    // answer has another shape. Category 7, page 2 asks for /books?category=7&page=2&per_page=10.
    QCoro::Task<BooksResponse> getCategoryBooks(int category, int page, int perPage) override
    {
        return fetchJson<BooksResponse>(HttpRequest::get(QStringLiteral("/books"), {{QStringLiteral("category"), category},
                                                                                    {QStringLiteral("page"), page},
                                                                                    {QStringLiteral("per_page"), perPage}}));
    }

    QCoro::Task<GeneralResponseModel> readBook(int id) override
    {
        // The id is part of the path: 12 gives /read-book/12.
        return fetchJson<GeneralResponseModel>(HttpRequest::get(QStringLiteral("/read-book/%1").arg(id)));
    }

    QCoro::Task<GeneralResponseModel> unreadBook(int id) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::get(QStringLiteral("/unread-book/%1").arg(id)));
    }
};

} // namespace

std::shared_ptr<LibraryService> LibraryService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<LibraryServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
