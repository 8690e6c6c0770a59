/*
 * Passes each call to the service through guardCall, so callers receive a NetworkResult holding
 * either the answer or the error. A decision is mapped here to the service method that carries it
 * out.
 */
#include "features/verification_requests/data/repo/verification_requests_repo.h"

namespace tamsel {

QCoro::Task<NetworkResult<VerificationRequestsResponse>>
VerificationRequestsRepo::getVerificationRequests(int page, bool toRevise)
{
    return guardCall(m_service, &VerificationRequestsService::getVerificationRequests, page, toRevise);
}

QCoro::Task<NetworkResult<GeneralResponseModel>> VerificationRequestsRepo::decide(VerificationDecision decision,
                                                                                        const QString &id)
{
    switch (decision) {
    case VerificationDecision::accept: return guardCall(m_service, &VerificationRequestsService::acceptRequest, id);
    case VerificationDecision::reject: return guardCall(m_service, &VerificationRequestsService::rejectRequest, id);
    // Leaves the switch for the return below, so every path returns a task.
    case VerificationDecision::pend: break;
    }
    return guardCall(m_service, &VerificationRequestsService::pendRequest, id);
}

} // namespace tamsel
