/*
 * Declares the interface through which the repository reaches the server, as tasks that yield
 * parsed models. The repository depends on this type alone, so another implementation can take the
 * place of the one from create.
 */
#pragma once

#include "core/network/http_client.h"
#include "core/network/models/general_response_model.h"
#include "features/verification_requests/data/models/verification_request_model.h"

#include <QCoroTask>
#include <memory>

namespace tamsel {

// REST client of the verification requests (main API base).
class VerificationRequestsService {
public:
    // Virtual because implementations are held and destroyed through this base type.
    virtual ~VerificationRequestsService() = default;
    // GET /female-verify-requests?page=[&to_revise=1]
    virtual QCoro::Task<VerificationRequestsResponse> getVerificationRequests(int page, bool toRevise) = 0;
    // GET /accept-request/<id>, /decline-request/<id>, /sent-to-revise/<id>
    virtual QCoro::Task<GeneralResponseModel> acceptRequest(QString id) = 0;
    virtual QCoro::Task<GeneralResponseModel> rejectRequest(QString id) = 0;
    virtual QCoro::Task<GeneralResponseModel> pendRequest(QString id) = 0;

    // The one way shown to get the REST implementation, whose class is private to the source file.
    static std::shared_ptr<VerificationRequestsService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
