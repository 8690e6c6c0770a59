// Registrations and routes of the administrators' announcements.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/router/go_router_config.h"
#include "shared/account/admin_route_guard.h"
#include "core/router/page_arguments.h"
#include "core/utilities/toast_service.h"
#include "features/announcements/data/repo/admin_notifications_repo.h"
#include "features/announcements/domain/admin_notifications_service.h"
#include "features/announcements/presentation/admin_notifications_cubit.h"
#include "features/announcements/presentation/create_notification_cubit.h"

namespace tamsel {

// The lambdas run when an object is requested, not while the module registers, so they can resolve
// other registrations through the captured container, which must outlive them.
// AnnouncementsChanged is a singleton among factories: the list cubit and the composer must hold
// the same object, or a save would be signalled where no list listens.
TAMSEL_DI_MODULE(di_order::Features, announcements)
{
    getIt.registerFactory<AdminNotificationsService>([&getIt] {
        return AdminNotificationsService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerFactory<AdminNotificationsRepo>(
        [&getIt] { return std::make_shared<AdminNotificationsRepo>(getIt.get<AdminNotificationsService>()); });
    getIt.registerLazySingleton<AnnouncementsChanged>([] { return std::make_shared<AnnouncementsChanged>(); });
    getIt.registerFactory<AdminNotificationsCubit>([&getIt] {
        // The cubit is the connection's context object, so Qt drops the connection when the cubit
        // is destroyed. The sender goes in as a raw pointer taken from a temporary shared_ptr; the
        // container's singleton is what keeps it alive.
        auto cubit = std::make_shared<AdminNotificationsCubit>(getIt.get<AdminNotificationsRepo>(),
                                                               getIt.get<ToastService>());
        // A save in the composer reloads every list behind it.
        QObject::connect(getIt.get<AnnouncementsChanged>().get(), &AnnouncementsChanged::saved, cubit.get(),
                         &AdminNotificationsCubit::refreshAll);
        return cubit;
    });
    getIt.registerFactory<CreateNotificationCubit>([&getIt] {
        return std::make_shared<CreateNotificationCubit>(getIt.get<AdminNotificationsRepo>(),
                                                         getIt.get<ToastService>(), getIt.get<AnnouncementsChanged>());
    });
}

TAMSEL_ROUTES(announcements)
{
    routes.add(QStringLiteral("/admin-notifications"), [](const GoRouterState &) {
        // Comes first, so that a refusal can stop the builder before it describes a page or asks
        // for a cubit holder.
        requireRight(*getIt().get<CurrentUser>(), QStringLiteral("announcement"), QStringLiteral("view"));
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/announcements/presentation/admin_notifications_page.qml")),
                         {},
                         {GoRouterConfig::newHolder<AdminNotificationsCubit>(QStringLiteral("AdminNotificationsCubit"))}};
    });
    routes.add(QStringLiteral("/admin-create-notification"), [](const GoRouterState &state) {
        requireRight(*getIt().get<CurrentUser>(), QStringLiteral("announcement"), QStringLiteral("view"));
        const std::optional<int> id = optionalArgument<int>(state);
        // The page receives a plain int: opened with 42 it gets notificationId 42, opened without
        // an argument it gets -1.
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/announcements/presentation/create_notification_page.qml")),
                         {{QStringLiteral("notificationId"), id.value_or(-1)}},
                         {GoRouterConfig::newHolder<CreateNotificationCubit>(QStringLiteral("CreateNotificationCubit"))}};
    });
}

} // namespace tamsel
