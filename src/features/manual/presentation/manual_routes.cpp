// The app manual and its single instruction page.
#include "core/router/go_router_config.h"
#include "core/router/page_arguments.h"
#include "features/manual/data/models/app_instructions_response.h"
#include "features/manual/presentation/app_manual_cubit.h"

namespace tamsel {

TAMSEL_ROUTES(app_manual)
{
    routes.add(QStringLiteral("/appInstructions"), [](const GoRouterState &) {
        // The empty braces mean no page arguments: the page gets its data from the new
        // AppManualCubit, which starts Idle and needs a load call.
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/manual/presentation/app_instructions_page.qml")), {},
                         {GoRouterConfig::newHolder<AppManualCubit>(QStringLiteral("AppManualCubit"))}};
    });
    routes.add(QStringLiteral("/singleAppInstruction"), [](const GoRouterState &state) {
        // The argument is copied out of the route state and passed on as a QVariant.
        // InstructionModel is a gadget, so QML can read its title, content and icon directly from
        // that value.
        const auto instruction = requiredArgument<InstructionModel>(state);
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/manual/presentation/single_instruction_page.qml")),
                         {{QStringLiteral("instruction"), QVariant::fromValue(instruction)}}, {}};
    });
}

} // namespace tamsel
