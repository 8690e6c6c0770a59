// The invitation page.
#include "core/router/go_router_config.h"
#include "features/invite_friends/presentation/invitations_cubit.h"

namespace tamsel {

TAMSEL_ROUTES(invite_friends)
{
    // The router state is ignored, since the page takes no parameters; its data comes from the
    // InvitationsCubit requested along with the view.
    routes.add(QStringLiteral("/invite-friends"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/invite_friends/presentation/invite_friends_screen.qml")),
                         {},
                         {GoRouterConfig::newHolder<InvitationsCubit>(QStringLiteral("InvitationsCubit"))}};
    });
}

} // namespace tamsel
