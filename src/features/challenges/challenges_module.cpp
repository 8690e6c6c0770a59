// Registrations and routes of the daily challenges: the challenges page, its champions, the
// trophy of a won challenge and the absence notice.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/di/view_wiring.h"
#include "core/models/challenge_trophy_model.h"
#include "core/network/dio_factory.h"
#include "core/router/go_router_config.h"
#include "core/platform/url_launcher/outside_links.h"
#include "core/router/page_arguments.h"
#include "core/utilities/toast_service.h"
#include "features/challenges/data/repo/challenges_repo.h"
#include "features/challenges/domain/challenges_service.h"
#include "features/challenges/presentation/champions/champions_cubit.h"
#include "features/challenges/presentation/challenges_cubit.h"
#include "features/challenges/presentation/layout/challenges_layout_cubit.h"
#include "features/challenges/presentation/challenges_page_state.h"
#include "features/challenges/presentation/rules/challenges_rules_cubit.h"
#include "shared/account/account_store.h"
#include "shared/account/current_user.h"

namespace tamsel {

// The challenges' objects form a chain: the service goes into the repo, and the repo goes into the
// cubits. Every closure registered here holds getIt by reference, so the container has to outlive
// them all. Dependencies are looked up when a closure runs, not when it is registered, so the
// order of the registrations in this block carries no meaning.
TAMSEL_DI_MODULE(di_order::Features, challenges)
{
    getIt.registerFactory<ChallengesService>([&getIt] {
        // The HTTP client and the base address are both read at the moment a service is built, so
        // a service that already exists keeps the address it was given.
        return ChallengesService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerFactory<ChallengesRepo>(
        [&getIt] { return std::make_shared<ChallengesRepo>(getIt.get<ChallengesService>()); });
    getIt.registerFactory<ChallengesCubit>([&getIt] {
        // Besides the repo this cubit takes the account store and the toasts, so both must be
        // resolvable by the time a challenges page opens.
        return std::make_shared<ChallengesCubit>(getIt.get<ChallengesRepo>(), getIt.get<AccountStore>(),
                                                 getIt.get<ToastService>());
    });
    getIt.registerFactory<ChallengesLayoutCubit>([] { return std::make_shared<ChallengesLayoutCubit>(); });
    getIt.registerFactory<ChampionsCubit>(
        [&getIt] { return std::make_shared<ChampionsCubit>(getIt.get<ChallengesRepo>()); });
    // The rules are fetched once for the whole process.
    getIt.registerLazySingleton<ChallengesRulesCubit>(
        [&getIt] { return std::make_shared<ChallengesRulesCubit>(getIt.get<ChallengesRepo>()); });
    // The page in the layout's tab, which no route hands a holder, makes one of its own.
    ViewWiring::add<ChallengesPageState>([&getIt](ChallengesPageState &page) {
        page.setToastService(getIt.get<ToastService>());
        page.setCurrentUser(getIt.get<CurrentUser>());
        // Hands over a maker instead of a finished cubit: nothing is resolved until the page calls
        // it, and the page that gets its holder from a route need not call it.
        page.setHolderMaker([&getIt] { return getIt.get<ChallengesCubit>(); });
        page.setOutsideLinks(getIt.get<OutsideLinks>());
    });
}

// Each entry gives a view, the properties set on it and the holders it works with. The property
// and holder names are plain strings that the QML side has to match, so a rename here must be made
// there too.
TAMSEL_ROUTES(challenges)
{
    routes.add(QStringLiteral("/challenges"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/challenges/presentation/challenges_page.qml")),
                         {},
                         {GoRouterConfig::newHolder<ChallengesCubit>(QStringLiteral("challengesCubit"))}};
    });
    // Asks for the shared holder, in step with the lazy singleton registered above; the other
    // cubit routes ask for a new holder.
    routes.add(QStringLiteral("/challenges-rules"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/challenges/presentation/rules/challenges_rules_screen.qml")),
                         {},
                         {GoRouterConfig::sharedHolder<ChallengesRulesCubit>(QStringLiteral("challengesRulesCubit"))}};
    });
    routes.add(QStringLiteral("/challenges-champions"), [](const GoRouterState &state) {
        // The argument may be left out: the page then opens with a default ChampionsArgs.
        const auto args = optionalArgument<ChampionsArgs>(state).value_or(ChampionsArgs{});
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/challenges/presentation/champions/champions_screen.qml")),
                         {{QStringLiteral("args"), QVariant::fromValue(args)}},
                         {GoRouterConfig::newHolder<ChampionsCubit>(QStringLiteral("challengeChampionsCubit"))}};
    });
    routes.add(QStringLiteral("/challenges-trophy"), [](const GoRouterState &state) {
        // The trophy has no fallback, unlike the champions' arguments, so whoever opens this route
        // must pass a ChallengeTrophyModel. Its fields are handed over one by one, and no cubit is
        // involved.
        const auto trophy = requiredArgument<ChallengeTrophyModel>(state);
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/challenges/presentation/challenges_trophy_page.qml")),
                         {{QStringLiteral("trophyTitle"), trophy.title},
                          {QStringLiteral("body"), trophy.body},
                          {QStringLiteral("cups"), trophy.cups}},
                         {}};
    });
    routes.add(QStringLiteral("/challenge-absence"), [](const GoRouterState &state) {
        // The profile's absence message under its wire keys.
        const QVariantMap absence = optionalArgument<QVariantMap>(state).value_or(QVariantMap{});
        // A key missing from a QVariantMap reads as an invalid QVariant, which is null, so cups
        // becomes an empty text, while a number such as 5 becomes "5". Opened with no argument at
        // all, the page gets three empty texts.
        const QVariant cups = absence.value(QStringLiteral("cups"));
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/challenges/presentation/challenges_absence_page.qml")),
                         {{QStringLiteral("absenceTitle"), absence.value(QStringLiteral("title")).toString()},
                          {QStringLiteral("message"), absence.value(QStringLiteral("message")).toString()},
                          {QStringLiteral("cups"), cups.isNull() ? QString() : cups.toString()}},
                         {}};
    });
}

} // namespace tamsel
