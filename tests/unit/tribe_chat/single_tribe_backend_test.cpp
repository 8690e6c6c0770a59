// The tribe room against the local back end (TAMSEL_BACKEND_ORIGIN) and its real Socket.IO
// server: the history, messages of another member arriving in one batch and in time order,
// a replaced message, pins set from the event, reconnection, closing.
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/network/dio_factory.h"
#include "core/platform/clipboard/clipboard_copy.h"
#include "core/utilities/toast_service.h"
#include "features/profile/presentation/profile_cubit.h"
#include "features/tribe_chat/presentation/room/single_tribe_cubit.h"
#include "shared/account/current_user.h"
#include "shared/tribes/tribe_socket_service.h"
#include "shared/tribes/tribes_repository.h"
#include "support/chat_server_process.h"
#include "support/local_backend.h"
#include "support/run_task.h"
#include "support/state_recorder.h"
#include "support/stub_current_user.h"
#include "unit/tribe_chat/room_composer_inputs.h"
#include "support/doubles/network_access_manager_provider_double.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace tamsel;
using namespace tamsel::tribe_chat;
using namespace std::chrono_literals;

namespace {

// The seed's counts asserted below (at least 300 messages, five pins, one unseen mention) belong
// to this room, and the event emitted after the restart repeats the id as a number, so change them
// together.
const QString kTribe = QStringLiteral("11"); // the seeded room (backend/src/seed_chat.js)

// Reads the configuration at each call, so it follows an AppConfig::setInstance made during a
// test.
QString chatOrigin()
{
    return AppConfig::instance().chatBase();
}

// Gives an empty string when the answer has no token, since a missing JSON level reads as an empty
// object; SetUp checks the member's token for that.
QString login(const QString &origin, const QString &email)
{
    const HttpResponse answer = test::runTask(DioFactory(test::network()).getDio()->post(
        origin + "/api/v2/login",
        QJsonObject{{"email", email}, {"password", "Tamsel@123"}, {"FCM", ""}, {"device_id", "tribe-chat-test"}}));
    return answer.data.toObject().value("data").toObject().value("token").toString();
}

// Another member's request, made outside the room under test: the session's token is that
// member's for the length of the call (the client sends the session's own).
QJsonObject fetchAs(const QString &token, HttpRequest request)
{
    const QString own = session().sessionToken;
    session().sessionToken = token;
    const HttpResponse answer = test::runTask(DioFactory(test::network()).getDio()->fetch(std::move(request)));
    session().sessionToken = own;
    return answer.data.toObject();
}

QJsonObject call(const QString &method, const QString &url, const QString &token, const QJsonObject &body = {})
{
    HttpRequest request;
    request.method = method;
    request.path = url;
    // An empty body leaves the request's data unset rather than sending an empty object.
    if (!body.isEmpty())
        request.data = QJsonValue(body);
    return fetchAs(token, std::move(request));
}

// Posts the text as a form field and returns the server's answer, whose "status" callers check.
// The room under test is not told directly: it must hear of the message through its socket.
QJsonObject sendAs(const QString &token, const QString &text)
{
    HttpFormData form;
    form.addField(QStringLiteral("content"), text);
    return fetchAs(token, HttpRequest::post(chatOrigin() + "/api/tribes/" + kTribe + "/messages", form));
}

// Keeps the event loop running while it polls, so network answers and socket events can arrive;
// returns false once `ms` has passed without the condition holding.
bool waitFor(const std::function<bool()> &condition, int ms = 5000)
{
    return QTest::qWaitFor(condition, ms);
}

// Each test starts from a reset back end, with two members logged in and the session acting as
// user 1601. The room is built but not opened, so that a test can choose when to open it or
// replace it first.
class SingleTribeBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        origin = test::LocalBackend::origin();
        // A skip ends SetUp here and the test body does not run, but TearDown still does, with
        // neither a room nor a back end.
        if (origin.isEmpty())
            GTEST_SKIP() << "TAMSEL_BACKEND_ORIGIN is not set";
        backend = std::make_unique<test::LocalBackend>(origin);
        session().deviceId = QStringLiteral("tribe-chat-test");
        // Tests here send and pin messages in the same room, while others expect exact counts such
        // as five pins, so the reset has to come before each.
        test::runTask(DioFactory(test::network()).getDio()->post(origin + "/__test/reset", QJsonObject{}));
        leaderToken = login(origin, QStringLiteral("khalid_amer@tamsel.test"));
        memberToken = login(origin, QStringLiteral("yousef_n@tamsel.test"));
        ASSERT_FALSE(memberToken.isEmpty());
        // Set before the profile is fetched, because requests carry the session's token: the
        // profile that comes back must be the member's, which the id check confirms.
        session().sessionToken = memberToken;
        test::runTask(getIt().get<ProfileCubit>()->getProfile(false));
        ASSERT_EQ(getIt().get<CurrentUser>()->id(), "1601");
        // The closing 300ms is the batch window. The batch test relies on it when it waits 400 ms
        // to show that no second batch follows the first.
        room = std::make_shared<SingleTribeCubit>(getIt().get<TribeRoomGateway>(), getIt().get<CurrentUser>(),
                                                  std::make_shared<ToastService>(), getIt().get<ClipboardCopy>(), test::roomComposerInputs(), 300ms);
    }
    void TearDown() override
    {
        // The room is null when SetUp skipped or failed before building it.
        if (room)
            room->close();
        // The room goes before the back end it talks to.
        room.reset();
        backend.reset();
    }

    // Opens the room and waits until it is connected.
    void openRoom()
    {
        // The history comes first because the room has no connection until it has loaded. A failed
        // assertion returns from this helper only, so the test's body still goes on.
        room->open(kTribe);
        ASSERT_TRUE(waitFor([&] { return room->status() == LoadStatus::Loaded; })) << room->errorMessage().toStdString();
        ASSERT_TRUE(waitFor([&] { return room->room()->connectionState() == ChatConnection::State::Connected; }));
    }

    QString origin;
    // Signs requests as user 1500, the other member in these tests.
    QString leaderToken;
    QString memberToken;
    std::unique_ptr<test::LocalBackend> backend;
    std::shared_ptr<SingleTribeCubit> room;
};

