// Registrations and the route of the battle tours.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/helpers/database_helper.h"
#include "core/network/dio_factory.h"
#include "core/network/network_info.h"
#include "core/router/go_router_config.h"
#include "core/utilities/toast_service.h"
#include "features/battle/data/repo/battle_local_service.h"
#include "features/battle/data/repo/battle_repo.h"
#include "features/battle/domain/battle_service.h"
#include "features/battle/presentation/battle_cubit.h"

namespace tamsel {

// Closing the main layout (also at logout) closes the session's battle tours holder and forgets
// it: the next session, perhaps another user's, starts with a fresh one.
TAMSEL_SESSION_HOLDER(BattleCubit, BattleClosed, BattleReset);

TAMSEL_DI_MODULE(di_order::Features, battle)
{
    getIt.registerFactory<BattleService>([&getIt] {
        return BattleService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerFactory<BattleLocalService>(
        [&getIt] { return std::make_shared<BattleLocalService>(getIt.get<DatabaseHelper>()); });
    getIt.registerFactory<BattleRepo>([&getIt] {
        return std::make_shared<BattleRepo>(getIt.get<BattleService>(), getIt.get<BattleLocalService>());
    });
    getIt.registerLazySingleton<BattleCubit>([&getIt] {
        return std::make_shared<BattleCubit>(getIt.get<BattleRepo>(), getIt.get<NetworkInfo>(), getIt.get<ToastService>());
    });
}

TAMSEL_ROUTES(battle)
{
    routes.add(QStringLiteral("/battle"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/battle/presentation/battle_page.qml")),
                         {},
                         {GoRouterConfig::sharedHolder<BattleCubit>(QStringLiteral("battleCubit"))}};
    });
}

} // namespace tamsel
