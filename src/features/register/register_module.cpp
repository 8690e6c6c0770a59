// Registrations and routes of the registration, reached from the login page ("/register",
// optionally with the inviter) and from an opened invitation link ("/invite?user=...&device=...").
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/network/rest_client.h"
#include "core/router/go_router_config.h"
#include "core/router/page_arguments.h"
#include "core/utilities/toast_service.h"
#include "features/login/presentation/login_cubit.h"
#include "features/profile/data/repo/profile_repository.h"
#include "features/register/data/repo/register_repository.h"
#include "features/register/domain/register_service.h"
#include "features/register/domain/user_name_verifier.h"
#include "features/register/presentation/register_cubit.h"
#include "shared/account/inviter_user_model.h"

namespace tamsel {

namespace {

RoutePage registerPage(std::optional<InviterUserModel> inviter)
{
    // The inviter travels with the registration, so the holder gets it as it is built.
    PageHolder holder{QStringLiteral("RegisterCubit"),
                      [inviter] {
                          auto cubit = getIt().get<RegisterCubit>();
                          cubit->setInviter(inviter);
                          return std::static_pointer_cast<Cubit>(cubit);
                      },
                      true};
    // Google and Apple sign-in from this page go through the shared login holder, which
    // carries the same inviter.
    PageHolder login = GoRouterConfig::sharedHolder<LoginCubit>(QStringLiteral("loginCubit"));
    login.make = [inviter, make = login.make] {
        auto cubit = make();
        static_cast<LoginCubit &>(*cubit).setInviter(inviter);
        return cubit;
    };
    return RoutePage{GoRouterConfig::view(QStringLiteral("features/register/presentation/register_page.qml")),
                     {},
                     {holder, login}};
}

} // namespace

TAMSEL_ROUTES(register_feature)
{
    routes.add(QStringLiteral("/register"), [](const GoRouterState &state) {
        return registerPage(optionalArgument<InviterUserModel>(state));
    });
    routes.add(QStringLiteral("/invite"), [](const GoRouterState &state) {
        return registerPage(InviterUserModel::fromInviteQuery(state.queryParameters));
    });
}

TAMSEL_DI_MODULE(di_order::Features, register_feature)
{
    getIt.registerFactory<RegisterService>([&getIt] {
        return RegisterService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerFactory<RegisterRepository>(
        [&getIt] { return std::make_shared<RegisterRepository>(getIt.get<RegisterService>()); });
    getIt.registerFactory<UserNameVerifier>([&getIt] { return makeUserNameVerifier(getIt.get<ProfileRepository>()); });
    getIt.registerFactory<RegisterCubit>([&getIt] {
        return std::make_shared<RegisterCubit>(getIt.get<RegisterRepository>(), getIt.get<UserNameVerifier>(),
                                               getIt.get<ToastService>());
    });
}

} // namespace tamsel
