// Registrations and routes of the recovery counter: its holder, the war events, and the
// pages of the counter, its settings, shapes, decorations, statistics and announcements.
#include "core/background_service/background_services.h"
#include "core/config/app_config.h"
#include "core/controllers/counter_shape_selection.h"
#include "core/counter/counter_store.h"
#include "core/counter/counter_widget_feed.h"
#include "core/di/injection.h"
#include "core/di/view_wiring.h"
#include "shared/account/current_user.h"
#include "core/helpers/database_helper.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/models/tracker_model.h"
#include "core/network/dio_factory.h"
#include "core/platform/url_launcher/outside_links.h"
#include "core/router/go_router_config.h"
#include "core/router/page_arguments.h"
#include "core/utilities/toast_service.h"
#include "features/counter/data/repo/counter_local_service.h"
#include "features/counter/data/repo/counter_repo.h"
#include "features/counter/domain/counter_service.h"
#include "features/counter/presentation/counter_cubit.h"
#include "features/counter/presentation/counter_page_state.h"
#include "features/counter/presentation/war_events_cubit.h"
#include "shared/account/profile_tracker_feed.h"

namespace tamsel {

// Closing the main layout (also at logout) closes the session's counter holder (its clock stops)
// and forgets it: the next session, perhaps another user's, starts with a fresh one.
TAMSEL_SESSION_HOLDER(CounterCubit, CounterClosed, CounterReset);

// Nothing is built while this block runs. Each lambda looks up its dependencies when it is called,
// so the entries may stand in any order, but getIt is captured by reference and must outlive them
// all.
TAMSEL_DI_MODULE(di_order::Features, counter)
{
    // The client and the base address are read each time a service is made, not once at
    // registration.
    getIt.registerFactory<CounterService>([&getIt] {
        return CounterService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    // One shared instance, so every CounterRepo works with the same offline store although the
    // repos themselves are made anew.
    getIt.registerLazySingleton<CounterLocalService>(
        [&getIt] { return std::make_shared<CounterLocalService>(getIt.get<DatabaseHelper>()); });
    getIt.registerFactory<CounterRepo>([&getIt] {
        return std::make_shared<CounterRepo>(getIt.get<CounterService>(), getIt.get<CounterLocalService>());
    });
    // The counter holder has to be a single instance: the page wiring below and the routes that
    // ask for CounterCubit must all see the same counter. As it is lazy, it is created on first
    // use.
    getIt.registerLazySingleton<CounterCubit>([&getIt] {
        auto counter = std::make_shared<CounterCubit>(getIt.get<CounterRepo>(), getIt.get<CounterStore>(),
                                                      getIt.get<CurrentUser>(), getIt.get<ToastService>(),
                                                      getIt.get<SecureStorageHelper>(), getIt.get<BackgroundServices>(),
                                                      getIt.get<CounterWidgetFeed>());
        return counter;
    });
    // A factory, unlike the counter above: each request gives a fresh holder with its own repo.
    getIt.registerFactory<WarEventsCubit>([&getIt] { return std::make_shared<WarEventsCubit>(getIt.get<CounterRepo>()); });
    // Runs for a CounterPageState when it is wired and gives it the shared objects, so the page
    // state does not have to look them up itself.
    ViewWiring::add<CounterPageState>([&getIt](CounterPageState &page) {
        // The profile feed is optional: when it is not registered the page gets nullptr, so wire
        // and the code behind it must accept a missing feed. The other lookups have no such check
        // and rely on their registrations.
        page.wire(getIt.get<CounterCubit>(), getIt.get<CounterShapeSelection>(),
                  getIt.isRegistered<ProfileTrackerFeed>() ? getIt.get<ProfileTrackerFeed>() : nullptr, getIt.get<CurrentUser>());
        page.setOutsideLinks(getIt.get<OutsideLinks>());
    });
}

TAMSEL_ROUTES(counter)
{
    // Makes the route builder for pages that take no argument and share the counter holder. The
    // inner lambda keeps only the pointer to the view path, so pass string literals here; the text
    // of a temporary would be gone by the time the route opens.
    const auto page = [](const char *view) {
        return [view](const GoRouterState &) {
            // A RoutePage takes the view, then its initial properties, then its holders. The name
            // given to a holder is the one the page's QML relies on, so change both together.
            return RoutePage{GoRouterConfig::view(QString::fromLatin1(view)),
                             {},
                             {GoRouterConfig::sharedHolder<CounterCubit>(QStringLiteral("counterCubit"))}};
        };
    };
    routes.add(QStringLiteral("/counter-settings"), page("features/counter/presentation/counter_settings_page.qml"));
    routes.add(QStringLiteral("/counter-shapes"), page("features/counter/presentation/counter_shapes_page.qml"));
    routes.add(QStringLiteral("/counterInfo"), page("features/counter/presentation/counter_info_page.qml"));
    routes.add(QStringLiteral("/shields"), page("features/counter/presentation/shields_screen.qml"));
    routes.add(QStringLiteral("/war-statistics"), page("features/counter/presentation/war_statistics_screen.qml"));
    // This page gets two holders: a new WarEventsCubit for the opened page, and the shared
    // counter, which keeps its state when the page closes.
    routes.add(QStringLiteral("/warEvents"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/counter/presentation/war_events_page.qml")),
                         {},
                         {GoRouterConfig::newHolder<WarEventsCubit>(QStringLiteral("warEventsCubit")),
                          GoRouterConfig::sharedHolder<CounterCubit>(QStringLiteral("counterCubit"))}};
    });
    // The level travels as the route's argument and becomes the page's level property: pushing
    // this route with 3 opens the page with level 3. No holder is handed over, so the page gets
    // nothing else from here.
    routes.add(QStringLiteral("/last-shield"), [](const GoRouterState &state) {
        const int level = requiredArgument<int>(state);
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/counter/presentation/last_shield_page.qml")),
                         {{QStringLiteral("level"), level}},
                         {}};
    });
    // The caller must push an int here as well. Unlike the last shield, this page also receives
    // the shared counter holder beside its number.
    routes.add(QStringLiteral("/last-certificate"), [](const GoRouterState &state) {
        const int number = requiredArgument<int>(state);
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/counter/presentation/last_certificate_page.qml")),
                         {{QStringLiteral("number"), number}},
                         {GoRouterConfig::sharedHolder<CounterCubit>(QStringLiteral("counterCubit"))}};
    });
}

} // namespace tamsel
