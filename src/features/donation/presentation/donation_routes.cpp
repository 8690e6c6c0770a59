// The donation page.
#include "core/router/go_router_config.h"
#include "features/donation/presentation/donation_cubit.h"

namespace tamsel {

TAMSEL_ROUTES(donation)
{
    routes.add(QStringLiteral("/donation"), [](const GoRouterState &) {
        // The page gets a holder of its own rather than a shared one: the cubit keeps no data that
        // has to survive between openings.
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/donation/presentation/donation_page.qml")),
                         {},
                         {GoRouterConfig::newHolder<DonationCubit>(QStringLiteral("DonationCubit"))}};
    });
}

} // namespace tamsel
