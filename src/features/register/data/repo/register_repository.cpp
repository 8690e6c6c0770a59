/*
 * Passes a registration to the service through guardCall, which turns the plain response task into
 * one of NetworkResult, so that callers branch on a result.
 */
#include "features/register/data/repo/register_repository.h"

#include "features/register/domain/register_service.h"

namespace tamsel {

RegisterRepository::RegisterRepository(std::shared_ptr<RegisterService> service) : m_service(std::move(service)) {}

QCoro::Task<NetworkResult<GeneralResponseModel>> RegisterRepository::registerUser(RegisterDto body)
{
    return guardCall(m_service, &RegisterService::registerUser, std::move(body));
}

} // namespace tamsel
