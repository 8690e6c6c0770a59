// Registrations and the route of the intake questionnaire.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/di/view_wiring.h"
#include "core/network/dio_factory.h"
#include "core/router/go_router_config.h"
#include "core/router/page_arguments.h"
#include "features/forum/presentation/forum_user_cubit.h"
#include "features/users_questions/data/repo/users_questions_repo.h"
#include "features/users_questions/domain/users_questions_service.h"
#include "features/users_questions/presentation/users_questions_cubit.h"
#include "features/users_questions/presentation/users_questions_page_state.h"
#include "core/utilities/toast_service.h"
#include "shared/account/profile_reloader.h"
#include "shared/account/current_user.h"

namespace tamsel {

// The builders look up what they need when they run, not while being registered, so the order of
// the entries here does not matter. They hold getIt by reference, so the container has to outlive
// them.
TAMSEL_DI_MODULE(di_order::Features, users_questions)
{
    getIt.registerLazySingleton<UsersQuestionsService>([&getIt] {
        return UsersQuestionsService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerLazySingleton<UsersQuestionsRepo>([&getIt] {
        return std::make_shared<UsersQuestionsRepo>(getIt.get<UsersQuestionsService>());
    });
    // Each run of this builder makes a new cubit, so answers are not carried over from an earlier
    // one, while the repository and the current user come from the container.
    getIt.registerFactory<UsersQuestionsCubit>([&getIt] {
        return std::make_shared<UsersQuestionsCubit>(getIt.get<UsersQuestionsRepo>(), getIt.get<CurrentUser>());
    });
    // The questionnaire page, which its view makes: the toast queue and the profile to reload
    // once the answers are saved.
    ViewWiring::add<UsersQuestionsPageState>([&getIt](UsersQuestionsPageState &page) {
        page.setToastService(getIt.get<ToastService>());
        // The reloader is optional: without a registration the page gets a null pointer, and its
        // onState skips the profile reload but still closes the page and shows the message.
        page.setProfileReloader(getIt.isRegistered<ProfileReloader>() ? getIt.get<ProfileReloader>() : nullptr);
    });
}

TAMSEL_ROUTES(users_questions)
{
    // The shared ProfileCubit of the profile feature is reached through ProfileReloader.
    routes.add(QStringLiteral("/users-questions"), [](const GoRouterState &) {
        // The middle member is empty because this page takes no arguments. The cubit's holder
        // comes last.
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/users_questions/presentation/users_questions_page.qml")),
                         {},
                         {GoRouterConfig::newHolder<UsersQuestionsCubit>(QStringLiteral("usersQuestionsCubit"))}};
    });
}

TAMSEL_ROUTES(user_answers)
{
    routes.add(QStringLiteral("/user-answers"), [](const GoRouterState &state) {
        // Read before the page is built, since the view needs to know whose answers to show; it is
        // handed on as the userId property.
        const QString userId = requiredArgument<QString>(state);
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/users_questions/presentation/user_answers_page.qml")),
                         {{QStringLiteral("userId"), userId}},
                         {GoRouterConfig::newHolder<ForumUserCubit>(QStringLiteral("ForumUserCubit"))}};
    });
}

} // namespace tamsel
