// The universal chat's holder with a gateway double: the room the profile names, sends with
// a reply, reports that need a reason, and incoming messages applied once per window.
#include "core/di/injection.h"
#include "core/platform/clipboard/clipboard.h"
#include "core/platform/clipboard/clipboard_copy.h"
#include "support/doubles/clipboard_double.h"
#include "features/tribe_chat/presentation/universal_chat/universal_chat_cubit.h"
#include "support/run_task.h"
#include "support/fake_room_gateway.h"
#include "unit/tribes/tribes_test_support.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace tamsel;
using namespace tamsel::tribe_chat;
using namespace std::chrono_literals;

namespace {

// A profile that names the user's universal room, or none.
ProfileModel withUniversalRoom(std::optional<QString> roomId)
{
    // An empty optional still gives a profile, only one without a room; that differs from having
    // no profile at all, and the tests below cover both.
    ProfileModel p;
    p.userInternationalTribe = std::move(roomId);
    return p;
}

// The texts follow from the ids, and later checks rely on them: message "1" from "5" reads
// "message 1" and its sender is "Member 5".
TribeMessageModel message(const QString &id, ChatInstant at, const QString &senderId)
{
    TribeMessageModel m;
    m.id = id;
    m.createdAt = at;
    m.content = QStringLiteral("message ") + id;
    m.userId = senderId;
    m.sender = TribeMessageSender{};
    m.sender->id = senderId;
    m.sender->firstName = QStringLiteral("Member ") + senderId;
    return m;
}

class UniversalChatCubitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes first because the ClipboardCopy handed to the cubit below is looked up in the
        // container this fills.
        configureDependencies(PlatformEnvironment::Test);
        user = std::make_shared<test::FakeCurrentUser>();
        gateway = std::make_shared<test::FakeRoomGateway>();
        gateway->history = TribeMessagesResponse{};
        gateway->history->status = true;
        // Message "2" is the newer one, and its sender "7" stands for the user; "5" is another
        // member. The reply, menu and report checks depend on this split.
        gateway->history->data = QList<TribeMessageModel>{message("1", 10, "5"), message("2", 20, "7")};
        chat = std::make_shared<UniversalChatCubit>(gateway, user, getIt().get<ClipboardCopy>(), 50ms);
    }
    void TearDown() override { chat->close(); }

    std::shared_ptr<test::FakeCurrentUser> user;
    std::shared_ptr<test::FakeRoomGateway> gateway;
    std::shared_ptr<UniversalChatCubit> chat;
};

TEST_F(UniversalChatCubitTest, TheRoomIsTheOneTheProfileNamesOnceItIsThere)
{
    chat->open(); // no profile yet: nothing is asked for an empty room id
    // Gives the event loop time to run anything queued, so that an empty call list means nothing
    // was asked rather than not yet.
    QTest::qWait(30);
    EXPECT_TRUE(gateway->calls.isEmpty());

    user->profileData = withUniversalRoom("1");
    // Assigning profileData is a plain write to a field; the signal is what tells the waiting
    // cubit to look again.
    emit user->profileChanged();
    EXPECT_TRUE(QTest::qWaitFor([this] { return chat->status() == LoadStatus::Loaded; }, 2000));
    // The whole list is compared, so a second load of the same room would fail here too.
    EXPECT_EQ(gateway->calls, QStringList{QStringLiteral("history 1")});
    EXPECT_EQ(chat->room()->messages().count(), 2);
    EXPECT_TRUE(chat->stateAs<GetUniversalChatSuccess>());
}

