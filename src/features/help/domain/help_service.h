#pragma once

#include "core/network/http_client.h"
#include "features/help/data/models/cards_response.h"

#include <QCoroTask>
#include <memory>

namespace tamsel {

// REST client of the help roulette (main API base).
class HelpService {
public:
    virtual ~HelpService() = default;
    // GET /card: one card drawn by the server.
    virtual QCoro::Task<CardsResponse> getCard() = 0;

    static std::shared_ptr<HelpService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
