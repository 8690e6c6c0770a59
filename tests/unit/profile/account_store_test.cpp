/*
 * Drives profile loads, a first-name edit, a tracking point and a logout through the cubits
 * against stubbed replies, then checks what reached the shared AccountStore and which change
 * groups it signalled. A spy gathers group names between looks, so each step is judged by its own
 * signals. Each reply is registered before the task that needs it runs, and settle() comes before
 * the results are read.
 */
#include "features/profile/presentation/profile_cubit.h"
#include "features/profile/presentation/profile_edit_cubit.h"
#include "profile_test_support.h"
#include "shared/account/account_store.h"
#include "shared/account/current_user.h"
#include "support/run_task.h"

#include <QStringList>

using namespace tamsel;
using test::profileFixture;

namespace {

const QString kProfilePath = QStringLiteral("/api/v2/user");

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
    // Hands over the list and leaves an empty one for the next step. A group signalled twice would
    // be listed twice and fail the exact comparison.
    QStringList take() { return std::exchange(m_moved, {}); }

private:
    void listen(AccountStore &store, void (AccountStore::*signal)(), const char *name)
    {
        // With the store as context, an emit on its own thread runs the lambda at once, so the
        // name is listed before the changing call returns. Only the pointer is captured, so pass
        // string literals.
        QObject::connect(&store, signal, &store, [this, name] { m_moved << QLatin1String(name); });
    }
    QStringList m_moved;
};

class AccountStoreTest : public test::ProfileHolderTest {
protected:
    void SetUp() override
    {
        ProfileHolderTest::SetUp();
        cubit = getIt().get<ProfileCubit>();
        account = getIt().get<AccountStore>();
        member = profileFixture("profile/member.json");
    }

    void load(const QJsonObject &profile)
    {
        network().on("GET", kProfilePath).reply(200, QJsonObject{{"success", true}, {"data", profile}});
        test::runTask(cubit->getProfile(false));
        settle();
    }

    std::shared_ptr<AccountStore> account;
    QJsonObject member;
};

TEST_F(AccountStoreTest, ALoadAnEditAndTheSessionsEndReachTheStoreAndSignalOnlyTheirGroups)
{
    GroupSpy groups(*account);

    load(member);
    EXPECT_EQ(groups.take(), (QStringList{"identity", "standing", "tribe", "settings", "counters", "profile"}));
    EXPECT_EQ(account->userId(), "1");
    EXPECT_EQ(account->counters().unread, 3);

    // A later load that moved only the counters.
    QJsonObject fewerUnread = member;
    // The copy leaves member at 3, so this load differs from the last in the unread count alone.
    // The profile group must stay silent although the profile's JSON changed.
    fewerUnread["unread_notifications"] = 1;
    load(fewerUnread);
    EXPECT_EQ(groups.take(), (QStringList{"counters"}));
    EXPECT_EQ(account->counters().unread, 1);

    // An edit of the first name: who the user is, nothing else.
    QJsonObject renamed = fewerUnread;
    // Starts from fewerUnread rather than member, so the answer differs from the last load in the
    // first name alone.
    renamed["first_name"] = QStringLiteral("Omar");
    network().on("POST", "/api/settings/account")
        .reply(200, QJsonObject{{"success", true}, {"data", QJsonObject{{"user", renamed}}}});
    const auto form = getIt().get<ProfileEditCubit>();
    // The draft has to be set first, since updateFirstName() takes no argument.
    form->setFirstName("Omar");
    test::runTask(form->updateFirstName());
    settle();
    EXPECT_EQ(groups.take(), (QStringList{"identity", "profile"}));
    EXPECT_EQ(account->profile()->firstName, "Omar");

    // The follow-up's point, mirrored into the profile.
    cubit->increaseTrackingPoints();
    EXPECT_EQ(groups.take(), (QStringList{"counters"}));
    EXPECT_EQ(account->dailyTrackerPoints(), 12);

    network().on("POST", "/api/logout").reply(200, QJsonObject{{"success", true}});
    test::runTask(cubit->logout());
    settle();
    EXPECT_EQ(groups.take(), (QStringList{"identity", "standing", "tribe", "settings", "counters", "profile"}));
    EXPECT_FALSE(account->signedIn());
    EXPECT_EQ(account->userId(), "");
    EXPECT_EQ(account->gender(), "");
}

TEST_F(AccountStoreTest, AFailedLoadLeavesTheStoreAsItWas)
{
    load(member);
    // Created after the load, so the six signals of that load are not in the list.
    GroupSpy groups(*account);

    network().on("GET", kProfilePath).reply(500, QJsonObject{{"success", false}, {"message", "down"}});
    test::runTask(cubit->getProfile(false));
    settle();

    EXPECT_TRUE(groups.take().isEmpty());
    EXPECT_EQ(account->userId(), "1");
}

TEST_F(AccountStoreTest, TheKeptGenderHoldsUntilTheFirstLoad)
{
    GroupSpy groups(*account);
    // No profile is loaded yet; the gender alone moves two groups, and CurrentUser reports the
    // same value.
    account->restoreGender(QStringLiteral("F"));
    EXPECT_EQ(groups.take(), (QStringList{"identity", "profile"}));
    EXPECT_EQ(account->gender(), "F");
    EXPECT_EQ(getIt().get<CurrentUser>()->gender(), "F");

    load(member); // the profile says "M"
    EXPECT_EQ(account->gender(), "M");
}

} // namespace
