// Routes of the first seconds: the splash page and the biometric unlock.
#include "core/router/go_router_config.h"
#include "features/profile/presentation/profile_cubit.h"

namespace tamsel {

TAMSEL_ROUTES(splash)
{
    routes.add(QStringLiteral("/"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/splash/presentation/splash_page.qml")), {},
                         {GoRouterConfig::sharedHolder<ProfileCubit>(QStringLiteral("profileCubit"))}};
    });
    routes.add(QStringLiteral("/biometric-auth"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/splash/presentation/biometric_page.qml")), {}, {}};
    });
}

} // namespace tamsel
