// The directory's holder: list, search, details, join requests and the lobby's "joined".
#include "core/network/socket_helper.h"
#include "core/utilities/toast_service.h"
#include "shared/tribes/presentation/join_rules.h"
#include "shared/tribes/presentation/tribes_cubit.h"
#include "support/state_recorder.h"
#include "support/toast_texts.h"
#include "tribes_test_support.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using namespace tamsel;
using namespace tamsel::tribes;
using namespace tamsel::test;

namespace {

// The full list and the search share this path; a search adds the text as the "name" query item.
const QString kList = QStringLiteral("/api/fetch-tribes");

// The two counts are sent as text, a form the models also accept.
QJsonObject tribe(const QString &id, const QString &name)
{
    return {{"id", id}, {"name", name}, {"member_count", "10"}, {"current_tribe_members_count", "3"}};
}

// A successful list answer. The default null for `userTribe` means the user belongs to no tribe; a
// test passes an id to get the other branch.
QJsonObject listAnswer(const QJsonArray &tribes, const QJsonValue &userTribe = QJsonValue::Null)
{
    return {{"status", true}, {"message", ""}, {"data", QJsonObject{{"user_tribe", userTribe}, {"tribes", tribes}}}};
}

class TribesCubitTest : public TribesTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, since the cubit is then taken from the injector.
        TribesTest::SetUp();
        cubit = getIt().get<TribesCubit>();
    }
    void TearDown() override
    {
        // The order matters: the cubit stops first, then running requests finish, then the socket
        // goes, and our reference is dropped last. Only after that may the base class take down
        // what they rely on.
        cubit->close();
        network().waitUntilIdle();
        runTask(getIt().get<SocketHelper>()->forceDispose());
        cubit.reset();
        TribesTest::TearDown();
    }
    std::shared_ptr<TribesCubit> cubit;
};

} // namespace

// Checks the join rules without a cubit. The button's look and the answer to a tap are separate
// functions over the same facts, and they may disagree: with too few cups the button still shows
// Open, but the tap is refused.
TEST(JoinRules, TheButtonAndWhatATapLeadsTo)
{
    struct Row {
        const char *what;
        JoinFacts facts;
        JoinButton button;
        JoinRefusal tap;
    };
    // Starts from a tribe that anyone may join: "1" is the open invitation type, and the rows use
    // "2" for a closed one.
    const auto open = [](int current, int capacity) {
        JoinFacts f;
        f.currentMembers = current;
        f.capacity = capacity;
        f.invitationType = QStringLiteral("1");
        return f;
    };
    // Takes the facts by value, so a row changes its own copy and leaves the others alone.
    const auto with = [](JoinFacts f, auto change) {
        change(f);
        return f;
    };
    // Several rows fix which reason wins when two apply. Muted goes before full, and full goes
    // before closed. The limits are inclusive: 20 of 20 is already full, and 300 cups of 300 are
    // enough while 299 are not. Facts left at their defaults count as full, so nothing can be
    // joined before a tribe is loaded.
    const Row rows[] = {
        {"open with room", open(3, 10), JoinButtonQml::Open, JoinRefusal::None},
        {"20 of 20", open(20, 20), JoinButtonQml::Blocked, JoinRefusal::Full},
        {"over capacity", open(21, 20), JoinButtonQml::Blocked, JoinRefusal::Full},
        {"muted comes first", with(open(20, 20), [](JoinFacts &f) { f.muted = true; }), JoinButtonQml::Blocked, JoinRefusal::Muted},
        {"the server refuses", with(open(3, 10), [](JoinFacts &f) { f.canJoin = false; }), JoinButtonQml::Blocked, JoinRefusal::NotAllowed},
        {"the server allows", with(open(3, 10), [](JoinFacts &f) { f.canJoin = true; }), JoinButtonQml::Open, JoinRefusal::None},
        {"closed", with(open(3, 10), [](JoinFacts &f) { f.invitationType = "2"; }), JoinButtonQml::Closed, JoinRefusal::Closed},
        {"closed and full", with(open(10, 10), [](JoinFacts &f) { f.invitationType = "2"; }), JoinButtonQml::Blocked, JoinRefusal::Full},
        {"299 cups of 300", with(open(3, 10), [](JoinFacts &f) { f.requiredCups = 300; f.userCups = 299; }), JoinButtonQml::Open, JoinRefusal::NotEnoughCups},
        {"300 cups of 300", with(open(3, 10), [](JoinFacts &f) { f.requiredCups = 300; f.userCups = 300; }), JoinButtonQml::Open, JoinRefusal::None},
        {"no tribe loaded", JoinFacts{}, JoinButtonQml::Blocked, JoinRefusal::Full},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(join_rules::button(row.facts), row.button) << row.what;
        EXPECT_EQ(join_rules::onTap(row.facts), row.tap) << row.what;
    }
}

