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

TAMSEL_DI_MODULE(di_order::Features, invite_friends)
{
    getIt.registerLazySingleton<InvitationsService>([&getIt] {
        return std::make_shared<InvitationsServiceImpl>(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerLazySingleton<InvitationsRepo>([&getIt] { return std::make_shared<InvitationsRepo>(getIt.get<InvitationsService>()); });
    // The page's holder starts loading as soon as it is made.
    getIt.registerFactory<InvitationsCubit>([&getIt] {
        auto cubit = std::make_shared<InvitationsCubit>(getIt.get<InvitationsRepo>());
        cubit->loadInvitations();
        return cubit;
    });
}

} // namespace tamsel
