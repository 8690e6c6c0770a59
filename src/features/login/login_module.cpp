// Registrations and routes of the login page.
#include "core/bloc/page_state_wiring.h"
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/logging/app_log.h"
#include "core/network/dio_factory.h"
#include "core/network/rest_client.h"
#include "core/platform/social_sign_in/social_sign_in.h"
#include "core/router/go_router_config.h"
#include "core/utilities/app_form_validator.h"
#include "core/utilities/app_session.h"
#include "features/login/data/repo/login_repository.h"
#include "features/login/domain/login_service.h"
#include "features/login/presentation/login_cubit.h"
#include "features/login/presentation/login_page_state.h"

namespace tamsel {

TAMSEL_ROUTES(login)
{
    routes.add(QStringLiteral("/login"), [](const GoRouterState &) {
        // The middle braces leave that part of RoutePage empty; the last list names the cubit that
        // the page uses as loginCubit.
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/login/presentation/login_page.qml")),
                         {},
                         {GoRouterConfig::sharedHolder<LoginCubit>(QStringLiteral("loginCubit"))}};
    });
}

TAMSEL_DI_MODULE(di_order::Features, login_repository)
{
    // A factory suits it: the repository holds nothing but its service, so separate instances
    // behave alike.
    getIt.registerFactory<LoginRepository>([&getIt] { return std::make_shared<LoginRepository>(getIt.get<LoginService>()); });
}

TAMSEL_DI_MODULE(di_order::Features, login_service)
{
    getIt.registerFactory<LoginService>([&getIt] {
        // The client and the base address are read when a service is made, not while the modules
        // register, so both must be ready by then.
        return LoginService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
}

TAMSEL_DI_MODULE(di_order::Features, login_cubit)
{
    // One cubit is shared, since the typed text, the busy flags and the inviter live in it; the
    // push token fetcher is left to the constructor's default argument.
    getIt.registerLazySingleton<LoginCubit>([&getIt] {
        return std::make_shared<LoginCubit>(getIt.get<LoginRepository>(), getIt.get<GoogleSignIn>(),
                                            getIt.get<AppleSignIn>(), getIt.get<SecureStorageHelper>());
    });
}

// The sign-in page's state, which its view makes.
TAMSEL_DI_MODULE(di_order::Features, login_views)
{
    // Setters are used because the container does not construct this object and so cannot pass it
    // constructor arguments.
    ViewWiring::add<LoginPageState>([&getIt](LoginPageState &page) {
        page.setToastService(getIt.get<ToastService>());
        page.setHolderRelease(sharedHolderRelease<LoginCubit>(getIt));
    });
}

} // namespace tamsel
