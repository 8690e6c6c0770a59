/*
 * Checks CurrentUser, the view of the signed-in account that answers rights, role and counter
 * questions, and the AccountStore that changes along with it. Profiles enter through stubbed loads
 * and edits, and the tests count CurrentUser's signals or list the store's groups after each step.
 * Spies are placed before the steps they measure, and network steps are settled before their
 * results are read.
 */
#include "core/controllers/challenge_cups_counter.h"
#include "core/di/service_locator.h"
#include "features/profile/presentation/profile_cubit.h"
#include "profile_test_support.h"
#include "shared/account/account_store.h"
#include "shared/account/current_user.h"
#include "support/run_task.h"

#include <QSignalSpy>
#include <QStringList>

using namespace tamsel;
using test::profileFixture;

namespace {

// Rights blocks that differ from right to right: granted, refused and left out.
QJsonObject withRights(QJsonObject profile)
{
    // Clears the fixture's own blocks first, so a row expected to be refused cannot pass or fail
    // because of rights the fixture happened to carry. The dotted names are flat keys of the
    // object, not paths into nested ones. The profile is taken by value, so the caller's copy
    // keeps its rights.
    for (const char *area : {"announcement", "ads", "user", "tribes", "tribe", "community", "report", "community.post",
                             "community.story", "community_story", "community.comment"})
        profile.remove(QLatin1String(area));
    profile["community.post"] = QJsonObject{{"edit", true}, {"delete", false}};
    profile["report"] = QJsonObject{{"view", true}, {"partial-ban", true}};
    // Only "tribe" is given, while "tribes" stays removed, so a right granted under "tribes" can
    // come only from this block. The story block below does the same for "community.story".
    profile["tribe"] = QJsonObject{{"view-hidden", true}};
    profile["community_story"] = QJsonObject{{"approve", true}};
    profile["verification_requests"] = QJsonObject{{"manage", true}};
    return profile;
}

// The groups the store signalled since the last look, in the order of its signals.
class GroupSpy {
public:
    explicit GroupSpy(AccountStore &store)
    {
        listen(store, &AccountStore::identityChanged, "identity");
        listen(store, &AccountStore::standingChanged, "standing");
        listen(store, &AccountStore::tribeChanged, "tribe");
        listen(store, &AccountStore::settingsChanged, "settings");
        listen(store, &AccountStore::countersChanged, "counters");
        listen(store, &AccountStore::profileChanged, "profile");
    }
    // Empties the list as it returns it, so consecutive looks never overlap.
    QStringList take() { return std::exchange(m_moved, {}); }

private:
    void listen(AccountStore &store, void (AccountStore::*signal)(), const char *name)
    {
        // Runs within the emit when the store signals on its own thread, which keeps the names in
        // signal order and ready as soon as the changing call returns.
        QObject::connect(&store, signal, &store, [this, name] { m_moved << QLatin1String(name); });
    }
    QStringList m_moved;
};

class CurrentUserTest : public test::ProfileHolderTest {
protected:
    // The base fixture is set up first, before the locator is asked for the cubit and the user.
    void SetUp() override
    {
        ProfileHolderTest::SetUp();
        cubit = getIt().get<ProfileCubit>();
        user = getIt().get<CurrentUser>();
        member = profileFixture("profile/member.json");
    }

    AccountStore &account() { return *getIt().get<AccountStore>(); }

