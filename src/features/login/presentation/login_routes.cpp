// The login page.
#include "core/router/go_router_config.h"
#include "features/login/presentation/login_cubit.h"

namespace tamsel {

TAMSEL_ROUTES(login)
{
    // Asks for LoginCubit as a shared holder, because a registration page may hold the same one;
    // the route state is ignored and no arguments are passed.
    routes.add(QStringLiteral("/login"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/login/presentation/login_page.qml")),
                         {},
                         {GoRouterConfig::sharedHolder<LoginCubit>(QStringLiteral("loginCubit"))}};
    });
}

} // namespace tamsel
