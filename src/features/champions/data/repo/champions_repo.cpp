/*
 * Fetches the champions through the service, with guardNetworkCall turning the outcome into a
 * NetworkResult.
 */
#include "features/champions/data/repo/champions_repo.h"

#include "features/champions/domain/champions_service.h"

namespace tamsel {

QCoro::Task<NetworkResult<TamselChampionsResponse>> ChampionsRepo::getChampions()
{
    return guardNetworkCall(m_service->getChampions());
}

} // namespace tamsel
