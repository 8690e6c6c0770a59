// Registrations and the route of the champions of the daily follow-up.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/di/view_wiring.h"
#include "core/helpers/database_helper.h"
#include "core/network/dio_factory.h"
#include "core/router/go_router_config.h"
#include "features/champions/data/repo/champions_local_service.h"
#include "features/champions/data/repo/champions_repo.h"
#include "features/champions/domain/champions_service.h"
#include "features/champions/presentation/champions_strip_state.h"
#include "features/champions/presentation/tamsel_champions_cubit.h"
#include "shared/account/current_user.h"

namespace tamsel {

// Closing the main layout (also at logout) closes the session's champions list and forgets it: the
// next session, perhaps another user's, starts with a fresh one.
TAMSEL_SESSION_HOLDER(TamselChampionsCubit, ChampionsClosed, ChampionsReset);

TAMSEL_DI_MODULE(di_order::Features, champions)
{
    getIt.registerLazySingleton<ChampionsService>([&getIt] {
        return ChampionsService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerLazySingleton<ChampionsLocalService>(
        [&getIt] { return std::make_shared<ChampionsLocalService>(getIt.get<DatabaseHelper>()); });
    getIt.registerLazySingleton<ChampionsRepo>(
        [&getIt] { return std::make_shared<ChampionsRepo>(getIt.get<ChampionsService>()); });
    // Loaded once when it is first used.
    getIt.registerLazySingleton<TamselChampionsCubit>([&getIt] {
        auto cubit = std::make_shared<TamselChampionsCubit>(getIt.get<ChampionsRepo>(), getIt.get<CurrentUser>());
        cubit->load();
        return cubit;
    });
    // The counter page's strip, which its view makes.
    ViewWiring::add<ChampionsStripState>(
        [&getIt](ChampionsStripState &strip) { strip.setCubit(getIt.get<TamselChampionsCubit>()); });
}

TAMSEL_ROUTES(champions)
{
    routes.add(QStringLiteral("/tamsel-champions"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/champions/presentation/tamsel_champions_screen.qml")),
                         {},
                         {GoRouterConfig::sharedHolder<TamselChampionsCubit>(QStringLiteral("championsCubit"))}};
    });
}

} // namespace tamsel
