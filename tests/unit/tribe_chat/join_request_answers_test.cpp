// Answers to join requests in the room: who may give them, and what an answer leaves.
#include "core/di/injection.h"
#include "core/platform/clipboard/clipboard_copy.h"
#include "core/utilities/toast_service.h"
#include "features/tribe_chat/presentation/room/single_tribe_cubit.h"
#include "support/run_task.h"
#include "support/fake_room_gateway.h"
#include "unit/tribes/tribes_test_support.h"
#include "unit/tribe_chat/room_composer_inputs.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace tamsel;
using namespace tamsel::tribe_chat;

namespace {

class JoinRequestAnswersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        configureDependencies(PlatformEnvironment::Test);
        user = std::make_shared<test::FakeCurrentUser>();
        gateway = std::make_shared<test::FakeRoomGateway>();
        room = std::make_shared<SingleTribeCubit>(gateway, user, std::make_shared<ToastService>(), getIt().get<ClipboardCopy>(), test::roomComposerInputs());
    }
    void TearDown() override
    {
        if (room)
            room->close();
    }

    void loadTribe(const QString &leaderId, bool right)
    {
        gateway->info.data->tribeChef = leaderId;
        gateway->info.data->allowedActions = TribeAllowedActions{};
        gateway->info.data->allowedActions->acceptRejectJoinRequests = right;
        test::runTask(room->getMyTribeData());
    }

    std::shared_ptr<test::FakeCurrentUser> user;
    std::shared_ptr<test::FakeRoomGateway> gateway;
    std::shared_ptr<SingleTribeCubit> room;
};

TEST_F(JoinRequestAnswersTest, TheLeaderOrATitleWithTheRightMayAnswer)
{
    struct Case {
        const char *name;
        QString userId;
        QString leaderId;
        bool right;
        bool mayAnswer;
    };
    const Case cases[] = {
        {"the leader", "7", "7", false, true},
        {"a title with the right", "7", "1500", true, true},
        {"a plain member", "7", "1500", false, false},
        // Before the profile is there the id is empty: a tribe without a leader id is not "led by" it.
        {"no user id, no leader id", "", "", false, false},
    };
    for (const Case &c : cases) {
        user->userId = c.userId;
        loadTribe(c.leaderId, c.right);
        EXPECT_EQ(room->joinRequests()->canAnswer(), c.mayAnswer) << c.name;
    }
}

TEST_F(JoinRequestAnswersTest, AnAnswerIsOneAtATimePerRequestAndAFailureNamesItsRequest)
{
    loadTribe(QStringLiteral("7"), false);
    gateway->calls.clear(); // the details also ask for the pin types: only the answers count here
    gateway->answer = GeneralResponseModel{QStringLiteral("Accepted"), true, {}, {}};
    QCoro::Task<void> accepting = room->joinRequests()->accept(QStringLiteral("31"));
    EXPECT_EQ(room->joinRequests()->answeringOf(QStringLiteral("31")), 1);
    EXPECT_TRUE(room->stateAs<AcceptJoinRequestLoading>());
    room->joinRequests()->answer(QStringLiteral("31"), false); // the same request while due: nothing
    test::runTask(std::move(accepting));
    EXPECT_EQ(gateway->calls, QStringList{QStringLiteral("accept 31")});
    EXPECT_TRUE(room->stateAs<AcceptJoinRequestSuccess>());
    EXPECT_EQ(room->joinRequests()->answeringOf(QStringLiteral("31")), 0);

    // The server refuses: its text and the request's id.
    gateway->answer = GeneralResponseModel{QStringLiteral("Already answered"), false, {}, {}};
    test::runTask(room->joinRequests()->reject(QStringLiteral("32")));
    const auto *refused = room->stateAs<RejectJoinRequestFailure>();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message, QStringLiteral("Already answered"));
    EXPECT_EQ(refused->requestId, QStringLiteral("32"));
    EXPECT_EQ(room->joinRequests()->answeringOf(QStringLiteral("32")), 0);

    // No connection: the network's text, and the next answer may go.
    gateway->answer.reset();
    test::runTask(room->joinRequests()->accept(QStringLiteral("33")));
    const auto *lost = room->stateAs<AcceptJoinRequestFailure>();
    ASSERT_TRUE(lost);
    EXPECT_FALSE(lost->message.isEmpty());
    EXPECT_EQ(lost->requestId, QStringLiteral("33"));
    EXPECT_EQ(gateway->calls.size(), 3);
}

// An answer on its way did not keep the room: a page that closed and let the room go left the
// answer to land on a room already destroyed.
TEST_F(JoinRequestAnswersTest, RegressionAnAnswerOnItsWayKeepsTheRoomUntilItLands)
{
    loadTribe(QStringLiteral("7"), false);
    QTest::qWait(60); // the pin types the details asked for have come: nothing else is due
    gateway->answer = GeneralResponseModel{QStringLiteral("Accepted"), true, {}, {}};
    room->joinRequests()->answer(QStringLiteral("31"), true);
    const std::weak_ptr<SingleTribeCubit> kept = room;
    room->close();
    room.reset(); // the page went and the registry let the room go
    EXPECT_FALSE(kept.expired());
    EXPECT_TRUE(QTest::qWaitFor([&] { return kept.expired(); }, 1000)); // gone once the answer came
}

} // namespace
