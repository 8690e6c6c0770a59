// Registrations and routes of the terms-of-use page and the static page it opens.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/network/rest_client.h"
#include "core/router/go_router_config.h"
#include "core/router/page_arguments.h"
#include "features/static/data/models/static_page_args.h"
#include "features/static/data/repo/static_repository.h"
#include "features/static/domain/static_service.h"
#include "features/static/presentation/static_pages_cubit.h"

namespace tamsel {

TAMSEL_ROUTES(static_pages)
{
    // Needs neither an argument nor a state holder, so both lists are empty.
    routes.add(QStringLiteral("/terms-privacy"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/static/presentation/terms_and_policy_screen.qml")), {}, {}};
    });
    routes.add(QStringLiteral("/static-page"), [](const GoRouterState &state) {
        const auto args = requiredArgument<StaticPageArgs>(state);
        // A fresh holder per visit, built directly over the registry's repository.
        PageHolder cubit{QStringLiteral("StaticPagesCubit"),
                         [] { return std::make_shared<StaticPagesCubit>(getIt().get<StaticRepository>()); }, true};
        // The argument goes on to the view under the key "args", wrapped in a QVariant so that QML
        // can read its isPrivacy.
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/static/presentation/static_page.qml")),
                         {{QStringLiteral("args"), QVariant::fromValue(args)}},
                         {cubit}};
    });
}

TAMSEL_DI_MODULE(di_order::Features, static_pages)
{
    // The client and the base address are looked up when a service is asked for, not at
    // registration, so DioFactory may be registered later than this. getIt is captured by
    // reference and must outlive these lambdas.
    getIt.registerFactory<StaticService>([&getIt] {
        return StaticService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerFactory<StaticRepository>([&getIt] { return std::make_shared<StaticRepository>(getIt.get<StaticService>()); });
    // Mirrors the lambda in the "/static-page" route, so a new constructor argument has to be
    // added in both places.
    getIt.registerFactory<StaticPagesCubit>([&getIt] { return std::make_shared<StaticPagesCubit>(getIt.get<StaticRepository>()); });
}

} // namespace tamsel
