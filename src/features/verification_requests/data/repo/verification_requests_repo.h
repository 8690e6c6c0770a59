/*
 * Sits between the cubit, which thinks in decisions, and the REST service, which has one method
 * per decision. Results come back wrapped in NetworkResult, so a failed call is a value to check.
 */
#pragma once

#include "core/network/network_result.h"
#include "features/verification_requests/domain/verification_requests_service.h"

#include <memory>

namespace tamsel {

// The three decisions on a request.
enum class VerificationDecision { accept, reject, pend };

// The three named methods are shorthands for decide, so the mapping to service methods is kept in
// one place.
class VerificationRequestsRepo {
public:
    explicit VerificationRequestsRepo(std::shared_ptr<VerificationRequestsService> service)
        : m_service(std::move(service))
    {
    }
    virtual ~VerificationRequestsRepo() = default;

    QCoro::Task<NetworkResult<VerificationRequestsResponse>> getVerificationRequests(int page, bool toRevise);
    QCoro::Task<NetworkResult<GeneralResponseModel>> decide(VerificationDecision decision, const QString &id);
    QCoro::Task<NetworkResult<GeneralResponseModel>> acceptVerificationRequest(const QString &id)
    {
        return decide(VerificationDecision::accept, id);
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> pendVerificationRequest(const QString &id)
    {
        return decide(VerificationDecision::pend, id);
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> rejectVerificationRequest(const QString &id)
    {
        return decide(VerificationDecision::reject, id);
    }

private:
    // Shared, so the service lives at least as long as this repository.
    std::shared_ptr<VerificationRequestsService> m_service;
};

} // namespace tamsel
