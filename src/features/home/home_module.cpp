// Registrations and routes of the home page: the tips and capsules client, the device's
// copy of the tips, the repository, the tips holder and the recovery capsules page.
#include "core/background_service/background_services.h"
#include "core/config/app_config.h"
#include "core/controllers/advertisement_prompt.h"
#include "core/controllers/home_session_links.h"
#include "core/controllers/home_widgets_service.h"
#include "core/di/injection.h"
#include "core/di/view_wiring.h"
#include "core/helpers/database_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/network/dio_factory.h"
#include "core/network/network_info.h"
#include "core/platform/url_launcher/outside_links.h"
#include "core/router/go_router_config.h"
#include "core/utilities/toast_service.h"
#include "features/home/data/repo/home_local_service.h"
#include "features/home/data/repo/home_repository.h"
#include "features/home/domain/home_service.h"
#include "features/home/presentation/capsules_cubit.h"
#include "features/home/presentation/home_cubit.h"
#include "features/home/presentation/home_page_state.h"

namespace tamsel {

TAMSEL_DI_MODULE(di_order::Features, home)
{
    getIt.registerFactory<HomeService>([&getIt] {
        return HomeService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerFactory<HomeLocalService>(
        [&getIt] { return std::make_shared<HomeLocalService>(getIt.get<DatabaseHelper>(), getIt.get<SharedPrefHelper>()); });
    getIt.registerFactory<HomeRepository>([&getIt] {
        return std::make_shared<HomeRepository>(getIt.get<HomeService>(), getIt.get<HomeLocalService>());
    });
    // One per home page, which lives as long as the main layout.
    getIt.registerFactory<HomeCubit>([&getIt] {
        return std::make_shared<HomeCubit>(getIt.get<HomeRepository>(), getIt.get<BackgroundServices>(),
                                           getIt.get<HomeWidgetsService>());
    });
    getIt.registerFactory<CapsulesCubit>(
        [&getIt] { return std::make_shared<CapsulesCubit>(getIt.get<HomeRepository>()); });
    // The home page: the session's other holders through the links root adapts, its own tips
    // holder, and the advertisement prompt when a feature offers one.
    ViewWiring::add<HomePageState>([&getIt](HomePageState &page) {
        page.wire(getIt.get<HomeSessionLinks>(), getIt.get<HomeCubit>(), getIt.get<NetworkInfo>(), getIt.get<ToastService>(),
                  getIt.isRegistered<AdvertisementPrompt>() ? getIt.get<AdvertisementPrompt>() : nullptr);
        page.setOutsideLinks(getIt.get<OutsideLinks>());
    });
}

TAMSEL_ROUTES(home)
{
    routes.add(QStringLiteral("/recovery-capsules"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/home/presentation/recovery_capsules_page.qml")),
                         {},
                         {GoRouterConfig::newHolder<CapsulesCubit>(QStringLiteral("capsulesCubit"))}};
    });
}

} // namespace tamsel
