// Registrations and routes of the pages outside the normal flow: no connection and server maintenance.
#include "core/router/go_router_config.h"

namespace tamsel {

TAMSEL_ROUTES(no_connection)
{
    routes.add(QStringLiteral("/noConnection"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/no_connection/presentation/no_connection_page.qml")), {}, {}};
    });
    routes.add(QStringLiteral("/server-crash-screen"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/no_connection/presentation/server_crash_screen.qml")), {}, {}};
    });
}

} // namespace tamsel