TEST_F(UniversalChatCubitTest, ASendCarriesTheReplyAndWhetherItFollowsTheUsersOwnMessageUnlessTheUserIsMuted)
{
    // The profile is set before open, so no signal is needed for the load to begin.
    user->profileData = withUniversalRoom("1");
    chat->open();
    ASSERT_TRUE(QTest::qWaitFor([this] { return chat->status() == LoadStatus::Loaded; }, 2000));

    // The text is only spaces and a line break, so the send ends with false before the gateway is
    // reached.
    EXPECT_FALSE(test::runTask(chat->sendMessage(QStringLiteral("   \n"))));
    EXPECT_TRUE(gateway->forms.isEmpty()) << "a text of spaces is not sent";
    user->isMuted = true;
    chat->send(QStringLiteral("Salam"));
    // Checked straight after the call with no wait between, so the refusal has to be in place by
    // the time send returns.
    EXPECT_TRUE(chat->stateAs<UniversalChatMuted>());
    EXPECT_FALSE(chat->room()->sending());
    EXPECT_TRUE(gateway->forms.isEmpty()) << "a muted user sends nothing";
    user->isMuted = false;

    chat->room()->selectReply(QStringLiteral("1"));
    // U+2068 and U+2069 are Unicode's directional isolates. They keep the name's own writing
    // direction from disturbing the text around it, which matters when left-to-right and
    // right-to-left text meet.
    EXPECT_EQ(chat->room()->replyName(), QStringLiteral("\u2068Member 5\u2069"));
    gateway->sendAnswer = SendTribeMessageResponse{true, QStringLiteral("Sent")};
    // Made after the refused attempts, so it counts from the first send that can succeed.
    QSignalSpy sent(chat->room(), &ChatRoom::sent);
    EXPECT_TRUE(test::runTask(chat->sendMessage(QStringLiteral("Salam"))));
    // Fatal on purpose: the lines below index forms[0].
    ASSERT_EQ(gateway->forms.size(), 1);
    EXPECT_EQ(gateway->forms[0].parentId, QStringLiteral("1"));
    EXPECT_TRUE(gateway->forms[0].isRelatedToPrev); // the newest message ("2") is the user's
    // The "1" here is the room id, not the message replied to, which happens to have the same id.
    EXPECT_EQ(gateway->calls.last(), QStringLiteral("send 1"));
    EXPECT_FALSE(chat->room()->hasReply());
    EXPECT_EQ(sent.count(), 1);

    // A refusal keeps the reply target and says why.
    chat->room()->selectReply(QStringLiteral("2"));
    // The call itself goes through and the answer says no. That still counts as a failed send: the
    // result is false, the answer's text becomes the state's message, and sent is not emitted
    // again.
    gateway->sendAnswer = SendTribeMessageResponse{false, QStringLiteral("You are muted")};
    EXPECT_FALSE(test::runTask(chat->sendMessage(QStringLiteral("again"))));
    const auto *refused = chat->stateAs<SendUniversalMessageFailure>();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message, QStringLiteral("You are muted"));
    EXPECT_TRUE(chat->room()->hasReply());
    EXPECT_EQ(sent.count(), 1);
}

// A profile that names no universal room: the history and the sends go to the empty room id.
TEST_F(UniversalChatCubitTest, AProfileWithoutAUniversalRoomUsesTheEmptyRoomId)
{
    user->profileData = withUniversalRoom(std::nullopt);
    chat->open();
    EXPECT_TRUE(QTest::qWaitFor([this] { return chat->status() != LoadStatus::Loading; }, 2000));
    // The trailing space is the empty room id. Here a profile is present, so the load goes ahead,
    // unlike in the first test, where nothing is asked until a profile comes.
    EXPECT_EQ(gateway->calls, QStringList{QStringLiteral("history ")});
    gateway->sendAnswer = SendTribeMessageResponse{true, QString()};
    EXPECT_TRUE(test::runTask(chat->sendMessage(QStringLiteral("Salam"))));
    EXPECT_EQ(gateway->calls.last(), QStringLiteral("send "));
}

