// The help page with its roulette.
#include "core/router/go_router_config.h"
#include "features/help/presentation/help_cubit.h"

namespace tamsel {

// Adds /help to the router: the builder ignores the route state and returns the page's QML view
// with a HelpCubit holder under that name.
TAMSEL_ROUTES(help)
{
    routes.add(QStringLiteral("/help"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/help/presentation/help_page.qml")),
                         {},
                         {GoRouterConfig::newHolder<HelpCubit>(QStringLiteral("HelpCubit"))}};
    });
}

} // namespace tamsel
