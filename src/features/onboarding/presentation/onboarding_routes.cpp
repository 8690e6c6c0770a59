// The introduction of the first run.
#include "core/router/go_router_config.h"
#include "features/onboarding/presentation/onboarding_cubit.h"

namespace tamsel {

TAMSEL_ROUTES(onboarding)
{
    // The lambda ignores the router state because this page takes no arguments. It runs per page
    // request, so each showing asks for a new holder.
    routes.add(QStringLiteral("/onboarding"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/onboarding/presentation/onboarding_page.qml")),
                         {},
                         {GoRouterConfig::newHolder<OnboardingCubit>(QStringLiteral("onboardingCubit"))}};
    });
}

} // namespace tamsel
