// Registrations and routes of the verification requests.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/router/go_router_config.h"
#include "shared/account/admin_route_guard.h"
#include "features/verification_requests/data/repo/verification_requests_repo.h"
#include "features/verification_requests/domain/verification_requests_service.h"
#include "features/verification_requests/presentation/admin_verification_requests_cubit.h"
#include "shared/account/pending_counters.h"

namespace tamsel {

// As the builders run later, each takes its dependencies from the container at that time.
TAMSEL_DI_MODULE(di_order::Features, verification_requests)
{
    getIt.registerLazySingleton<VerificationRequestsService>([&getIt] {
        return VerificationRequestsService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerLazySingleton<VerificationRequestsRepo>(
        [&getIt] { return std::make_shared<VerificationRequestsRepo>(getIt.get<VerificationRequestsService>()); });
    // Each run makes a new cubit with its own list, flag and busy ids. PendingCounters is
    // optional: without a registration the cubit gets null and skips lowering the count.
    getIt.registerFactory<AdminVerificationRequestsCubit>([&getIt] {
        return std::make_shared<AdminVerificationRequestsCubit>(
            getIt.get<VerificationRequestsRepo>(),
            getIt.isRegistered<PendingCounters>() ? getIt.get<PendingCounters>() : nullptr);
    });
}

TAMSEL_ROUTES(verification_requests)
{
    // Makes the handler for one of the two lists. Both routes open the same view and differ only
    // in the toRevise property passed to it.
    const auto page = [](bool toRevise) {
        // The flag is captured by value because the handler runs after this function has returned.
        return [toRevise](const GoRouterState &) {
            // Checked inside the handler and ahead of building the page, so the right is tested
            // for the user current at opening, not at registration.
            requireRight(*getIt().get<CurrentUser>(), QStringLiteral("verification_requests"), QStringLiteral("manage"));
            return RoutePage{GoRouterConfig::view(
                                 QStringLiteral("features/verification_requests/presentation/verification_requests_page.qml")),
                             {{QStringLiteral("toRevise"), toRevise}},
                             {GoRouterConfig::newHolder<AdminVerificationRequestsCubit>(
                                 QStringLiteral("AdminVerificationRequestsCubit"))}};
        };
    };
    // False opens the requests waiting for a decision, true the ones set aside.
    routes.add(QStringLiteral("/female-verification-requests"), page(false));
    routes.add(QStringLiteral("/pending-verification-requests"), page(true));
}

} // namespace tamsel
