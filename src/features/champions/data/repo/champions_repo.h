/*
 * Declares the repository between the champions holder and the REST service; it shares ownership
 * of the service and gives the answer wrapped in a NetworkResult.
 */
#pragma once

#include "core/network/network_result.h"
#include "features/champions/data/models/tamsel_champion_model.h"

#include <QCoroTask>

#include <memory>

namespace tamsel {

class ChampionsService;

class ChampionsRepo {
public:
    explicit ChampionsRepo(std::shared_ptr<ChampionsService> service) : m_service(std::move(service)) {}
    QCoro::Task<NetworkResult<TamselChampionsResponse>> getChampions();

private:
    std::shared_ptr<ChampionsService> m_service;
};

} // namespace tamsel
