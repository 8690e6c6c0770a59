#pragma once

#include "core/network/http_client.h"
#include "features/invite_friends/data/models/invitations_response.h"

#include <QCoroTask>
#include <memory>

namespace tamsel {

// REST client of the invited friends (main API base).
class InvitationsService {
public:
    virtual ~InvitationsService() = default;
    // GET /user/invitations
    virtual QCoro::Task<InvitationsResponse> getInvitations() = 0;

    static std::shared_ptr<InvitationsService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
