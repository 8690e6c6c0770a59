/*
 * Hands an approval or rejection, by promise id, to the shared service through guardCall, which
 * turns the service's plain response task into a NetworkResult one.
 */
#include "features/promises/data/repo/admin_promises_repo.h"

#include "features/promises/domain/admin_promises_service.h"

namespace tamsel {

QCoro::Task<NetworkResult<GeneralResponseModel>> AdminPromisesRepo::approvePromise(int id)
{
    return guardCall(m_service, &AdminPromisesService::approvePromise, id);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> AdminPromisesRepo::rejectPromise(int id)
{
    return guardCall(m_service, &AdminPromisesService::rejectPromise, id);
}

} // namespace tamsel