TEST_F(SingleTribeBackendTest, LoadsTheHistoryAndTheTribe)
{
    openRoom();
    EXPECT_GE(room->room()->messages().count(), 300);
    EXPECT_EQ(room->pins()->count(), 5);
    EXPECT_EQ(room->unseenMentions(), 1);
    // Oldest first by time.
    const auto &items = room->room()->messages().model().items();
    // Compares neighbours, and equal times pass. A message without a time counts as 0, so one that
    // follows a dated message fails the check: 10 then none asks whether 10 <= 0.
    for (int i = 1; i < items.size(); ++i)
        ASSERT_LE(items[i - 1].createdAt.value_or(0), items[i].createdAt.value_or(0)) << i;
    // The tribe's details: its name, members (for mentions) and the user's rights.
    ASSERT_TRUE(waitFor([&] { return !room->tribeName().isEmpty(); }));
    // Checked only after the tribe's name has come; earlier, false could just mean that the rights
    // had not loaded.
    EXPECT_FALSE(room->canPin()); // a member without a title that pins
    EXPECT_TRUE(room->composer()->canSendImages());
    // A mention is written #*name!!@username*#. The text starts with one, so the first run has to
    // be the mention and " hi" comes after it.
    const QVariantList runs = room->textRuns(QStringLiteral("#*خالد!!@khalid_amer*# hi"));
    ASSERT_FALSE(runs.isEmpty());
    EXPECT_TRUE(runs.first().toMap().value("mention").toBool());
}

TEST_F(SingleTribeBackendTest, MessagesOfAnotherMemberArriveInOneBatchInTimeOrder)
{
    openRoom();
    const int before = room->room()->messages().count();
    test::StateRecorder states(*room);
    // Attached after the room has opened, so that loading the history does not count as a batch.
    QSignalSpy flushed(&room->room()->messages(), &ChatRoomMessages::flushed);
    // Each send waits for its answer before the next, so all three have to get through within one
    // 300 ms window.
    for (const char *text : {"one", "two", "three"})
        ASSERT_TRUE(sendAs(leaderToken, QString::fromLatin1(text)).value("status").toBool());
    ASSERT_TRUE(waitFor([&] { return flushed.count() >= 1; }));
    QTest::qWait(400);
    EXPECT_EQ(flushed.count(), 1); // three messages within the window: one batch
    ASSERT_EQ(room->room()->messages().count(), before + 3);
    // The old count is also the row of the first new message: with 300 rows held, "one" lands at
    // row 300 and "three" at row 302.
    const auto &items = room->room()->messages().model().items();
    EXPECT_EQ(items[before].content, "one");
    EXPECT_EQ(items[before + 2].content, "three");
    EXPECT_EQ(states.names.count("GetMessagesSuccess"), 1);
}

