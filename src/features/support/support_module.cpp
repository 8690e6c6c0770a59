// Registrations and routes of the support page and the guests' questions.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/helpers/database_helper.h"
#include "core/network/dio_factory.h"
#include "core/network/rest_client.h"
#include "core/platform/url_launcher/outside_links.h"
#include "core/router/go_router_config.h"
#include "features/support/data/repo/support_repository.h"
#include "features/support/domain/support_local_service.h"
#include "features/support/domain/support_service.h"
#include "features/support/presentation/faq_cubit.h"
#include "features/support/presentation/support_cubit.h"

namespace tamsel {

TAMSEL_ROUTES(support)
{
    routes.add(QStringLiteral("/support"), [](const GoRouterState &) {
        // The page gets two holders of different lifetimes: a new SupportCubit with its own tab
        // selection, and the one FaqCubit of the process.
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/support/presentation/support_page.qml")),
                         {},
                         {GoRouterConfig::newHolder<SupportCubit>(QStringLiteral("SupportCubit")),
                          GoRouterConfig::sharedHolder<FaqCubit>(QStringLiteral("FaqCubit"))}};
    });
    routes.add(QStringLiteral("/guest-faqs"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/support/presentation/guest_faqs_screen.qml")),
                         {},
                         {GoRouterConfig::sharedHolder<FaqCubit>(QStringLiteral("FaqCubit"))}};
    });
}

TAMSEL_DI_MODULE(di_order::Features, support)
{
    // Runs when a service is requested, so the HTTP client and base address are resolved then and
    // not during registration. The lambda holds getIt by reference, so the registry must outlive
    // it.
    getIt.registerFactory<SupportService>([&getIt] {
        return SupportService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerFactory<SupportLocalService>(
        [&getIt] { return std::make_shared<SupportLocalService>(getIt.get<DatabaseHelper>()); });
    // Asking for a repository pulls in its service, which in turn pulls in the client from
    // DioFactory.
    getIt.registerFactory<SupportRepository>([&getIt] { return std::make_shared<SupportRepository>(getIt.get<SupportService>()); });
    // A factory, so that pages don't share a tab selection.
    getIt.registerFactory<SupportCubit>([&getIt] { return std::make_shared<SupportCubit>(getIt.get<OutsideLinks>()); });
    // A lazy singleton, built on first request: both routes take it as a shared holder, and a
    // factory here would give separate lists and load counts.
    getIt.registerLazySingleton<FaqCubit>([&getIt] { return std::make_shared<FaqCubit>(getIt.get<SupportRepository>()); });
}

} // namespace tamsel
