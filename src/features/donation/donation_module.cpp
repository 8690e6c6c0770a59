// Registrations and routes of the donation page.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/router/go_router_config.h"
#include "core/platform/url_launcher/outside_links.h"
#include "features/donation/presentation/donation_cubit.h"

namespace tamsel {

TAMSEL_ROUTES(donation)
{
    // The page takes no arguments, so the state parameter stays unnamed and the argument map is
    // left empty.
    routes.add(QStringLiteral("/donation"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/donation/presentation/donation_page.qml")),
                         {},
                         {GoRouterConfig::newHolder<DonationCubit>(QStringLiteral("DonationCubit"))}};
    });
}

TAMSEL_DI_MODULE(di_order::Features, donation)
{
    // The lambda holds the registry by reference and looks up OutsideLinks only when it runs, so
    // the registry has to outlive it.
    getIt.registerFactory<DonationCubit>([&getIt] { return std::make_shared<DonationCubit>(getIt.get<OutsideLinks>()); });
}

} // namespace tamsel