// A tribe id in the list answer ends the load in UserHasTribeState instead of GetTribesSuccess,
// and the lobby socket is left untouched.
TEST_F(TribesCubitTest, AUserWithATribeIsSentThereAndNoSocketOpens)
{
    network().on("GET", kList).reply(200, listAnswer({tribe("11", "a")}, 15));
    StateRecorder states(*cubit);
    runTask(cubit->getTribes());
    // The whole sequence is compared, so an extra success state before or after the redirect would
    // fail the test.
    EXPECT_EQ(states.names, (QStringList{"GetTribesLoading", "UserHasTribeState"}));
    EXPECT_EQ(cubit->userTribeId(), "15");
    EXPECT_EQ(getIt().get<SocketHelper>()->state(), ChatConnection::State::Idle);
}

TEST_F(TribesCubitTest, WithoutATribeTheLobbyConnectsBeforeTheSuccess)
{
    network().on("GET", kList).reply(200, listAnswer({tribe("11", "a"), tribe("12", "b")}));
    StateRecorder states(*cubit);
    runTask(cubit->getTribes());
    EXPECT_EQ(states.names, (QStringList{"GetTribesLoading", "GetTribesSuccess"}));
    EXPECT_EQ(cubit->tribes().size(), 2);
    EXPECT_FALSE(cubit->hasUserTribe());
    // Asks only that connecting has begun, not that it succeeded; no chat server is started in
    // this test.
    EXPECT_NE(getIt().get<SocketHelper>()->state(), ChatConnection::State::Idle);
    EXPECT_EQ(cubit->status(), LoadStatus::Loaded);
}

