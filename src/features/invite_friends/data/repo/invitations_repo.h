/*
 * Passes the invitations request from the service through guardNetworkCall, so that callers
 * receive a NetworkResult to test for failure and need not handle the raw response task
 * themselves.
 */
#pragma once

#include "core/network/network_result.h"
#include "features/invite_friends/domain/invitations_service.h"

#include <memory>

namespace tamsel {

class InvitationsRepo {
public:
    explicit InvitationsRepo(std::shared_ptr<InvitationsService> service) : m_service(std::move(service)) {}
    virtual ~InvitationsRepo() = default;

    QCoro::Task<NetworkResult<InvitationsResponse>> getInvitations()
    {
        return guardNetworkCall(m_service->getInvitations());
    }

private:
    std::shared_ptr<InvitationsService> m_service;
};

} // namespace tamsel
