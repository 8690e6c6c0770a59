// Registrations and routes of the moderation of reports.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/platform/url_launcher/outside_links.h"
#include "core/router/go_router_config.h"
#include "core/utilities/toast_service.h"
#include "shared/account/admin_route_guard.h"
#include "features/reports/data/repo/reports_repository.h"
#include "features/reports/domain/reports_service.h"
#include "features/reports/presentation/reports_cubit.h"
#include "shared/account/current_user.h"
#include "shared/account/pending_counters.h"

namespace tamsel {

// Registers the chain from service to repository to cubit. The factories capture getIt by
// reference and look up their dependencies only when they run, so the registry must outlive them.
TAMSEL_DI_MODULE(di_order::Features, reports)
{
    getIt.registerFactory<ReportsService>([&getIt] {
        return ReportsService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerFactory<ReportsRepository>(
        [&getIt] { return std::make_shared<ReportsRepository>(getIt.get<ReportsService>()); });
    // PendingCounters is the one optional dependency. Without it the cubit gets null and skips
    // lowering the pending count; the others are fetched without such a check.
    getIt.registerFactory<ReportsCubit>([&getIt] {
        return std::make_shared<ReportsCubit>(getIt.get<ReportsRepository>(), getIt.get<CurrentUser>(),
                                              getIt.isRegistered<PendingCounters>() ? getIt.get<PendingCounters>()
                                                                                    : nullptr,
                                              getIt.get<ToastService>(), getIt.get<OutsideLinks>());
    });
}

// Ties the /reports path to its QML page and to the cubit handed to it under the name
// "ReportsCubit".
TAMSEL_ROUTES(reports)
{
    routes.add(QStringLiteral("/reports"), [](const GoRouterState &) {
        // Stands ahead of the page and the cubit's holder, so the right to view reports is
        // required before either is set up. It is separate from the five action rights the cubit
        // checks.
        requireRight(*getIt().get<CurrentUser>(), QStringLiteral("report"), QStringLiteral("view"));
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/reports/presentation/reports_page.qml")),
                         {},
                         {GoRouterConfig::newHolder<ReportsCubit>(QStringLiteral("ReportsCubit"))}};
    });
}

} // namespace tamsel
