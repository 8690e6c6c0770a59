// Registrations and routes of the e-mail verification page.
#include "core/bloc/page_state_wiring.h"
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/logging/app_log.h"
#include "core/network/dio_factory.h"
#include "core/network/rest_client.h"
#include "core/router/go_router_config.h"
#include "core/router/page_arguments.h"
#include "features/otp/data/repo/otp_repository.h"
#include "features/otp/domain/otp_service.h"
#include "features/otp/presentation/otp_cubit.h"
#include "features/otp/presentation/otp_page_state.h"

namespace tamsel {

TAMSEL_ROUTES(otp)
{
    routes.add(QStringLiteral("/otp"), [](const GoRouterState &state) {
        // The arguments are optional, so the route also opens without them; the page then gets an
        // empty email.
        const std::optional<OtpArguments> args = optionalArgument<OtpArguments>(state);
        // The address is handed to the page as a value, not to the cubit, whose own email starts
        // empty and has to be set through its property.
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/otp/presentation/otp_page.qml")),
                         {{QStringLiteral("email"), args ? args->email : QString()}},
                         {GoRouterConfig::newHolder<OtpCubit>(QStringLiteral("otpCubit"))}};
    });
}

TAMSEL_DI_MODULE(di_order::Features, otp_repository)
{
    // Each lookup builds a repository and, through the factory below, a service of its own.
    getIt.registerFactory<OtpRepository>([&getIt] { return std::make_shared<OtpRepository>(getIt.get<OtpService>()); });
}

TAMSEL_DI_MODULE(di_order::Features, otp_service)
{
    // The base URL is read on each lookup, not at registration.
    getIt.registerFactory<OtpService>([&getIt] {
        return OtpService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
}

TAMSEL_DI_MODULE(di_order::Features, otp_cubit)
{
    // The push token fetcher is not passed, so the constructor's default is used. Each cubit
    // starts with an empty code and no check running.
    getIt.registerFactory<OtpCubit>([&getIt] { return std::make_shared<OtpCubit>(getIt.get<OtpRepository>(), getIt.get<SecureStorageHelper>()); });
}

TAMSEL_DI_MODULE(di_order::Features, otp_views)
{
    // OtpPageState is built with only a parent, so it cannot take its toast support through the
    // constructor; it is wired here instead.
    wirePageToasts<OtpPageState>(getIt);
}

} // namespace tamsel