TEST_F(SingleTribeBackendTest, APinEventSetsThePinFromTheMessageAndAReactionChangesOneRow)
{
    openRoom();
    // Copied now, as the id is needed after later events have changed the message.
    const QString id = room->room()->messages().newest()->id;
    QSignalSpy changed(&room->room()->messages().model(), &QAbstractItemModel::dataChanged);
    QSignalSpy resets(&room->room()->messages().model(), &QAbstractItemModel::modelReset);
    const QString base = chatOrigin() + "/api/tribes/" + kTribe + "/messages";
    call("POST", base + "/pin", leaderToken, {{"message_id", id}, {"pin_type_id", 2}});
    ASSERT_TRUE(waitFor([&] { return room->pins()->isPinned(id); }));
    EXPECT_EQ(room->pins()->count(), 6);
    call("POST", base + "/pin/edit", leaderToken, {{"message_id", id}, {"pin_type_id", 3}});
    // Waits for the type itself: the message is already pinned, so isPinned would hold before the
    // edit arrived. The pin made last is the last in the list, and its type is optional, hence the
    // check before reading it.
    ASSERT_TRUE(waitFor([&] { return room->pins()->messages().last().pinType && room->pins()->messages().last().pinType->id == "3"; }));
    EXPECT_TRUE(room->pins()->isPinned(id)); // an edit never unpins
    // The same request on a pinned message turns the pin off, taking the count from 6 back to 5.
    call("POST", base + "/pin", leaderToken, {{"message_id", id}});
    ASSERT_TRUE(waitFor([&] { return !room->pins()->isPinned(id); }));
    EXPECT_EQ(room->pins()->count(), 5);

    test::runTask(room->reactions()->addReaction(id, QStringLiteral("🔥")));
    // The reaction shows on the message only once its event is applied, so this is polled. It
    // looks for user 1601 as the last to react with this emoji, and a reaction may carry no users.
    const auto reactedWithFire = [&] {
        for (const TribeMessageReactionModel &r : room->room()->messages().find(id)->convertedReactions) {
            if (r.reactionName == QStringLiteral("🔥") && r.users && !r.users->isEmpty() && r.users->last().id == "1601")
                return true;
        }
        return false;
    };
    ASSERT_TRUE(waitFor(reactedWithFire));
    // At least one, because the pin events above repaint the row too. No reset means that the list
    // kept its rows throughout.
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(resets.count(), 0);
}

