// How the static pages, the manual, the offline area and the outside-the-flow pages are
// registered and routed.
#include "core/di/injection.h"
#include "core/router/go_router_config.h"
#include "features/manual/data/repo/app_manual_repo.h"
#include "features/manual/domain/app_manual_service.h"
#include "features/manual/presentation/app_manual_cubit.h"
#include "features/offline/data/repo/offline_local_service.h"
#include "features/offline/data/repo/offline_repo.h"
#include "features/offline/domain/offline_service.h"
#include "features/offline/presentation/offline_cubit.h"
#include "features/static/data/models/static_page_args.h"
#include "features/static/data/repo/static_repository.h"
#include "features/static/domain/static_service.h"
#include "features/static/presentation/static_pages_cubit.h"

#include <gtest/gtest.h>

#include <optional>

using namespace tamsel;
using namespace tamsel::offline;
using namespace tamsel::static_pages;

namespace {

// Resolves T twice and compares the pointers: different objects mean each get builds a new one,
// equal pointers mean one shared object. Both results live until the comparison ends, so the
// second object cannot reuse the address of a freed first one and pass for it.
template <class T> bool isFactory()
{
    return getIt().get<T>() != getIt().get<T>();
}

// Searches the route table for an exact path and returns a copy of the first match, or nullopt
// when the path is not registered.
std::optional<GoRoute> route(const QString &path)
{
    for (const GoRoute &r : GoRouterConfig::routes())
        if (r.path == path)
            return r;
    return std::nullopt;
}

} // namespace

TEST(StaticRegistrations, Lifetimes)
{
    // The registry has to be configured before the first get below.
    configureDependencies(PlatformEnvironment::Test);
    EXPECT_TRUE(isFactory<StaticService>());
    EXPECT_TRUE(isFactory<StaticRepository>());
    EXPECT_TRUE(isFactory<StaticPagesCubit>());
    EXPECT_TRUE(isFactory<AppManualCubit>());
    EXPECT_TRUE(isFactory<OfflineCubit>());
    // From here the expectation turns round: both gets must return the same object, so whatever
    // these classes hold is shared by their users.
    EXPECT_FALSE(isFactory<AppManualService>());
    EXPECT_FALSE(isFactory<AppManualRepo>());
    EXPECT_FALSE(isFactory<OfflineService>());
    EXPECT_FALSE(isFactory<OfflineLocalService>());
    EXPECT_FALSE(isFactory<OfflineRepo>());
    EXPECT_EQ(getIt().get<OfflineCubit>()->stateName(), "OfflineInitial");
}

TEST(StaticRoutes, TransitionsHoldersAndArguments)
{
    configureDependencies(PlatformEnvironment::Test);
    struct Row { QString path; TransitionKind transition; };
    const Row rows[] = {
        {"/static-page", TransitionKind::Default},      {"/terms-privacy", TransitionKind::Default},
        {"/appInstructions", TransitionKind::Slide},    {"/singleAppInstruction", TransitionKind::Slide},
        {"/noConnection", TransitionKind::Slide},       {"/server-crash-screen", TransitionKind::Default},
    };
    for (const Row &row : rows) {
        const auto found = route(row.path);
        // ASSERT rather than EXPECT, because the next line dereferences the optional.
        ASSERT_TRUE(found) << row.path.toStdString();
        EXPECT_EQ(found->transition, row.transition) << row.path.toStdString();
    }

    GoRouter router(GoRouterConfig::routes());
    // The pushed page lands on top of this one, which leaves the pop below a page to return to.
    router.go("/terms-privacy");
    router.push("/static-page", QVariantMap{{"isPrivacy", true}});
    ASSERT_EQ(router.currentPath(), "/static-page");
    EXPECT_TRUE(router.top()->properties().value("args").value<StaticPageArgs>().isPrivacy);
    // The test keeps its own reference, so the holder outlives the page and can still be asked
    // after the pop. It also means that isClosed() can only turn true through an explicit close,
    // not through the last reference going away. The cast gives null for a holder of another type.
    auto cubit = std::dynamic_pointer_cast<StaticPagesCubit>(router.top()->holderPtr("StaticPagesCubit"));
    ASSERT_TRUE(cubit);
    EXPECT_EQ(cubit->stateName(), "StaticPagesInitial");
    ASSERT_TRUE(router.pop());
    EXPECT_TRUE(cubit->isClosed()) << "the page's own holder closes with it";

    router.push("/appInstructions");
    EXPECT_TRUE(std::dynamic_pointer_cast<AppManualCubit>(router.top()->holderPtr("AppManualCubit")));

    const InstructionModel instruction{7, "Title", "<p>x</p>", "http://x.test/i.svg"};
    // The whole model travels inside the QVariant and is compared by value on the next line.
    router.push("/singleAppInstruction", QVariant::fromValue(instruction));
    EXPECT_EQ(router.top()->properties().value("instruction").value<InstructionModel>(), instruction);

    // Both arguments are required: without one the router shows its error page.
    router.push("/singleAppInstruction");
    EXPECT_EQ(router.top()->view(), GoRouter::errorPageView());
    router.push("/static-page");
    EXPECT_EQ(router.top()->view(), GoRouter::errorPageView());
}

