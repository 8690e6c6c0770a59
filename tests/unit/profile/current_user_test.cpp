#include "core/controllers/challenge_cups_counter.h"
#include "core/di/service_locator.h"
#include "features/profile/presentation/profile_cubit.h"
#include "features/profile/presentation/profile_edit_cubit.h"
#include "profile_test_support.h"
#include "shared/account/current_user.h"
#include "support/run_task.h"

#include <QSignalSpy>

using namespace tamsel;
using test::profileFixture;

namespace {

const QString kProfilePath = QStringLiteral("/api/v2/user");

// Rights blocks that differ from right to right: granted, refused and left out.
QJsonObject withRights(QJsonObject profile)
{
    for (const char *area : {"announcement", "ads", "user", "tribes", "tribe", "community", "report", "community.post",
                             "community.story", "community_story", "community.comment"})
        profile.remove(QLatin1String(area));
    profile["community.post"] = QJsonObject{{"edit", true}, {"delete", false}};
    profile["report"] = QJsonObject{{"view", true}, {"partial-ban", true}};
    profile["tribe"] = QJsonObject{{"view-hidden", true}};
    profile["community_story"] = QJsonObject{{"approve", true}};
    profile["verification_requests"] = QJsonObject{{"manage", true}};
    return profile;
}

class CurrentUserTest : public test::ProfileHolderTest {
protected:
    void SetUp() override
    {
        ProfileHolderTest::SetUp();
        cubit = getIt().get<ProfileCubit>();
        user = getIt().get<CurrentUser>();
        member = profileFixture("profile/member.json");
    }

    void load(const QJsonObject &profile)
    {
        network().on("GET", kProfilePath).reply(200, QJsonObject{{"success", true}, {"data", profile}});
        test::runTask(cubit->getProfile(false));
        settle();
    }

    std::shared_ptr<CurrentUser> user;
    QJsonObject member;
};

TEST_F(CurrentUserTest, RightsFollowEachAreasBlock)
{
    struct Row {
        const char *area;
        const char *right;
        bool allowed;
    };
    const Row rows[] = {
        {"community.post", "edit", true},
        {"community.post", "delete", false},  // refused
        {"community.post", "ban", false},     // left out
        {"community.post", "Edit", false},    // keys are exact
        {"report", "view", true},
        {"report", "partial-ban", true},
        {"ads", "view", false},               // no block
        {"tribes", "view-hidden", true},
        {"tribe", "view-hidden", true},       // the server's other spelling
        {"community.story", "approve", true},
        {"community_story", "approve", true},
        {"verification_requests", "manage", true},
        {"verification_requests", "view", false},
        {"forum", "pin", false},              // no such area
        {"", "", false},
    };

    for (const Row &row : rows)
        EXPECT_FALSE(user->can(row.area, row.right)) << "without a profile: " << row.area << " " << row.right;

    load(withRights(member));

    ASSERT_TRUE(user->signedIn());
    for (const Row &row : rows)
        EXPECT_EQ(user->can(row.area, row.right), row.allowed) << row.area << " " << row.right;
}

TEST_F(CurrentUserTest, SignalsOnlyWhatMovedFromLoadToUpdateToLogout)
{
    QSignalSpy profileMoves(user.get(), &CurrentUser::profileChanged);
    QSignalSpy counterMoves(user.get(), &CurrentUser::countersChanged);

    load(member);
    EXPECT_EQ(profileMoves.count(), 1);
    EXPECT_EQ(counterMoves.count(), 1);
    EXPECT_EQ(user->userName(), "ahmad_salem");
    EXPECT_EQ(user->id(), "1");
    EXPECT_FALSE(user->isAdmin());
    EXPECT_EQ(user->unreadNotifications(), 3);
    EXPECT_EQ(user->pendingReports(), 1);

    // The same answer again: the views have nothing to redo.
    load(member);
    EXPECT_EQ(profileMoves.count(), 1);
    EXPECT_EQ(counterMoves.count(), 1);

    cubit->resetNotificationCount();
    EXPECT_EQ(profileMoves.count(), 1);
    EXPECT_EQ(counterMoves.count(), 2);
    EXPECT_EQ(user->unreadNotifications(), 0);

    QJsonObject renamed = member;
    renamed["first_name"] = QStringLiteral("Omar");
    network().on("POST", "/api/settings/account")
        .reply(200, QJsonObject{{"success", true}, {"data", QJsonObject{{"user", renamed}}}});
    const auto form = getIt().get<ProfileEditCubit>();
    form->setFirstName("Omar");
    test::runTask(form->updateFirstName());
    settle();
    EXPECT_EQ(profileMoves.count(), 2);
    ASSERT_TRUE(user->profile());
    EXPECT_EQ(user->profile()->firstName, "Omar");

    network().on("POST", "/api/logout").reply(200, QJsonObject{{"success", true}});
    test::runTask(cubit->logout());
    settle();
    EXPECT_EQ(profileMoves.count(), 3);
    EXPECT_FALSE(user->signedIn());
    EXPECT_TRUE(user->userName().isEmpty());
    EXPECT_FALSE(user->can("community.post", "edit"));
    EXPECT_EQ(counterMoves.count(), 3);
    EXPECT_EQ(user->pendingReports(), 0);
}

TEST_F(CurrentUserTest, AWonChallengeRaisesTheCupsAtOnce)
{
    load(member);
    QSignalSpy counterMoves(user.get(), &CurrentUser::countersChanged);
    ASSERT_EQ(user->challengeCups(), 7);

    getIt().get<ChallengeCupsCounter>()->addCups(5);

    EXPECT_EQ(counterMoves.count(), 1);
    EXPECT_EQ(user->challengeCups(), 12);
}

TEST_F(CurrentUserTest, AnAdministratorsProfileMakesTheUserAnAdministrator)
{
    QSignalSpy profileMoves(user.get(), &CurrentUser::profileChanged);

    load(profileFixture("profile/admin_other_spelling.json"));

    EXPECT_EQ(profileMoves.count(), 1);
    EXPECT_TRUE(user->isAdmin());
    EXPECT_TRUE(user->isSuperAdmin());
    EXPECT_TRUE(user->canViewAnyTribe());
    EXPECT_EQ(user->pendingPosts(), 3);
    EXPECT_EQ(user->pendingReports(), 4);
}

} // namespace
