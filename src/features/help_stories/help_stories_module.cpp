// Routes of the help flow: the timed stories and the random task that follows them.
#include "core/di/injection.h"
#include "core/router/go_router_config.h"
#include "features/help_stories/presentation/help_stories_cubit.h"

namespace tamsel {

TAMSEL_ROUTES(help_stories)
{
    // A fresh holder for every visit, made here rather than by the registry.
    routes.add(QStringLiteral("/stories"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/help_stories/presentation/story_page.qml")),
                         {},
                         {PageHolder{QStringLiteral("helpStoriesCubit"),
                                     [] { return std::static_pointer_cast<Cubit>(std::make_shared<HelpStoriesCubit>()); },
                                     true}}};
    });
    routes.add(QStringLiteral("/help-task"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/help_stories/presentation/help_task_page.qml")), {}, {}};
    });
}

TAMSEL_DI_MODULE(di_order::Features, help_stories)
{
    getIt.registerFactory<HelpStoriesCubit>([] { return std::make_shared<HelpStoriesCubit>(); });
}

} // namespace tamsel
