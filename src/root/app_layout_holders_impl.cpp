// The main layout's holders, in the order the layout's route hands them out.
#include "core/di/injection.h"
#include "core/router/app_layout_holders.h"
#include "core/router/go_router_config.h"
#include "features/advertisements/presentation/advertisement_cubit.h"
#include "features/articles/presentation/articles_cubit.h"
#include "features/battle/presentation/battle_cubit.h"
#include "features/challenges/presentation/challenges_cubit.h"
#include "features/challenges/presentation/layout/challenges_layout_cubit.h"
#include "features/champions/presentation/tamsel_champions_cubit.h"
#include "features/app_layout/presentation/community_cubit.h"
#include "features/counter/presentation/counter_cubit.h"
#include "features/forum/presentation/forum_cubit.h"
#include "features/home/presentation/home_cubit.h"
#include "features/library/presentation/library_cubit.h"
#include "features/media/presentation/record_player/record_player_cubit.h"
#include "features/media/presentation/videos/videos_cubit.h"
#include "features/offline/presentation/offline_cubit.h"
#include "features/pictures/presentation/pictures_cubit.h"
#include "features/profile/presentation/profile_cubit.h"
#include "features/promises/presentation/promises_cubit.h"
#include "features/support/presentation/faq_cubit.h"

namespace tamsel {

namespace {

// Keeps no state: holders() builds the list anew at each call, and the advertisement cubit is
// fetched only when its entry's function runs, not while the list is built.
class AppLayoutHoldersImpl final : public AppLayoutHolders {
public:
    QList<PageHolder> holders() const override
    {
        using C = GoRouterConfig;
        // The names are plain strings, so the compiler does not check them against the code that
        // looks a holder up by name: a renamed one has to be changed on both sides.
        return {
            C::sharedHolder<ProfileCubit>(QStringLiteral("profileCubit")),
            C::sharedHolder<CounterCubit>(QStringLiteral("counterCubit")),
            C::newHolder<ChallengesCubit>(QStringLiteral("challengesCubit")),
            // The layout's own advertisement holder, which the home page's prompt then reaches.
            PageHolder{QStringLiteral("advertisementCubit"), [] {
                // Fetched once and kept in a local, so that the cubit attached below and the one
                // returned are the same object, whatever way the registry makes it. A second get()
                // in the return line would rest on how the type is registered.
                const auto cubit = getIt().get<AdvertisementCubit>();
                // Attached before the cubit is returned, so whoever receives this holder can count
                // on the home page's prompt reaching it already.
                getIt().get<LayoutAdvertisements>()->attach(cubit);
                // The cast gives the function the common base type as its result; the pointer
                // returned shares ownership with the one attached above.
                return std::static_pointer_cast<Cubit>(cubit);
            }, true},
            C::newHolder<HomeCubit>(QStringLiteral("homeCubit")),
            C::newHolder<CommunityCubit>(QStringLiteral("communityCubit")),
            C::newHolder<ChallengesLayoutCubit>(QStringLiteral("challengesLayoutCubit")),
            C::sharedHolder<ForumCubit>(QStringLiteral("forumCubit")),
            C::sharedHolder<PromisesCubit>(QStringLiteral("promisesCubit")),
            C::sharedHolder<ArticlesCubit>(QStringLiteral("articlesCubit")),
            C::newHolder<OfflineCubit>(QStringLiteral("offlineCubit")),
            C::sharedHolder<PicturesCubit>(QStringLiteral("picturesCubit")),
            C::sharedHolder<VideosCubit>(QStringLiteral("videosCubit")),
            C::sharedHolder<LibraryCubit>(QStringLiteral("libraryCubit")),
            C::sharedHolder<FaqCubit>(QStringLiteral("faqCubit")),
            C::sharedHolder<TamselChampionsCubit>(QStringLiteral("tamselChampionsCubit")),
            C::sharedHolder<RecordPlayerCubit>(QStringLiteral("recordPlayerCubit")),
            C::sharedHolder<BattleCubit>(QStringLiteral("battleCubit")),
        };
    }
};

} // namespace

// Registering needs none of the feature cubits: they are asked for later, when a holder's function
// runs.
TAMSEL_DI_MODULE(di_order::Features + 1, app_layout_holders)
{
    // Each run of this function makes a new object, which costs little and changes nothing for the
    // callers, as the class has no fields.
    getIt.registerFactory<AppLayoutHolders>([] { return std::make_shared<AppLayoutHoldersImpl>(); });
}

} // namespace tamsel
