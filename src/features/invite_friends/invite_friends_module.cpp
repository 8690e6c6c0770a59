// Registrations and routes of the invitation page.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/network/rest_client.h"
#include "core/platform/clipboard/clipboard.h"
#include "core/platform/share/share_sheet.h"
#include "core/router/go_router_config.h"
#include "core/utilities/toast_service.h"
#include "features/invite_friends/data/repo/invitations_repo.h"
#include "features/invite_friends/domain/invitations_service.h"
#include "features/invite_friends/presentation/invitations_cubit.h"
#include "shared/account/current_user.h"

namespace tamsel {

TAMSEL_ROUTES(invite_friends)
{
    // The builder runs when the route is opened, not here, and pairs the QML view with a newly
    // requested InvitationsCubit under the name the last argument gives.
    routes.add(QStringLiteral("/invite-friends"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/invite_friends/presentation/invite_friends_screen.qml")),
                         {},
                         {GoRouterConfig::newHolder<InvitationsCubit>(QStringLiteral("InvitationsCubit"))}};
    });
}

// Wires the chain from HTTP client to service, repository and page holder; each lambda resolves
// its own dependencies from getIt when it runs, so the order of these registrations does not
// matter.
TAMSEL_DI_MODULE(di_order::Features, invite_friends)
{
    // The API base is read when the service is first made, and that one instance then keeps it.
    getIt.registerLazySingleton<InvitationsService>([&getIt] {
        return InvitationsService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerLazySingleton<InvitationsRepo>([&getIt] { return std::make_shared<InvitationsRepo>(getIt.get<InvitationsService>()); });
    // The page's holder starts loading as soon as it is made.
    getIt.registerFactory<InvitationsCubit>([&getIt] {
        // A factory, so each page visit gets its own state while the repository behind it is
        // shared.
        auto cubit = std::make_shared<InvitationsCubit>(getIt.get<InvitationsRepo>(), getIt.get<Clipboard>(),
                                                        getIt.get<ShareSheet>(), getIt.get<ToastService>(),
                                                        getIt.get<CurrentUser>());
        // The load is started detached, so the holder is returned without waiting for the server's
        // answer.
        cubit->loadInvitations();
        return cubit;
    });
}

} // namespace tamsel
