// Registrations and routes of the pages outside the normal flow: no connection and server maintenance.
#include "core/di/injection.h"
#include "core/di/view_wiring.h"
#include "core/network/network_info.h"
#include "core/router/go_router_config.h"
#include "core/utilities/toast_service.h"
#include "features/no_connection/presentation/no_connection_page_state.h"

namespace tamsel {

// The no-connection page's retry, which its view makes.
TAMSEL_DI_MODULE(di_order::Features, no_connection_views)
{
    ViewWiring::add<NoConnectionPageState>([&getIt](NoConnectionPageState &page) {
        page.wire(getIt.get<NetworkInfo>(), getIt.get<ToastService>());
    });
}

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
