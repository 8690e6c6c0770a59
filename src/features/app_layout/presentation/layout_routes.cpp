// The shell's routes: the main layout, the language page and the colour page.
#include "core/router/go_router_config.h"
#include "features/app_layout/presentation/layout_cubit.h"

namespace tamsel {

namespace {

// "/app-layout" takes one flag: a sign-in has just happened (false when absent).
bool justSignedIn(const QVariant &extra)
{
    // A null extra counts as absent too, so opening the route without an argument never fails.
    if (!extra.isValid() || extra.isNull())
        return false;
    // QVariant would convert other types, turning the number 1 into true without a word; checking
    // the type makes such an extra an error instead.
    if (extra.typeId() != QMetaType::Bool)
        throw RouteArgumentError("/app-layout expects a flag");
    return extra.toBool();
}

} // namespace

// The three pages receive the same LayoutCubit under the name layoutCubit, so a choice made on the
// language or colour page reaches the main layout as well.
TAMSEL_ROUTES(app_layout)
{
    // The flag is checked while the page is being described, so a wrong extra throws before a
    // RoutePage exists.
    routes.add(QStringLiteral("/app-layout"), [](const GoRouterState &state) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/app_layout/presentation/app_layout.qml")),
                         {{QStringLiteral("isJustSignedIn"), justSignedIn(state.extra)}},
                         {GoRouterConfig::sharedHolder<LayoutCubit>(QStringLiteral("layoutCubit"))}};
    });
    // The state goes unused: an extra passed to this route is ignored.
    routes.add(QStringLiteral("/languages"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/app_layout/presentation/languages_page.qml")),
                         {},
                         {GoRouterConfig::sharedHolder<LayoutCubit>(QStringLiteral("layoutCubit"))}};
    });
    routes.add(QStringLiteral("/app-colors"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/app_layout/presentation/app_colors_page.qml")),
                         {},
                         {GoRouterConfig::sharedHolder<LayoutCubit>(QStringLiteral("layoutCubit"))}};
    });
}

} // namespace tamsel
