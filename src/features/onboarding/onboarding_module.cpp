// Registrations and routes of the introduction of the first run.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/logging/app_log.h"
#include "core/network/dio_factory.h"
#include "core/network/rest_client.h"
#include "core/router/go_router_config.h"
#include "core/router/root_navigator.h"
#include "core/utilities/app_session.h"
#include "features/onboarding/data/repo/onboarding_repository.h"
#include "features/onboarding/domain/onboarding_service.h"
#include "features/onboarding/presentation/onboarding_cubit.h"

namespace tamsel {

// The page's holder is created along with the route, under the name that is passed with it.
TAMSEL_ROUTES(onboarding)
{
    // The empty second member means that the page gets no values of its own; what it shows comes
    // from the holder.
    routes.add(QStringLiteral("/onboarding"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/onboarding/presentation/onboarding_page.qml")),
                         {},
                         {GoRouterConfig::newHolder<OnboardingCubit>(QStringLiteral("onboardingCubit"))}};
    });
}

TAMSEL_DI_MODULE(di_order::Features, onboarding_repository)
{
    // The service is looked up only when a repository is asked for, so this module may register
    // before the one that provides the service.
    getIt.registerFactory<OnboardingRepository>([&getIt] {
        return std::make_shared<OnboardingRepository>(getIt.get<OnboardingService>());
    });
}

TAMSEL_DI_MODULE(di_order::Features, onboarding_service)
{
    // As a factory this builds a client for each lookup and reads the base URL again each time.
    getIt.registerFactory<OnboardingService>([&getIt] {
        return OnboardingService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().olderApiBase());
    });
}

TAMSEL_DI_MODULE(di_order::Features, onboarding_cubit)
{
    // A new cubit starts with no slides and an Idle status, so nothing carries over from an
    // earlier showing of the introduction.
    getIt.registerFactory<OnboardingCubit>([&getIt] {
        return std::make_shared<OnboardingCubit>(getIt.get<OnboardingRepository>(), getIt.get<SecureStorageHelper>());
    });
}

} // namespace tamsel
