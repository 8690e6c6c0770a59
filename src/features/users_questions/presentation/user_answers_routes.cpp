// "/user-answers": a member's questionnaire answers, opened from the member's forum page.
#include "core/router/go_router_config.h"
#include "core/router/page_arguments.h"
#include "features/forum/presentation/forum_user_cubit.h"

namespace tamsel {

TAMSEL_ROUTES(user_answers)
{
    routes.add(QStringLiteral("/user-answers"), [](const GoRouterState &state) {
        // The id has to come with the navigation as a string; the page receives it as userId,
        // beside a new ForumUserCubit through which that member is loaded.
        const QString userId = requiredArgument<QString>(state);
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/users_questions/presentation/user_answers_page.qml")),
                         {{QStringLiteral("userId"), userId}},
                         {GoRouterConfig::newHolder<ForumUserCubit>(QStringLiteral("ForumUserCubit"))}};
    });
}

} // namespace tamsel
