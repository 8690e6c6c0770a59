// Registrations and routes of the password recovery, and the shared success page's route.
#include "core/bloc/page_state_wiring.h"
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/router/go_router_config.h"
#include "core/router/page_arguments.h"
#include "features/forget_password/data/repo/forget_password_repository.h"
#include "features/forget_password/domain/forget_password_service.h"
#include "features/forget_password/presentation/forget_password_cubit.h"
#include "features/forget_password/presentation/forget_password_page_state.h"

namespace tamsel {

TAMSEL_DI_MODULE(di_order::Features, forget_password)
{
    // Service and repository are factories, while the cubit below is a lazy singleton. The base
    // address is read when the service is built, not at registration.
    getIt.registerFactory<ForgetPasswordService>([&getIt] {
        return ForgetPasswordService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerFactory<ForgetPasswordRepository>([&getIt] {
        return std::make_shared<ForgetPasswordRepository>(getIt.get<ForgetPasswordService>());
    });
    // One instance has to serve all three pages: the e-mail typed on the first and the code
    // accepted on the second are read from it when the new password is sent. A factory here would
    // give each page an empty form.
    getIt.registerLazySingleton<ForgetPasswordCubit>([&getIt] {
        return std::make_shared<ForgetPasswordCubit>(getIt.get<ForgetPasswordRepository>());
    });
}

TAMSEL_ROUTES(forget_password)
{
    // Builds a route handler for a view path, as the three pages differ in nothing else. The
    // handler keeps the bare pointer after this function has returned, so pass string literals,
    // which live as long as the program.
    const auto page = [](const char *view) {
        return [view](const GoRouterState &) {
            return RoutePage{GoRouterConfig::view(QString::fromLatin1(view)),
                             {},
                             {GoRouterConfig::sharedHolder<ForgetPasswordCubit>(QStringLiteral("forgetPasswordCubit"))}};
        };
    };
    routes.add(QStringLiteral("/forgot-password"), page("features/forget_password/presentation/forget_password_page.qml"));
    routes.add(QStringLiteral("/reset-password-otp"), page("features/forget_password/presentation/reset_password_otp_page.qml"));
    routes.add(QStringLiteral("/reset-password"), page("features/forget_password/presentation/reset_password_page.qml"));
}

TAMSEL_ROUTES(success_page)
{
    // The route has to be pushed with a SuccessPageArgs, as ForgetPasswordPageState does after a
    // reset. Title and message become the view's arguments, and no holder is needed.
    routes.add(QStringLiteral("/success-page"), [](const GoRouterState &state) {
        const auto args = requiredArgument<SuccessPageArgs>(state);
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/forget_password/presentation/success_route_page.qml")),
                         {{QStringLiteral("title"), args.title}, {QStringLiteral("message"), args.message}},
                         {}};
    });
}

TAMSEL_DI_MODULE(di_order::Features, forget_password_views)
{
    // QML creates the page state with at most a parent object, so what it needs from the registry
    // cannot come through its constructor and is wired here.
    wirePageToasts<ForgetPasswordPageState>(getIt);
}

} // namespace tamsel
