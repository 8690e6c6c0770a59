/*
 * Declares the interface for fetching the champions; create builds the implementation behind it,
 * which keeps RestClient out of this header.
 */
#pragma once

#include "features/champions/data/models/tamsel_champion_model.h"

#include <QCoroTask>

#include <memory>

namespace tamsel {

class HttpClient;

class ChampionsService {
public:
    virtual ~ChampionsService() = default;
    // GET /recovery_counter/champions
    virtual QCoro::Task<TamselChampionsResponse> getChampions() = 0;

    static std::shared_ptr<ChampionsService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
