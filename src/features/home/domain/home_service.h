#pragma once

#include "core/models/category_articles_response.h"
#include "core/models/tips_response.h"

#include <QCoroTask>

#include <memory>
#include <optional>

namespace tamsel {

class HttpClient;

// The home page's endpoints of the main API; whatever fails is thrown to the repository.
class HomeService {
public:
    virtual ~HomeService() = default;

    // GET /tips/app?page=&per_page=
    virtual QCoro::Task<TipsResponse> getTips(int page, int perPage) = 0;
    // GET /capsules; page and per_page are sent only when given.
    virtual QCoro::Task<CategoryArticlesResponse> getCapsules(std::optional<int> page = std::nullopt,
                                                              std::optional<int> perPage = std::nullopt) = 0;

    static std::shared_ptr<HomeService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
