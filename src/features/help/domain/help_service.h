#pragma once

#include "features/help/data/models/cards_response.h"

#include <QCoroTask>

namespace tamsel {

// REST client of the help roulette (main API base).
class HelpService {
public:
    virtual ~HelpService() = default;
    // GET /card: one card drawn by the server.
    virtual QCoro::Task<CardsResponse> getCard() = 0;
};

} // namespace tamsel