    // The edit page sends a new first name; the server answers with `profile` so renamed.
    void rename(QJsonObject profile, const QString &firstName)
    {
        // Changes only the by-value copy, so a test can go on using its original object with the
        // old name. The answer nests the profile under "user" inside "data".
        profile["first_name"] = firstName;
        network().on("POST", "/api/settings/account")
            .reply(200, QJsonObject{{"success", true}, {"data", QJsonObject{{"user", profile}}}});
        const auto form = getIt().get<ProfileCubit>();
        form->setFirstName(firstName);
        test::runTask(form->updateFirstName());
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
    // Each row is asked twice: without a profile, where all must be refused, and after the load,
    // where the last column holds. For example, "community.post" has edit true and delete false
    // and no "ban" key, so only edit is allowed; a missing key counts as a refusal.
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

    loadProfile(withRights(member));

    // Stops here if no profile arrived, as every granted row below would then fail for the same
    // reason.
    ASSERT_TRUE(user->signedIn());
    for (const Row &row : rows)
        EXPECT_EQ(user->can(row.area, row.right), row.allowed) << row.area << " " << row.right;
}

TEST_F(CurrentUserTest, SignalsOnlyWhatMovedFromLoadToUpdateToLogout)
{
    // Both spies listen before the first load, so the counts below are running totals over the
    // whole test.
    QSignalSpy profileMoves(user.get(), &CurrentUser::profileChanged);
    QSignalSpy counterMoves(user.get(), &CurrentUser::countersChanged);

    loadProfile(member);
    // One load moves all six groups of the store, yet CurrentUser must announce the profile once
    // and the counters once, so views do not redo their work per group.
    EXPECT_EQ(profileMoves.count(), 1);
    EXPECT_EQ(counterMoves.count(), 1);
    EXPECT_EQ(user->userName(), "ahmad_salem");
    EXPECT_EQ(user->id(), "1");
    EXPECT_FALSE(user->isAdmin());
    EXPECT_EQ(user->unreadNotifications(), 3);
    EXPECT_EQ(user->pendingReports(), 1);

    // The same answer again: the views have nothing to redo.
    loadProfile(member);
    EXPECT_EQ(profileMoves.count(), 1);
    EXPECT_EQ(counterMoves.count(), 1);

    // Changes the unread count from 3 to 0 without a stubbed reply or a settle(), so the new value
    // and its signal must be there when the call returns.
    cubit->resetNotificationCount();
    EXPECT_EQ(profileMoves.count(), 1);
    EXPECT_EQ(counterMoves.count(), 2);
    EXPECT_EQ(user->unreadNotifications(), 0);

    rename(member, "Omar");
    EXPECT_EQ(profileMoves.count(), 2);
    // Guards the dereference below.
    ASSERT_TRUE(user->profile());
    EXPECT_EQ(user->profile()->firstName, "Omar");

    network().on("POST", "/api/logout").reply(200, QJsonObject{{"success", true}});
    test::runTask(cubit->logout());
    settle();
    EXPECT_EQ(profileMoves.count(), 3);
    EXPECT_FALSE(user->signedIn());
    EXPECT_TRUE(user->userName().isEmpty());
    EXPECT_FALSE(user->can("community.post", "edit"));
    // The total was 2 after the reset and may grow by just one through the edit and the logout.
    // Pending reports falling from 1 to 0 account for it.
    EXPECT_EQ(counterMoves.count(), 3);
    EXPECT_EQ(user->pendingReports(), 0);
}

TEST_F(CurrentUserTest, AWonChallengeRaisesTheCupsAtOnce)
{
    loadProfile(member);
    // Placed after the load, so the count starts at zero and the single signal expected below
    // belongs to addCups().
    QSignalSpy counterMoves(user.get(), &CurrentUser::countersChanged);
    ASSERT_EQ(user->challengeCups(), 7);

    // The cups go from 7 to 7 + 5 = 12 with no new load, though the counter is a separate object
    // from the user that reports them.
    getIt().get<ChallengeCupsCounter>()->addCups(5);

    EXPECT_EQ(counterMoves.count(), 1);
    EXPECT_EQ(user->challengeCups(), 12);
}

TEST_F(CurrentUserTest, AnAdministratorsProfileMakesTheUserAnAdministrator)
{
    QSignalSpy profileMoves(user.get(), &CurrentUser::profileChanged);

    // Role flags and pending counts must all be in place after this one load, with a single
    // profile signal.
    loadProfile(profileFixture("profile/admin_other_spelling.json"));

    EXPECT_EQ(profileMoves.count(), 1);
    EXPECT_TRUE(user->isAdmin());
    EXPECT_TRUE(user->isSuperAdmin());
    EXPECT_TRUE(user->canViewAnyTribe());
    EXPECT_EQ(user->pendingPosts(), 3);
    EXPECT_EQ(user->pendingReports(), 4);
}

TEST_F(CurrentUserTest, ALoadAnEditAndTheSessionsEndReachTheStoreAndSignalOnlyTheirGroups)
{
    // From here on the store itself is watched: its six groups are finer than CurrentUser's two
    // signals and show which part of the account a step touched.
    GroupSpy groups(account());

    loadProfile(member);
    EXPECT_EQ(groups.take(), (QStringList{"identity", "standing", "tribe", "settings", "counters", "profile"}));
    EXPECT_EQ(account().userId(), "1");
    EXPECT_EQ(account().counters().unread, 3);

    // A later load that moved only the counters.
    QJsonObject fewerUnread = member;
    // Unread goes from 3 to 1 and the rest is equal, so five of the six groups must stay silent.
    fewerUnread["unread_notifications"] = 1;
    loadProfile(fewerUnread);
    EXPECT_EQ(groups.take(), (QStringList{"counters"}));
    EXPECT_EQ(account().counters().unread, 1);

    // An edit of the first name: who the user is, nothing else.
    rename(fewerUnread, "Omar");
    EXPECT_EQ(groups.take(), (QStringList{"identity", "profile"}));
    EXPECT_EQ(account().profile()->firstName, "Omar");

    // The follow-up's point, mirrored into the profile.
    cubit->increaseTrackingPoints();
    EXPECT_EQ(groups.take(), (QStringList{"counters"}));
    EXPECT_EQ(account().dailyTrackerPoints(), 12);

    network().on("POST", "/api/logout").reply(200, QJsonObject{{"success", true}});
    test::runTask(cubit->logout());
    settle();
    // Logging out resets every group, and the text getters then return empty strings.
    EXPECT_EQ(groups.take(), (QStringList{"identity", "standing", "tribe", "settings", "counters", "profile"}));
    EXPECT_FALSE(account().signedIn());
    EXPECT_EQ(account().userId(), "");
    EXPECT_EQ(account().gender(), "");
}

TEST_F(CurrentUserTest, AFailedLoadLeavesTheStoreAsItWas)
{
    loadProfile(member);
    // Starts listening after the good load, so even one signal caused by the failed load would
    // show.
    GroupSpy groups(account());

    network().on("GET", "/api/v2/user").reply(500, QJsonObject{{"success", false}, {"message", "down"}});
    test::runTask(cubit->getProfile(false));
    settle();

    EXPECT_TRUE(groups.take().isEmpty());
    EXPECT_EQ(account().userId(), "1");
}

TEST_F(CurrentUserTest, TheKeptGenderHoldsUntilTheFirstLoad)
{
    GroupSpy groups(account());
    // A gender can be set before any profile exists; the later load replaces "F" with the
    // profile's "M".
    account().restoreGender(QStringLiteral("F"));
    EXPECT_EQ(groups.take(), (QStringList{"identity", "profile"}));
    EXPECT_EQ(account().gender(), "F");
    EXPECT_EQ(getIt().get<CurrentUser>()->gender(), "F");

    loadProfile(member); // the profile says "M"
    EXPECT_EQ(account().gender(), "M");
}

} // namespace
