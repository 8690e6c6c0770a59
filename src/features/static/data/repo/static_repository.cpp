/*
 * Hands each request to guardCall as the service plus the method to run, so failures come back
 * inside the NetworkResult, not as exceptions.
 */
#include "features/static/data/repo/static_repository.h"

namespace tamsel {

StaticRepository::StaticRepository(std::shared_ptr<StaticService> service) : m_service(std::move(service)) {}

QCoro::Task<NetworkResult<StaticPageResponse>> StaticRepository::getTerms()
{
    return guardCall(m_service, &StaticService::getTerms);
}

QCoro::Task<NetworkResult<StaticPageResponse>> StaticRepository::getPrivacy()
{
    return guardCall(m_service, &StaticService::getPrivacy);
}

} // namespace tamsel