// The directory holds the list's word on the user's tribe; the profile's tribe is not its to write.
TEST_F(TribesCubitTest, TheDirectoryHoldsTheListsTribeIdAndLeavesTheProfilesTribe)
{
    // The profile says 15 while the list will say 12. With different ids, a write from the
    // directory into the profile would show.
    test::changeProfile([](ProfileModel &p) {
        p.tribeData = TribeModel{};
        p.tribeData->id = QStringLiteral("15");
    });
    QSignalSpy changed(cubit.get(), &TribesCubit::userTribeChanged);
    network().on("GET", kList).reply(200, listAnswer({tribe("11", "a"), tribe("12", "b")}, 12));
    runTask(cubit->getTribes());
    EXPECT_EQ(cubit->userTribeId(), "12");
    EXPECT_EQ(test::account().ownTribe()->id, "15");

    // The second answer names no tribe, so the directory forgets 12 although the profile still
    // holds 15.
    network().on("GET", kList).reply(200, listAnswer({tribe("11", "a")}));
    runTask(cubit->getTribes());
    EXPECT_FALSE(cubit->hasUserTribe());
    EXPECT_EQ(test::account().ownTribe()->id, "15");
    // Two changes: from none to 12 with the first list, and from 12 back to none with the second.
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(TribesCubitTest, AFailedListFailsWithoutText)
{
    // Two ways to fail with HTTP 200: a false status, and a true status without any "data".
    const QJsonObject answers[] = {{{"status", false}, {"message", "no"}}, {{"status", true}}};
    for (const QJsonObject &answer : answers) {
        network().on("GET", kList).reply(200, answer);
        StateRecorder states(*cubit);
        runTask(cubit->getTribes());
        EXPECT_EQ(states.names.last(), "GetTribesFailure");
        EXPECT_EQ(cubit->status(), LoadStatus::Failed);
    }
    // A server error ends in the same failure state as the two answers above.
    network().on("GET", kList).reply(500, QJsonObject{});
    runTask(cubit->getTribes());
    EXPECT_TRUE(cubit->isIn<GetTribesFailure>());
    // No list at all is an empty one.
    network().on("GET", kList).reply(200, QJsonObject{{"status", true}, {"data", QJsonObject{}}});
    runTask(cubit->getTribes());
    EXPECT_TRUE(cubit->tribes().isEmpty());
}

TEST_F(TribesCubitTest, OverlappingSearchesNeverMix)
{
    // The first search answers after the second: its answer is dropped.
    network().on("GET", kList).reply(200, listAnswer({tribe("11", "old")})).after(std::chrono::milliseconds(300));
    cubit->setSearchText("old");
    cubit->submitSearch();
    network().on("GET", kList).reply(200, listAnswer({tribe("12", "new")}));
    cubit->setSearchText("new");
    cubit->submitSearch();
    ASSERT_TRUE(network().waitUntilIdle());
    // An idle network does not yet prove that the cubit has dealt with the late answer. The short
    // wait gives a wrongly accepted "old" the time to show up.
    QTest::qWait(50);
    ASSERT_EQ(cubit->searchResults().size(), 1);
    EXPECT_EQ(cubit->searchResults().first().id, QStringLiteral("12"));
    // Dropping the old answer must not leave the busy flag set, nor may it end search mode.
    EXPECT_FALSE(cubit->searching());
    EXPECT_TRUE(cubit->searchMode());
}

TEST_F(TribesCubitTest, SearchModeFollowsTheField)
{
    StateRecorder states(*cubit);
    cubit->setSearchText("   ");
    cubit->submitSearch(); // blanks only: nothing
    EXPECT_TRUE(network().requests().isEmpty());
    EXPECT_FALSE(cubit->searchMode());
    cubit->resetSearch(); // not in search mode: still says so
    // This exact list also proves that the blank search before it emitted no state.
    EXPECT_EQ(states.names, QStringList{"SwitchSearch"});

    network().on("GET", kList).reply(200, listAnswer({tribe("11", "a")}));
    // Blanks decide only whether a search is sent; they are not trimmed from the text, as the
    // query below shows.
    cubit->setSearchText(" a ");
    cubit->submitSearch();
    ASSERT_TRUE(network().waitUntilIdle());
    EXPECT_EQ(network().last().query().queryItemValue("name"), " a "); // as typed
    cubit->submitSearch(); // the same text again: mode stays on
    ASSERT_TRUE(network().waitUntilIdle());
    EXPECT_TRUE(cubit->searchMode());
    // Emptying the field leaves search mode at once, with no submit and no call to resetSearch().
    cubit->setSearchText(""); // emptied: back to every tribe
    EXPECT_FALSE(cubit->searchMode());
}

TEST_F(TribesCubitTest, TheDetailsOfTheLastOpenedTribeOnly)
{
    // Tribe 11 is opened first but answers last, 300 ms later, so its details arrive when 12 is
    // already the tribe on show.
    network().on("GET", "/api/v2/tribes/11").reply(200, QJsonObject{{"success", true}, {"data", QJsonObject{{"id", "11"}, {"name", "first"}}}}).after(std::chrono::milliseconds(300));
    network().on("GET", "/api/v2/tribes/12").reply(200, QJsonObject{{"success", true}, {"data", QJsonObject{{"id", "12"}, {"name", "second"}}}});
    cubit->loadTribe("11");
    cubit->loadTribe("12");
    ASSERT_TRUE(network().waitUntilIdle());
    QTest::qWait(50);
    ASSERT_TRUE(cubit->singleTribe());
    EXPECT_EQ(cubit->singleTribe()->id, QStringLiteral("12"));

    network().on("GET", "/api/v2/tribes/13").reply(200, QJsonObject{{"success", false}, {"message", "gone"}});
    runTask(cubit->getSingleTribe("13"));
    // A failed load also removes the details of tribe 12 shown before, so the error is not
    // displayed beside another tribe's data.
    EXPECT_FALSE(cubit->singleTribe());
    EXPECT_EQ(cubit->tribeError(), "gone");
    EXPECT_EQ(cubit->tribeStatus(), LoadStatus::Failed);
}

// Follows a request from the tap to the server's answer: the local cups check, the body that is
// sent, and then a refusal with a waiting time, a refusal without one, and a success.
TEST_F(TribesCubitTest, JoinRequestsAndTheirAnswers)
{
    network().on("GET", "/api/v2/tribes/11").reply(200, QJsonObject{{"success", true}, {"data", QJsonObject{
        {"id", "11"}, {"invitation_type", "1"}, {"member_count", 10}, {"current_tribe_members_count", 3}, {"required_cups_count", 300}}}});
    runTask(cubit->getSingleTribe("11"));
    EXPECT_EQ(cubit->joinButton(), JoinButtonQml::Open);

    user->cups = 299;
    // The tribe needs 300 cups and the user has 299. The tap is refused locally with one toast,
    // although the button above still says Open.
    EXPECT_FALSE(cubit->tapJoin("hello"));
    EXPECT_EQ(test::toastTexts().size(), 1);
    user->cups = 300;
    // An allowed tap returns true and stores the given text as the join message.
    EXPECT_TRUE(cubit->tapJoin("hello"));
    EXPECT_EQ(cubit->joinMessage(), "hello");
    cubit->setJoinMessage("  "); // blanks are sent as typed

    network().on("POST", "/api/tribes/join").reply(200, QJsonObject{{"status", false}, {"message", "wait"}, {"remaining_time", QJsonObject{{"days", 1}, {"hours", 2}}}});
    StateRecorder states(*cubit);
    runTask(cubit->requestToJoinTribe("11"));
    const QJsonObject body = network().last().json();
    EXPECT_EQ(body.value("message"), "  ");
    // The key must be present with a null value. value() alone would not tell the two apart
    // clearly, so contains() is asked as well.
    EXPECT_TRUE(body.contains("invitation_code") && body.value("invitation_code").isNull());
    const auto *refused = cubit->stateAs<RequestToJoinTribeFailure>();
    ASSERT_TRUE(refused);
    ASSERT_TRUE(refused->remainingTime);
    EXPECT_EQ(refused->remainingTime->hours, 2);

    network().on("POST", "/api/tribes/join").reply(200, QJsonObject{{"status", false}, {"message", "closed"}});
    runTask(cubit->requestToJoinTribe("11"));
    ASSERT_TRUE(cubit->stateAs<RequestToJoinTribeFailure>());
    // The waiting time belongs to one answer: the hours from the refusal before must not be
    // carried over into this state.
    EXPECT_FALSE(cubit->stateAs<RequestToJoinTribeFailure>()->remainingTime);

    network().on("POST", "/api/tribes/join").reply(200, QJsonObject{{"status", true}, {"message", "sent"}});
    runTask(cubit->requestToJoinTribe("11"));
    ASSERT_TRUE(cubit->stateAs<RequestToJoinTribeSuccess>());
    EXPECT_EQ(cubit->stateAs<RequestToJoinTribeSuccess>()->message, "sent");
}

TEST_F(TribesCubitTest, ACardWithoutAnIdSendsNoRequest)
{
    // Empties the record of requests, so that the check at the end counts just those made by the
    // two calls below.
    network().clearRequests();
    runTask(cubit->requestToJoinTribe(QString()));
    cubit->setJoinMessage("hi");
    // This call takes no id and depends on the loaded tribe, so without one it must send nothing,
    // even though a message is set.
    cubit->sendJoinRequest(); // no tribe loaded
    EXPECT_TRUE(network().requests().isEmpty());
}

TEST_F(TribesCubitTest, TheJoinMessageIsNotOverwrittenWhileTheSheetIsOpen)
{
    // The sheet reads the holder's message; only opening the sheet sets the default again.
    network().on("GET", "/api/v2/tribes/11").reply(200, QJsonObject{{"success", true}, {"data", QJsonObject{
        {"id", "11"}, {"invitation_type", "1"}, {"member_count", 10}}}});
    runTask(cubit->getSingleTribe("11"));
    // Opening goes through tapJoin, which puts in the default text; the user's own words are set
    // after it and must survive.
    ASSERT_TRUE(cubit->tapJoin("default"));
    cubit->setJoinMessage("my own words");
    EXPECT_EQ(cubit->joinMessage(), "my own words");
}

// The lobby's "joined" from the real chat server, also after the server went away and came back.
TEST_F(TribesCubitTest, JoinedIsHeardAfterAReconnection)
{
    const QString missing = ChatServerProcess::missingRequirement(backendDir());
    if (!missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    // The server knows user 7 by the token "tok-7"; the events below are aimed at that user.
    ChatServerProcess server(backendDir(), {QStringLiteral("--user"), QStringLiteral("7:tok-7")});
    ASSERT_TRUE(server.start()) << server.errorText().toStdString();
    // The port is known only once the server has started, and it has to be set before the socket
    // is initialized.
    pointChatAt(server.port());
    const auto socket = getIt().get<SocketHelper>();

    runTask(cubit->initializeSocket());
    ASSERT_TRUE(QTest::qWaitFor([&] { return socket->isConnected(); }, 10000));
    // Attached after the connection is up, so the names below come from the events alone.
    StateRecorder states(*cubit);
    // Three events go out in order: one about user 8, one for user 7 without a tribe, and a
    // complete one. The complete one has its ids as numbers, which must match as text does. Only
    // this last one may change the state.
    ASSERT_TRUE(server.emitEvent("joined", QJsonObject{{"user_id", "8"}, {"tribe_id", "4"}}, {}, "7"));
    ASSERT_TRUE(server.emitEvent("joined", QJsonObject{{"user_id", "7"}}, {}, "7"));
    ASSERT_TRUE(server.emitEvent("joined", QJsonObject{{"user_id", 7}, {"tribe_id", 4}, {"action", "accepted"}}, {}, "7"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !states.names.isEmpty(); }, 10000));
    // Leaves time for a stray second state to appear before the exact list is compared.
    QTest::qWait(100);
    EXPECT_EQ(states.names, QStringList{"UserHasTribeState"}); // another user's and a tribe-less event change nothing
    EXPECT_EQ(cubit->stateAs<UserHasTribeState>()->tribeId, "4");

    // The port is remembered because the restarted server must listen on the same one; the client
    // reconnects to the address it already has.
    const int port = server.port();
    server.kill();
    // Without waiting for the loss to be noticed, the next wait for a connection could be
    // satisfied by the old one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !socket->isConnected(); }, 10000));
    ASSERT_TRUE(server.start(port)) << server.errorText().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return socket->isConnected(); }, 20000));
    // The client's view is not enough: the server must also list the socket before it can deliver
    // the event to it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.sockets().size() == 1; }, 10000));
    ASSERT_TRUE(server.emitEvent("joined", QJsonObject{{"user_id", "7"}, {"tribe_id", "5"}}, {}, "7"));
    // The recorder is still the one from before the break, so the count goes from one to two.
    ASSERT_TRUE(QTest::qWaitFor([&] { return states.names.size() == 2; }, 10000));
    EXPECT_EQ(cubit->stateAs<UserHasTribeState>()->tribeId, "5");
}

// A search without an answer showed "no data", as if no tribe had matched: a failure is now
// told apart, and the next search clears it.
TEST_F(TribesCubitTest, AFailedSearchIsNotAnEmptyResult)
{
    cubit->setSearchText("dawn");
    network().on("GET", kList).reply(500, QJsonObject{});
    cubit->submitSearch();
    ASSERT_TRUE(network().waitUntilIdle());
    // Gives the cubit a moment to take in the failed reply after the network has gone idle.
    QTest::qWait(20);
    EXPECT_TRUE(cubit->searchFailed());
    EXPECT_FALSE(cubit->searching());
    // The result list is empty here just as it is after a search without matches, so
    // searchFailed() is what tells the two cases apart.
    EXPECT_TRUE(cubit->searchResults().isEmpty());

    network().on("GET", kList).reply(200, listAnswer({}));
    // The text is still "dawn"; the same search can be sent again without editing the field, and
    // its empty but successful answer clears the failure.
    cubit->submitSearch();
    ASSERT_TRUE(network().waitUntilIdle());
    QTest::qWait(20);
    EXPECT_FALSE(cubit->searchFailed());
    EXPECT_TRUE(cubit->searchResults().isEmpty());
}
