#pragma once

#include "core/network/http_client.h"
#include "features/static/data/models/static_page_response.h"

#include <QCoroTask>

#include <memory>

namespace tamsel {

// The back end's static pages (main API base).
class StaticService {
public:
    virtual ~StaticService() = default;

    // GET "/page/terms"
    virtual QCoro::Task<StaticPageResponse> getTerms() = 0;
    // GET "/page/privacy"
    virtual QCoro::Task<StaticPageResponse> getPrivacy() = 0;

    static std::shared_ptr<StaticService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
