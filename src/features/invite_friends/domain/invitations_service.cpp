/*
 * Implements the invitations request on top of RestClient and hides the implementing class behind
 * the create() factory, so callers depend only on the abstract service.
 */
#include "features/invite_friends/domain/invitations_service.h"

#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/network/rest_client.h"
#include "features/invite_friends/data/repo/invitations_repo.h"
#include "features/invite_friends/presentation/invitations_cubit.h"

namespace tamsel {

namespace {

class InvitationsServiceImpl final : public InvitationsService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<InvitationsResponse> getInvitations() override
    {
        return fetchJson<InvitationsResponse>(HttpRequest::get(QStringLiteral("/user/invitations")));
    }
};

} // namespace

std::shared_ptr<InvitationsService> InvitationsService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    // The inherited RestClient constructor takes both arguments; they are moved in, and the HTTP
    // client stays shared with its other owners.
    return std::make_shared<InvitationsServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
