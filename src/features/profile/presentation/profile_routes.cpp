// The user's own pages: settings, profile editing and profile completion, all on the one
// shared profile holder.
#include "core/router/go_router_config.h"
#include "features/profile/presentation/profile_cubit.h"

namespace tamsel {

namespace {

RoutePage profilePage(const char *file)
{
    return RoutePage{GoRouterConfig::view(QStringLiteral("features/profile/presentation/") + QLatin1String(file)),
                     {},
                     {GoRouterConfig::sharedHolder<ProfileCubit>(QStringLiteral("profileCubit"))}};
}

} // namespace

TAMSEL_ROUTES(profile)
{
    routes.add(QStringLiteral("/profile"), [](const GoRouterState &) { return profilePage("profile_page.qml"); });
    routes.add(QStringLiteral("/edit-profile"), [](const GoRouterState &) { return profilePage("edit_profile_page.qml"); });
    routes.add(QStringLiteral("/complete-profile"),
               [](const GoRouterState &) { return profilePage("complete_profile_page.qml"); });
}

} // namespace tamsel
