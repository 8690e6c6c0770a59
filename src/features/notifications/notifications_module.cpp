// Registrations and routes of the notifications inbox.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/helpers/database_helper.h"
#include "core/network/dio_factory.h"
#include "core/network/network_info.h"
#include "core/network/rest_client.h"
#include "core/platform/url_launcher/outside_links.h"
#include "core/router/go_router_config.h"
#include "features/notifications/data/repo/notifications_repository.h"
#include "features/notifications/domain/notifications_local_service.h"
#include "features/notifications/domain/notifications_service.h"
#include "features/notifications/presentation/notifications_cubit.h"

namespace tamsel {

// The handler ignores its GoRouterState, so values in the address do not change the page it
// describes.
TAMSEL_ROUTES(notifications)
{
    routes.add(QStringLiteral("/notifications"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/notifications/presentation/notifications_page.qml")),
                         {},
                         {GoRouterConfig::newHolder<NotificationsCubit>(QStringLiteral("NotificationsCubit"))}};
    });
}

// Chains the inbox's objects: the cubit takes the repository, which takes the service. Each
// factory looks up what it needs when it runs, not when it is registered, so the order of these
// calls does not matter. The lambdas hold getIt by reference, so it must outlive them.
TAMSEL_DI_MODULE(di_order::Features, notifications)
{
    // The client and the older API base are read when a service is made; a service that already
    // exists keeps the base it was given.
    getIt.registerFactory<NotificationsService>([&getIt] {
        return NotificationsService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().olderApiBase());
    });
    getIt.registerFactory<NotificationsLocalService>(
        [&getIt] { return std::make_shared<NotificationsLocalService>(getIt.get<DatabaseHelper>()); });
    getIt.registerFactory<NotificationsRepository>(
        [&getIt] { return std::make_shared<NotificationsRepository>(getIt.get<NotificationsService>()); });
    // OutsideLinks is not registered in this block, so it has to be in the registry by the time a
    // cubit is made.
    getIt.registerFactory<NotificationsCubit>(
        [&getIt] { return std::make_shared<NotificationsCubit>(getIt.get<NotificationsRepository>(), getIt.get<OutsideLinks>()); });
}

} // namespace tamsel
