// Registrations and routes of the ninety-day journey.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/network/dio_factory.h"
#include "core/router/go_router_config.h"
#include "core/router/page_arguments.h"
#include "features/journey/data/repo/journey_repo.h"
#include "features/journey/domain/journey_service.h"
#include "features/journey/presentation/journey_cubit.h"
#include "features/journey/presentation/journey_map_cubit.h"

namespace tamsel {

// Wires the map's chain: the cubit takes the repository, the repository the service, and the
// service the HTTP client and base address. Each lambda looks up what it needs when it runs, so
// the order of these registrations does not matter to the lookups. They hold getIt by reference,
// so it must outlive them.
TAMSEL_DI_MODULE(di_order::Features, journey)
{
    getIt.registerFactory<JourneyService>([&getIt] {
        return JourneyService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerFactory<JourneyRepo>([&getIt] { return std::make_shared<JourneyRepo>(getIt.get<JourneyService>()); });
    getIt.registerFactory<JourneyMapCubit>([&getIt] { return std::make_shared<JourneyMapCubit>(getIt.get<JourneyRepo>(), getIt.get<SharedPrefHelper>()); });
    // Needs nothing from the container, because the cubit loads its texts in its own constructor.
    getIt.registerFactory<JourneyCubit>([] { return std::make_shared<JourneyCubit>(); });
}

TAMSEL_ROUTES(journey)
{
    // The home page passes an argument that the map does not need.
    routes.add(QStringLiteral("/journey-map"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/journey/presentation/journey_map_page.qml")),
                         {},
                         {GoRouterConfig::newHolder<JourneyMapCubit>(QStringLiteral("journeyMapCubit"))}};
    });
    // The day's index, from 0.
    routes.add(QStringLiteral("/journey-day"), [](const GoRouterState &state) {
        // The index goes to the page as its dayIndex property, not to the new cubit, which starts
        // at day 0 and clamps whatever setDayIndex later receives.
        const int dayIndex = requiredArgument<int>(state);
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/journey/presentation/journey_day_screen.qml")),
                         {{QStringLiteral("dayIndex"), dayIndex}},
                         {GoRouterConfig::newHolder<JourneyCubit>(QStringLiteral("journeyCubit"))}};
    });
}

} // namespace tamsel
