// Registrations of the forum feature.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/network/download_service.h"
#include "core/network/network_info.h"
#include "core/router/go_router_config.h"
#include "core/utilities/app_session.h"
#include "features/forum/data/repo/forum_repository.h"
#include "features/forum/domain/forum_service.h"
#include "features/forum/presentation/forum_cubit.h"
#include "features/forum/presentation/forum_user_cubit.h"

namespace tamsel {

TAMSEL_DI_MODULE(di_order::Features, forum_members)
{
    getIt.registerFactory<ForumService>([&getIt] {
        return ForumService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerFactory<ForumRepository>([&getIt] {
        return std::make_shared<ForumRepository>(getIt.get<ForumService>(), getIt.get<NetworkInfo>(), getIt.get<DownloadService>());
    });
    // One feed for the whole run: every forum page is given this holder.
    getIt.registerLazySingleton<ForumCubit>([&getIt] {
        return std::make_shared<ForumCubit>(getIt.get<ForumRepository>(), getIt.get<NetworkInfo>());
    });
    getIt.registerFactory<ForumUserCubit>([&getIt] { return std::make_shared<ForumUserCubit>(getIt.get<ForumRepository>()); });
}

TAMSEL_ROUTES(forum)
{
    // The forum page; the community tab of the main layout shows the same page and holder.
    routes.add(QStringLiteral("/forum"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/forum/presentation/forum_page.qml")),
                         {},
                         {GoRouterConfig::sharedHolder<ForumCubit>(QStringLiteral("forumCubit"))}};
    });
}

} // namespace tamsel
