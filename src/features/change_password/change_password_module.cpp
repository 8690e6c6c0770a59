// Registrations and the route of the password change.
#include "core/bloc/page_state_wiring.h"
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/router/go_router_config.h"
#include "features/change_password/data/repo/change_password_repository.h"
#include "features/change_password/domain/change_password_service.h"
#include "features/change_password/presentation/change_password_cubit.h"
#include "features/change_password/presentation/change_password_page_state.h"

namespace tamsel {

// The service, repository and holder are registered as factories, not as lazy singletons, so
// nothing of one password change is kept for the next. Each takes the one before it from the
// container.
TAMSEL_DI_MODULE(di_order::Features, change_password)
{
    getIt.registerFactory<ChangePasswordService>([&getIt] {
        // This service talks to the older API base, unlike the champions service, which uses the
        // main one.
        return ChangePasswordService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().olderApiBase());
    });
    getIt.registerFactory<ChangePasswordRepository>([&getIt] {
        return std::make_shared<ChangePasswordRepository>(getIt.get<ChangePasswordService>());
    });
    getIt.registerFactory<ChangePasswordCubit>([&getIt] {
        return std::make_shared<ChangePasswordCubit>(getIt.get<ChangePasswordRepository>());
    });
}

TAMSEL_ROUTES(change_password)
{
    routes.add(QStringLiteral("/change-password"), [](const GoRouterState &) {
        // The route asks for a new holder, where the champions route shares one, so a reopened
        // page does not start with the state of an earlier attempt. The page finds it under the
        // name changePasswordCubit.
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/change_password/presentation/change_password_page.qml")),
                         {},
                         {GoRouterConfig::newHolder<ChangePasswordCubit>(QStringLiteral("changePasswordCubit"))}};
    });
}

TAMSEL_DI_MODULE(di_order::Features, change_password_views)
{
    // The registrations above do not cover the page state, so its toast wiring is set up here.
    wirePageToasts<ChangePasswordPageState>(getIt);
}

} // namespace tamsel
