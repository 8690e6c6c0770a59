// Registrations and routes of the help page with its roulette.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/network/rest_client.h"
#include "core/router/go_router_config.h"
#include "features/help/data/repo/help_repository.h"
#include "features/help/domain/help_service.h"
#include "features/help/presentation/help_cubit.h"

namespace tamsel {

TAMSEL_ROUTES(help)
{
    routes.add(QStringLiteral("/help"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/help/presentation/help_page.qml")),
                         {},
                         {GoRouterConfig::newHolder<HelpCubit>(QStringLiteral("HelpCubit"))}};
    });
}

// The lambdas resolve their dependencies when they run, not at registration: making a HelpCubit
// asks for a HelpRepository, which asks for a HelpService. They hold getIt by reference, so it
// must outlive them.
TAMSEL_DI_MODULE(di_order::Features, help)
{
    // The HTTP client and the main API base are read when a service is made, so a changed base
    // does not reach a service that already exists.
    getIt.registerFactory<HelpService>([&getIt] {
        return HelpService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerFactory<HelpRepository>([&getIt] { return std::make_shared<HelpRepository>(getIt.get<HelpService>()); });
    getIt.registerFactory<HelpCubit>([&getIt] { return std::make_shared<HelpCubit>(getIt.get<HelpRepository>()); });
}

} // namespace tamsel
