#pragma once

#include "features/invite_friends/data/models/invitations_response.h"

#include <QCoroTask>

namespace tamsel {

// REST client of the invited friends (main API base).
class InvitationsService {
public:
    virtual ~InvitationsService() = default;
    // GET /user/invitations
    virtual QCoro::Task<InvitationsResponse> getInvitations() = 0;
};

} // namespace tamsel
