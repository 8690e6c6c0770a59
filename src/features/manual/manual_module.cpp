// Registrations and routes of the app manual and its single instruction page.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/network/rest_client.h"
#include "core/router/go_router_config.h"
#include "core/router/page_arguments.h"
#include "features/manual/data/models/app_instructions_response.h"
#include "features/manual/data/repo/app_manual_repo.h"
#include "features/manual/domain/app_manual_service.h"
#include "features/manual/presentation/app_manual_cubit.h"

namespace tamsel {

TAMSEL_ROUTES(app_manual)
{
    routes.add(QStringLiteral("/appInstructions"), [](const GoRouterState &) {
        // newHolder fits the factory registration of AppManualCubit below: a page gets its own
        // cubit, not one shared with another page.
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/manual/presentation/app_instructions_page.qml")), {},
                         {GoRouterConfig::newHolder<AppManualCubit>(QStringLiteral("AppManualCubit"))}};
    });
    routes.add(QStringLiteral("/singleAppInstruction"), [](const GoRouterState &state) {
        // The instruction itself is the argument, so this page needs no cubit and loads nothing;
        // whoever opens it must pass an InstructionModel.
        const auto instruction = requiredArgument<InstructionModel>(state);
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/manual/presentation/single_instruction_page.qml")),
                         {{QStringLiteral("instruction"), QVariant::fromValue(instruction)}}, {}};
    });
}

// The chain runs from cubit to repository to service to HTTP client, and each link is fetched
// inside a lambda when it is first needed. The lambdas capture getIt by reference, so it must
// outlive them.
TAMSEL_DI_MODULE(di_order::Features, app_manual)
{
    getIt.registerLazySingleton<AppManualService>([&getIt] {
        return AppManualService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerLazySingleton<AppManualRepo>([&getIt] { return std::make_shared<AppManualRepo>(getIt.get<AppManualService>()); });
    // A factory, unlike the two singletons above, so the list and load status of one cubit don't
    // show up in another.
    getIt.registerFactory<AppManualCubit>([&getIt] { return std::make_shared<AppManualCubit>(getIt.get<AppManualRepo>()); });
}

} // namespace tamsel
