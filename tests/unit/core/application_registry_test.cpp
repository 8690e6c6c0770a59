// The application's own registrations: what is made at registration, and the lifetimes of
// the pieces that keep nothing of their own.
#include "core/di/injection.h"
#include "core/helpers/cache_manager_helper.h"
#include "features/app_layout/presentation/community_cubit.h"
#include "features/articles/data/repo/articles_repository.h"
#include "features/champions/data/repo/champions_local_service.h"
#include "features/help_stories/presentation/help_stories_cubit.h"
#include "features/media/data/repo/media_local_service.h"
#include "features/pictures/data/repo/pictures_local_service.h"
#include "features/pictures/data/repo/pictures_repo.h"
#include "features/pictures/domain/pictures_service.h"
#include "features/promises/data/repo/promises_local_service.h"

#include <gtest/gtest.h>

using namespace tamsel;

namespace {

// Tells a factory from a shared registration by asking twice and comparing the results. Both
// results live until the comparison is done, so a factory's second object cannot land on the
// address of the first.
template <class T> bool isFactoryRegistration()
{
    return getIt().get<T>() != getIt().get<T>();
}

} // namespace

TEST(ApplicationRegistry, TheSingletonsAreMadeAtRegistrationAndTheRestWhenAsked)
{
    // Fills the locator that getIt() hands out, which isFactoryRegistration reads as well, so it
    // has to come before any lookup.
    configureDependencies(PlatformEnvironment::Test);
    ServiceLocator &locator = getIt();
    EXPECT_TRUE(locator.isBuilt<ArticlesService>());
    EXPECT_TRUE(locator.isBuilt<CacheArticlesService>());
    EXPECT_TRUE(locator.isBuilt<ArticlesRepository>());
    EXPECT_TRUE(locator.isBuilt<PicturesService>());
    EXPECT_TRUE(locator.isBuilt<PicturesLocalService>());
    EXPECT_TRUE(locator.isBuilt<PicturesRepo>());

    // These checks must stay ahead of the isFactoryRegistration calls, because asking for a lazy
    // object builds it and isBuilt would then be true.
    EXPECT_FALSE(locator.isBuilt<ChampionsLocalService>());
    EXPECT_FALSE(locator.isBuilt<MediaLocalService>());
    EXPECT_FALSE(locator.isBuilt<PromisesLocalService>());
    // Not built at registration, yet the same object on both requests: together the two checks
    // show a lazy singleton.
    EXPECT_FALSE(isFactoryRegistration<ChampionsLocalService>());
    EXPECT_FALSE(isFactoryRegistration<MediaLocalService>());
    EXPECT_FALSE(isFactoryRegistration<PromisesLocalService>());
    EXPECT_FALSE(isFactoryRegistration<CacheManagerHelper>());

    // Two requests give two cubits, so one holder's state changes do not reach another's.
    EXPECT_TRUE(isFactoryRegistration<CommunityCubit>());
    EXPECT_TRUE(isFactoryRegistration<HelpStoriesCubit>());
    EXPECT_EQ(locator.get<CommunityCubit>()->stateName(), "CommunityInitial");
}