TEST_F(UniversalChatCubitTest, TheMenuCopiesTextMessagesAndReportsOnlyOthersMessages)
{
    // Appended third, so it is index 2 on the next line. It keeps its text "message 3", which
    // shows that the voice address is what rules out copying.
    gateway->history->data->append(message("3", 30, "5"));
    (*gateway->history->data)[2].voiceMessageUrl = QStringLiteral("https://example.com/voice.m4a");
    user->profileData = withUniversalRoom("1");
    chat->open();
    ASSERT_TRUE(QTest::qWaitFor([this] { return chat->status() == LoadStatus::Loaded; }, 2000));

    struct Case {
        const char *id;
        bool copy;
        bool report;
    };
    // In order: another member's text, the user's own text, and another member's voice message.
    for (const Case &c : {Case{"1", true, true}, Case{"2", true, false}, Case{"3", false, true}}) {
        const QVariantMap options = chat->messageOptions(QString::fromLatin1(c.id));
        EXPECT_EQ(options.value(QStringLiteral("copy")).toBool(), c.copy) << c.id;
        EXPECT_EQ(options.value(QStringLiteral("report")).toBool(), c.report) << c.id;
    }
    // An unknown id gives an empty map, not one with both options set to false.
    EXPECT_TRUE(chat->messageOptions(QStringLiteral("missing")).isEmpty());

    chat->room()->copyMessage(QStringLiteral("1"));
    // static_cast checks nothing at run time, so this holds only while the test environment
    // registers a FakeClipboard.
    EXPECT_EQ(static_cast<FakeClipboard &>(*getIt().get<Clipboard>()).content, QStringLiteral("message 1"));
}

TEST_F(UniversalChatCubitTest, AReportNeedsAReasonAndSendsTheOneHeld)
{
    // The room is never opened in this test, so the gateway's call list holds nothing but reports.
    EXPECT_FALSE(chat->report(QStringLiteral("2")));
    EXPECT_TRUE(chat->stateAs<UniversalReportReasonMissing>()) << "the page warns";
    EXPECT_TRUE(gateway->calls.isEmpty());
    QSignalSpy reported(chat.get(), &UniversalChatCubit::reported);

    chat->selectReportReason(QStringLiteral("Spam"));
    gateway->answer = GeneralResponseModel{QStringLiteral("Thank you for the report"), true, {}, {}};
    test::runTask(chat->reportUniversalChatMessage(QStringLiteral("2")));
    // One entry only: the attempt without a reason did not reach the gateway, and the chosen
    // reason travels with the message id.
    EXPECT_EQ(gateway->calls, QStringList{QStringLiteral("report 2 Spam")});
    const auto *done = chat->stateAs<ReportUniversalChatMessageSuccess>();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->message, QStringLiteral("Thank you for the report"));
    EXPECT_FALSE(chat->reporting());
    EXPECT_EQ(reported.count(), 1);

    gateway->answer = GeneralResponseModel{QStringLiteral("Already reported"), false, {}, {}};
    test::runTask(chat->reportUniversalChatMessage(QStringLiteral("2")));
    EXPECT_TRUE(chat->stateAs<ReportUniversalChatMessageFailure>());
    EXPECT_EQ(reported.count(), 1) << "a refused report opens no confirmation";
}

TEST_F(UniversalChatCubitTest, ThreeMessagesWithinTheWindowAreAppliedOnce)
{
    user->profileData = withUniversalRoom("1");
    chat->open();
    ASSERT_TRUE(QTest::qWaitFor([this] { return chat->status() == LoadStatus::Loaded; }, 2000));
    // Made after the load, so the state changes of opening the room are not counted.
    QSignalSpy states(chat.get(), &Cubit::stateChanged);
    // The three share one time and differ in id, so all of them are added: 2 from the history and
    // 3 new make 5.
    for (const char *id : {"3", "4", "5"})
        chat->room()->messages().receive(message(QString::fromLatin1(id), 30, "5"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return chat->room()->messages().count() == 5; }, 1000));
    // One state change for three messages; applying them one by one would give three.
    EXPECT_EQ(states.count(), 1);
    EXPECT_TRUE(chat->stateAs<GetUniversalChatSuccess>());
}

} // namespace
