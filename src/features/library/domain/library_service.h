#pragma once

#include "core/network/http_client.h"
#include "core/network/models/general_response_model.h"
#include "features/library/data/models/book_model.h"

#include <QCoroTask>
#include <memory>

namespace tamsel {

// REST client of the book library (main API base).
class LibraryService {
public:
    virtual ~LibraryService() = default;
    // GET /books?page=&per_page=: categories with their first books.
    virtual QCoro::Task<LibraryResponse> getLibraryCategories(int page, int perPage) = 0;
    // GET /books?category=&page=&per_page=
    virtual QCoro::Task<BooksResponse> getCategoryBooks(int category, int page, int perPage) = 0;
    // GET /read-book/<id>, GET /unread-book/<id>
    virtual QCoro::Task<GeneralResponseModel> readBook(int id) = 0;
    virtual QCoro::Task<GeneralResponseModel> unreadBook(int id) = 0;

    static std::shared_ptr<LibraryService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
