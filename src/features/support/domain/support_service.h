#pragma once

#include "core/network/http_client.h"
#include "features/support/data/models/faqs_response.h"

#include <QCoroTask>

#include <optional>
#include <memory>

namespace tamsel {

// REST client of the support content (main API base).
class SupportService {
public:
    virtual ~SupportService() = default;
    // GET /FAQ, with `type` when given ("guests": the questions shown before login).
    virtual QCoro::Task<FAQsResponse> getFAQs(std::optional<QString> type) = 0;

    static std::shared_ptr<SupportService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
