// Routes of the first seconds: the splash page and the biometric unlock.
#include "core/controllers/layout_settings.h"
#include "core/di/injection.h"
#include "core/di/view_wiring.h"
#include "core/helpers/local_auth_helper.h"
#include "core/router/go_router_config.h"
#include "features/profile/presentation/profile_cubit.h"
#include "features/splash/presentation/biometric_page_state.h"
#include "features/splash/presentation/splash_page_state.h"

namespace tamsel {

// The splash page's state, which its view makes: the layout's settings it hands the loaded
// theme and language; and the unlock page's, which prompts for biometrics.
TAMSEL_DI_MODULE(di_order::Features, splash_views)
{
    ViewWiring::add<SplashPageState>(
        [&getIt](SplashPageState &page) { page.setLayoutSettings(getIt.get<LayoutSettings>()); });
    ViewWiring::add<BiometricPageState>(
        [&getIt](BiometricPageState &page) { page.setLocalAuth(getIt.get<LocalAuthHelper>()); });
}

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