// The chat server stops while the room is open and comes back on the same port: the room's
// connection opens a new socket, and that socket hears the room's events.
TEST_F(SingleTribeBackendTest, AfterTheChatServerRestartsTheRoomStillHearsEveryEvent)
{
    const QString dir = QDir(QStringLiteral(TAMSEL_TEST_DATA_DIR)).absoluteFilePath(QStringLiteral("../../backend"));
    if (const QString missing = test::ChatServerProcess::missingRequirement(dir); !missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    // Pairs user 1601 with the token the session already holds, so the room can join this server
    // without a new login.
    test::ChatServerProcess chat(dir, {QStringLiteral("--user"), QStringLiteral("1601:") + memberToken});
    ASSERT_TRUE(chat.start()) << chat.errorText().toStdString();
    AppConfig config = AppConfig::instance();
    config.chatPort = chat.port();
    AppConfig::setInstance(config);
    // The chat server's client was built for the other chat server.
    getIt().resetLazySingleton<TribeSocketService>();
    // Both are built again on the next get, so they must be reset after the configuration changes
    // and before the new room asks for its gateway.
    getIt().resetLazySingleton<TribesRepository>();
    room = std::make_shared<SingleTribeCubit>(getIt().get<TribeRoomGateway>(), getIt().get<CurrentUser>(),
                                              std::make_shared<ToastService>(), getIt().get<ClipboardCopy>(), test::roomComposerInputs(), 300ms);
    openRoom();
    // Possible only now, since connection() is null until the history has loaded.
    room->room()->connection()->setReconnectDelay(std::chrono::milliseconds(300));

    EXPECT_TRUE(room->room()->live());
    chat.kill();
    ASSERT_TRUE(waitFor([&] { return room->room()->connectionState() != ChatConnection::State::Connected; }, 5000));
    // The header showed the members online, as if connected, while the server was away.
    EXPECT_FALSE(room->room()->live());
    // The old port is passed back in, because the room's connection tries again at the address it
    // had.
    ASSERT_TRUE(chat.start(chat.port())) << chat.errorText().toStdString();
    ASSERT_TRUE(waitFor([&] { return room->room()->connectionState() == ChatConnection::State::Connected; }, 15000));
    EXPECT_TRUE(room->room()->live());
    // One socket only: the connection from before the restart must not linger beside the new one.
    ASSERT_TRUE(waitFor([&] { return chat.sockets().size() == 1; }));

    const int before = room->room()->messages().count();
    // The year 2099 places the message after the whole seeded history in time order, so newest()
    // must return it.
    ASSERT_TRUE(chat.emitEvent(QStringLiteral("message"),
                               QJsonObject{{"id", 9001}, {"tribe_id", 11}, {"user_id", 1500}, {"content", "after the restart"},
                                           {"created_at", "2099-01-01T00:00:00.000001Z"}},
                               kTribe));
    ASSERT_TRUE(waitFor([&] { return room->room()->messages().count() == before + 1; }));
    EXPECT_EQ(room->room()->messages().newest()->content, "after the restart");
    room->close();
}

TEST_F(SingleTribeBackendTest, SendingKeepsItsOwnFlagAndTheMessageComesBackThroughTheSocket)
{
    openRoom();
    const int before = room->room()->messages().count();
    QSignalSpy sent(room->room(), &ChatRoom::sent);
    // A QCoro task starts running when called, up to its first wait, so the sending flag is
    // already up on the next line, before anything awaits the task.
    QCoro::Task<bool> first = room->sendMessage(QStringLiteral("Hello #*خالد!!@khalid_amer*# "));
    EXPECT_TRUE(room->room()->sending());
    // A second tap while the first is on its way sends nothing.
    EXPECT_FALSE(test::runTask(room->sendMessage(QStringLiteral("twice"))));
    EXPECT_TRUE(test::runTask(std::move(first)));
    EXPECT_FALSE(room->room()->sending());
    EXPECT_EQ(sent.count(), 1);
    // The row comes from the socket's event, not from the send's answer, so it may arrive after
    // the send has finished.
    ASSERT_TRUE(waitFor([&] { return room->room()->messages().count() == before + 1; }));
    const TribeMessageModel *mine = room->room()->messages().newest();
    EXPECT_EQ(mine->content, QStringLiteral("Hello #*خالد!!@khalid_amer*# "));
    EXPECT_EQ(mine->userId, "1601");
}

// Two members, each with a room of their own on the same tribe: what one sends, the other
// sees within the batch window, and the sender's own room shows it too.
TEST_F(SingleTribeBackendTest, TwoMembersTalkInRealTime)
{
    openRoom();
    // The first room is already connected as the member, so the swap affects only what is opened
    // or sent from here on.
    session().sessionToken = leaderToken; // the second room connects as the leader
    auto other = std::make_shared<SingleTribeCubit>(getIt().get<TribeRoomGateway>(), getIt().get<CurrentUser>(),
                                                    std::make_shared<ToastService>(), getIt().get<ClipboardCopy>(), test::roomComposerInputs(), 300ms);
    other->open(kTribe);
    ASSERT_TRUE(waitFor([&] { return other->room()->connectionState() == ChatConnection::State::Connected; }));
    ASSERT_TRUE(waitFor([&] { return room->onlineCount() >= 1; })); // the leader came online
    const int before = room->room()->messages().count();
    EXPECT_TRUE(test::runTask(other->sendMessage(QStringLiteral("مرحبا يا شباب"))));
    ASSERT_TRUE(waitFor([&] { return room->room()->messages().count() == before + 1; }));
    EXPECT_EQ(room->room()->messages().newest()->content, QStringLiteral("مرحبا يا شباب"));
    EXPECT_EQ(room->room()->messages().newest()->userId, "1500");
    // The count taken from the first room serves here too, as both rooms loaded the same history.
    ASSERT_TRUE(waitFor([&] { return other->room()->messages().count() == before + 1; }));
    other->close();
    session().sessionToken = memberToken;
}

TEST_F(SingleTribeBackendTest, ClosingTheRoomClosesItsConnectionAndIgnoresLateAnswers)
{
    // No event loop runs between opening and closing, so the history's answer cannot have been
    // handled yet.
    room->open(kTribe);
    room->close(); // before the history answered
    // Long enough for the answer to arrive; a check made at once would pass without testing
    // anything.
    QTest::qWait(600);
    EXPECT_EQ(room->room()->connection(), nullptr); // the late history opened nothing
    EXPECT_EQ(room->room()->messages().count(), 0);
}

} // namespace
