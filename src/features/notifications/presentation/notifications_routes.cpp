// The notifications inbox.
#include "core/router/go_router_config.h"
#include "features/notifications/presentation/notifications_cubit.h"

namespace tamsel {

TAMSEL_ROUTES(notifications)
{
    // The holder is made inside the handler and not at registration, so each run of the handler
    // gives the page a NotificationsCubit holder of its own.
    routes.add(QStringLiteral("/notifications"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/notifications/presentation/notifications_page.qml")),
                         {},
                         {GoRouterConfig::newHolder<NotificationsCubit>(QStringLiteral("NotificationsCubit"))}};
    });
}

} // namespace tamsel
