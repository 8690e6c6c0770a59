// The support page and the guests' questions.
#include "core/router/go_router_config.h"
#include "features/support/presentation/faq_cubit.h"
#include "features/support/presentation/support_cubit.h"

namespace tamsel {

TAMSEL_ROUTES(support)
{
    routes.add(QStringLiteral("/support"), [](const GoRouterState &) {
        // SupportCubit is made anew for the page, so the tab starts at 0; FaqCubit is shared, so
        // questions loaded on an earlier visit are still in its lists.
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/support/presentation/support_page.qml")),
                         {},
                         {GoRouterConfig::newHolder<SupportCubit>(QStringLiteral("SupportCubit")),
                          GoRouterConfig::sharedHolder<FaqCubit>(QStringLiteral("FaqCubit"))}};
    });
    routes.add(QStringLiteral("/guest-faqs"), [](const GoRouterState &) {
        // Takes the same shared FaqCubit as the support page, which works because that cubit keeps
        // the guests' questions in a list of their own.
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/support/presentation/guest_faqs_screen.qml")),
                         {},
                         {GoRouterConfig::sharedHolder<FaqCubit>(QStringLiteral("FaqCubit"))}};
    });
}

} // namespace tamsel
