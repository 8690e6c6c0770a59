// Registrations and routes of the promises: the feed, one hashtag's promises, the composer,
// the posting rules and the moderators' queue.
#include "core/bloc/page_state_wiring.h"
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/helpers/database_helper.h"
#include "core/network/dio_factory.h"
#include "core/platform/clipboard/clipboard.h"
#include "core/router/go_router_config.h"
#include "core/router/page_arguments.h"
#include "features/promises/data/repo/admin_promises_repo.h"
#include "features/promises/data/repo/promises_local_service.h"
#include "features/promises/data/repo/promises_repository.h"
#include "features/promises/domain/admin_promises_service.h"
#include "features/promises/domain/promises_service.h"
#include "features/promises/presentation/admin_promises/admin_promises_cubit.h"
#include "features/promises/presentation/admin_promises/admin_promises_page_state.h"
#include "features/promises/presentation/create_promise/create_promise_cubit.h"
#include "features/promises/presentation/create_promise/create_promise_page_state.h"
#include "features/promises/presentation/promises_cubit.h"
#include "features/promises/presentation/promises_page_state.h"
#include "shared/account/admin_route_guard.h"
#include "shared/account/current_user.h"
#include "shared/account/pending_promises_counter.h"

namespace tamsel {

// Closing the main layout (also at logout) closes the feed's holder and forgets it.
TAMSEL_SESSION_HOLDER(PromisesCubit, PromisesClosed, PromisesReset);

// The closures below capture getIt by reference and look up what they need when they run, not when
// they are registered, so the order of these lines does not matter, but getIt must outlive them.
TAMSEL_DI_MODULE(di_order::Features, promises)
{
    getIt.registerLazySingleton<PromisesService>([&getIt] {
        return PromisesService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerLazySingleton<PromisesLocalService>(
        [&getIt] { return std::make_shared<PromisesLocalService>(getIt.get<DatabaseHelper>()); });
    // Repositories come from a factory while the service under them is a lazy singleton: the feed,
    // the composer and the moderators' cubit each get their own repository over one shared
    // PromisesService.
    getIt.registerFactory<PromisesRepository>(
        [&getIt] { return std::make_shared<PromisesRepository>(getIt.get<PromisesService>()); });
    // This has to stay a singleton: the routes /promises, /hashtag-promises and /create-promises
    // ask for it as a shared holder, and with a factory they would no longer work on the same
    // feed.
    getIt.registerLazySingleton<PromisesCubit>(
        [&getIt] { return std::make_shared<PromisesCubit>(getIt.get<PromisesRepository>(), getIt.get<CurrentUser>()); });
    // A factory, to go with the newHolder of /create-promises: each opening of the composer starts
    // with a fresh cubit.
    getIt.registerFactory<CreatePromiseCubit>(
        [&getIt] { return std::make_shared<CreatePromiseCubit>(getIt.get<PromisesRepository>()); });
    getIt.registerFactory<AdminPromisesService>([&getIt] {
        return AdminPromisesService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerFactory<AdminPromisesRepo>(
        [&getIt] { return std::make_shared<AdminPromisesRepo>(getIt.get<AdminPromisesService>()); });
    // The moderators' cubit works with both repositories. The counter is optional: it is looked up
    // only after isRegistered says yes, and otherwise the cubit gets a null pointer, which it has
    // to accept.
    getIt.registerFactory<AdminPromisesCubit>([&getIt] {
        return std::make_shared<AdminPromisesCubit>(
            getIt.get<AdminPromisesRepo>(), getIt.get<PromisesRepository>(),
            getIt.isRegistered<PendingPromisesCounter>() ? getIt.get<PendingPromisesCounter>() : nullptr);
    });
    // Fetched once for the whole process.
    getIt.registerLazySingleton<PromisesInstructionsCubit>(
        [&getIt] { return std::make_shared<PromisesInstructionsCubit>(getIt.get<PromisesRepository>()); });

    // The page state takes its collaborators through setters, looked up when this callback runs.
    // The holder release must name the same type as the sharedHolder calls in the routes below,
    // since that is the holder to let go.
    ViewWiring::add<PromisesPageState>([&getIt](PromisesPageState &page) {
        page.setToastService(getIt.get<ToastService>());
        page.setCurrentUser(getIt.get<CurrentUser>());
        page.setClipboard(getIt.get<Clipboard>());
        page.setHolderRelease(sharedHolderRelease<PromisesCubit>(getIt));
    });
    // The composer and the moderators' page get their toasts here and, unlike the feed's page, no
    // user, clipboard or holder release.
    wirePageToasts<CreatePromisePageState>(getIt);
    wirePageToasts<AdminPromisesPageState>(getIt);
}

TAMSEL_ROUTES(promises)
{
    // A RoutePage lists the view, then the properties handed to it, then the holders it reads by
    // name. The feed needs no properties, so the second part is empty.
    routes.add(QStringLiteral("/promises"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/promises/presentation/promises_page.qml")),
                         {},
                         {GoRouterConfig::sharedHolder<PromisesCubit>(QStringLiteral("promisesCubit"))}};
    });
    routes.add(QStringLiteral("/hashtag-promises"), [](const GoRouterState &state) {
        // The hashtag is read before the page is built, and goes on to the view as its "hashtag"
        // property. The holder is the feed's own cubit, under the same name as on /promises.
        const QVariantMap hashtag = requiredArgument<QVariantMap>(state);
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/promises/presentation/hashtag_promises_screen.qml")),
                         {{QStringLiteral("hashtag"), hashtag}},
                         {GoRouterConfig::sharedHolder<PromisesCubit>(QStringLiteral("promisesCubit"))}};
    });
    // The composer gets two holders: a new CreatePromiseCubit of its own, and the shared feed
    // cubit, so that it reaches the same feed the user came from.
    routes.add(QStringLiteral("/create-promises"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/promises/presentation/create_promise/create_promise_page.qml")),
                         {},
                         {GoRouterConfig::newHolder<CreatePromiseCubit>(QStringLiteral("createPromiseCubit")),
                          GoRouterConfig::sharedHolder<PromisesCubit>(QStringLiteral("promisesCubit"))}};
    });
    routes.add(QStringLiteral("/promises-admin"), [](const GoRouterState &) {
        // The check stands before the RoutePage, so that neither the view nor an
        // AdminPromisesCubit is asked for when the user may not enter. Its result is not used
        // here: it can stop the route only by throwing.
        requireRight(*getIt().get<CurrentUser>(), QStringLiteral("community_story"), {QStringLiteral("approve"), QStringLiteral("reject")});
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/promises/presentation/admin_promises/admin_promises_page.qml")),
                         {},
                         {GoRouterConfig::newHolder<AdminPromisesCubit>(QStringLiteral("adminPromisesCubit"))}};
    });
    // The shared holder goes with the lazy singleton registered above: a second visit finds the
    // cubit that already fetched the instructions, where a new holder would start over.
    routes.add(QStringLiteral("/promises-instructions"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/promises/presentation/instructions/promises_instructions_screen.qml")),
                         {},
                         {GoRouterConfig::sharedHolder<PromisesInstructionsCubit>(QStringLiteral("promisesInstructionsCubit"))}};
    });
}

} // namespace tamsel
