// Registrations and routes of the advertisements: the users' pop-up and the administrators'
// list and form.
#include "core/config/app_config.h"
#include "core/controllers/advertisement_prompt.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/platform/url_launcher/outside_links.h"
#include "core/router/go_router_config.h"
#include "shared/account/admin_route_guard.h"
#include "core/router/page_arguments.h"
#include "core/utilities/toast_service.h"
#include "features/advertisements/data/repo/advertisements_repository.h"
#include "features/advertisements/domain/advertisements_service.h"
#include "features/advertisements/presentation/admin_advertisements_cubit.h"
#include "features/advertisements/presentation/advertisement_cubit.h"

namespace tamsel {

// Each registration takes its parts from the container: HTTP client into service, service into
// repository, repository into cubit. Factories build anew for each request, so a list cubit and a
// form cubit have separate repositories; what they must have in common is registered as a lazy
// singleton instead.
TAMSEL_DI_MODULE(di_order::Features, advertisements)
{
    getIt.registerFactory<AdvertisementService>([&getIt] {
        return AdvertisementService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerFactory<AdvertisementRepository>(
        [&getIt] { return std::make_shared<AdvertisementRepository>(getIt.get<AdvertisementService>()); });
    // A new holder for each main layout, which its route hands out.
    getIt.registerFactory<AdvertisementCubit>(
        [&getIt] { return std::make_shared<AdvertisementCubit>(getIt.get<AdvertisementRepository>(), getIt.get<OutsideLinks>()); });
    // The home page asks through this for the advertisement after each profile load.
    getIt.registerLazySingleton<LayoutAdvertisements>([] { return std::make_shared<LayoutAdvertisements>(); });
    // Resolves LayoutAdvertisements from the container rather than making another, so both types
    // name one object and a request made through the prompt reaches the instance registered above.
    getIt.registerLazySingleton<AdvertisementPrompt>(
        [&getIt] { return std::shared_ptr<AdvertisementPrompt>(getIt.get<LayoutAdvertisements>()); });

    getIt.registerFactory<AdminAdvertisementsService>([&getIt] {
        return AdminAdvertisementsService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerFactory<AdminAdvertisementsRepo>(
        [&getIt] { return std::make_shared<AdminAdvertisementsRepo>(getIt.get<AdminAdvertisementsService>()); });
    // Has to be a singleton: the form emits saved() on this object and the list listens to it.
    // With a factory each side would get its own object and the signal would reach no list.
    getIt.registerLazySingleton<AdvertisementsChanged>([] { return std::make_shared<AdvertisementsChanged>(); });
    getIt.registerFactory<AdminAdvertisementsCubit>([&getIt] {
        auto cubit = std::make_shared<AdminAdvertisementsCubit>(getIt.get<AdminAdvertisementsRepo>());
        // The cubit is the receiver, so Qt drops the connection when the cubit is destroyed,
        // although the sender lives on in the container.
        QObject::connect(getIt.get<AdvertisementsChanged>().get(), &AdvertisementsChanged::saved, cubit.get(),
                         &AdminAdvertisementsCubit::refresh);
        return cubit;
    });
    getIt.registerFactory<CreateAdvertisementCubit>([&getIt] {
        return std::make_shared<CreateAdvertisementCubit>(getIt.get<AdminAdvertisementsRepo>(),
                                                          getIt.get<ToastService>(), getIt.get<AdvertisementsChanged>());
    });
}

TAMSEL_ROUTES(advertisements)
{
    routes.add(QStringLiteral("/admin-advertisements"), [](const GoRouterState &) {
        // The right is checked before the page and its cubit are made.
        requireRight(*getIt().get<CurrentUser>(), QStringLiteral("ads"), QStringLiteral("view"));
        return RoutePage{
            GoRouterConfig::view(QStringLiteral("features/advertisements/presentation/admin_advertisements_page.qml")),
            {},
            {GoRouterConfig::newHolder<AdminAdvertisementsCubit>(QStringLiteral("AdminAdvertisementsCubit"))}};
    });
    routes.add(QStringLiteral("/create-advertisement"), [](const GoRouterState &state) {
        // Asks for the same "view" right as the list, for a new advertisement as well as for an
        // edit.
        requireRight(*getIt().get<CurrentUser>(), QStringLiteral("ads"), QStringLiteral("view"));
        QVariant advertisement;
        // Only an extra of exactly this type is passed on. With no extra, or one of another type,
        // the variant stays invalid, and CreateAdvertisementCubit::initialize answers an invalid
        // variant with an empty form for a new advertisement.
        if (state.extra.metaType() == QMetaType::fromType<AdminAdvertisementModel>())
            advertisement = state.extra;
        return RoutePage{
            GoRouterConfig::view(QStringLiteral("features/advertisements/presentation/create_advertisement_page.qml")),
            {{QStringLiteral("advertisement"), advertisement}},
            {GoRouterConfig::newHolder<CreateAdvertisementCubit>(QStringLiteral("CreateAdvertisementCubit"))}};
    });
}

} // namespace tamsel
