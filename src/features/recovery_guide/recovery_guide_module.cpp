// Registrations and the route of the recovery guide.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/platform/url_launcher/outside_links.h"
#include "core/router/go_router_config.h"
#include "features/recovery_guide/data/repo/recovery_repository.h"
#include "features/recovery_guide/domain/recovery_service.h"
#include "features/recovery_guide/presentation/recovery_guide_cubit.h"

namespace tamsel {

// The guide's service, repository and cubit are all factories, so each cubit gets its own chain
// and nothing loaded is kept here between visits. DioFactory and OutsideLinks are not registered
// in this module: they must be known to getIt by the time a closure runs.
TAMSEL_DI_MODULE(di_order::Features, recovery_guide)
{
    getIt.registerFactory<RecoveryService>([&getIt] {
        return RecoveryService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerFactory<RecoveryRepository>(
        [&getIt] { return std::make_shared<RecoveryRepository>(getIt.get<RecoveryService>()); });
    getIt.registerFactory<RecoveryGuideCubit>(
        [&getIt] { return std::make_shared<RecoveryGuideCubit>(getIt.get<RecoveryRepository>(), getIt.get<OutsideLinks>()); });
}

TAMSEL_ROUTES(recovery_guide)
{
    // newHolder goes with the factory above: opening the guide again starts with an empty list.
    // The page reads the cubit by the name given here, so both must change together.
    routes.add(QStringLiteral("/recovery-guide"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/recovery_guide/presentation/recovery_guide_page.qml")),
                         {},
                         {GoRouterConfig::newHolder<RecoveryGuideCubit>(QStringLiteral("recoveryGuideCubit"))}};
    });
}

} // namespace tamsel
