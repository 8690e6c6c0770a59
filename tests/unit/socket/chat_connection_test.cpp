/*
 * Checks how a ChatConnection carries events from a chat server to typed subscriptions, through
 * server restarts, unreadable payloads and failing handlers. The live tests start a local server,
 * point the process-wide configuration at its port and only then make the connection. An event
 * sent to the room travels through the socket to the handlers, which fill lists that the tests
 * wait on while the event loop runs. The session and configuration are shared by the process, so
 * they are saved first and put back afterwards. The remaining tests need no server, as their
 * connection is never opened.
 */
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/chat_connection.h"
#include "core/network/http_exception.h"
#include "core/utilities/json_fields.h"
#include "core/utilities/app_session.h"
#include "live_server.h"
#include "support/run_task.h"
#include "shared/account/account_store.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace tamsel;

namespace {

// An upper limit only: each wait returns as soon as its condition holds, so a generous value costs
// nothing when a test passes.
constexpr int kWait = 10000; // ms

// A payload model as the rooms will have them.
struct RoomMessage {
    QString id;
    QString content;

    // Absent content reads as empty text, but content of another type throws. The connection has
    // to cope with that exception when it reads a payload for a subscription.
    static RoomMessage fromJson(const QJsonObject &json)
    {
        const QJsonValue content = json.value(QLatin1String("content"));
        if (!content.isUndefined() && !content.isString())
            throw JsonTypeError::mismatch(content, "String?");
        // Going through a variant lets the id be a number or a text: 1 becomes "1" and "2" stays
        // "2". A missing id becomes empty text.
        return {json.value(QLatin1String("id")).toVariant().toString(), content.toString()};
    }
};

// A model that also reads the JSON reader's objects, as the room's models do.
struct LaidOutMessage {
    QString content;
    // Records which overload built the object, so a test can tell which reader the connection
    // chose.
    bool fromBytes = false;

    // One body serves both object types, so the two ways of reading cannot differ in their rules.
    template <class Object>
    static LaidOutMessage read(const Object &json, bool fromBytes)
    {
        return {json::optString(json, "content").value_or(QString()), fromBytes};
    }
    static LaidOutMessage fromJson(const QJsonObject &json) { return read(json, false); }
    // With both overloads present the connection is expected to use this one, which the test on
    // unreadable payloads checks through fromBytes.
    static LaidOutMessage fromJson(const json::ByteObject &json) { return read(json, true); }
};

// Gives each test a running server and a connection that is set up but not yet open, so
// subscriptions can be made before the first socket exists.
class ChatConnectionLiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The skip comes before anything is saved or changed. The server pointer is then still
        // null, which is how TearDown knows there is nothing to restore.
        if (const QString missing = test::chatServerUnavailable(); !missing.isEmpty())
            GTEST_SKIP() << "the local chat server cannot run: " << missing.toStdString();
        savedConfig = AppConfig::instance();
        savedSession = session();
        // A recognisable token, which the server reports back as the socket's authorization in the
        // first test.
        session().sessionToken = QStringLiteral("tok-7");
        ProfileModel me;
        me.id = 7;
        account.takeLoaded(me);
        server = std::make_unique<test::ChatServerProcess>(test::backendDir());
        ASSERT_TRUE(server->start()) << server->errorText().toStdString();
        AppConfig config = AppConfig::instance();
        config.chatScheme = QStringLiteral("http");
        config.chatHost = QStringLiteral("127.0.0.1");
        // The port is read after the server has started, and it must be in the configuration
        // before the connection is opened.
        config.chatPort = server->port();
        AppConfig::setInstance(config);
        // "4" is the room: the server reports it as the socket's tribe_id, and sendToRoom
        // addresses the same one.
        connection = std::make_unique<ChatConnection>(QStringLiteral("4"));
        // A short delay, so the restart test does not spend its time waiting for the next attempt.
        connection->setReconnectDelay(std::chrono::milliseconds(200));
        // The connection is also the context object, so the handler that uses this fixture goes
        // away together with it.
        QObject::connect(connection.get(), &ChatConnection::stateChanged, connection.get(),
                         [this] { states << connection->state(); });
    }
    void TearDown() override
    {
        if (!server)
            return; // skipped before the set-up
        // The connection is missing when the server failed to start, as the set-up stops at that
        // point. Closing is awaited so that it finishes while the server is still running.
        if (connection)
            test::runTask(connection->close());
        connection.reset();
        server.reset();
        session() = savedSession;
        AppConfig::setInstance(savedConfig);
    }

    // The wait keeps the event loop running, without which the socket could not make any progress.
    bool waitConnected(int timeout = kWait)
    {
        return QTest::qWaitFor([&] { return connection->state() == ChatConnection::State::Connected; }, timeout);
    }
    bool sendToRoom(const QString &event, const QJsonValue &payload)
    {
        return server->emitEvent(event, payload, QStringLiteral("4"));
    }

    AppConfig savedConfig;
    AppSession savedSession;
    // The signed-in user the connection names (this test has no registry).
    AccountStore account;
    std::unique_ptr<test::ChatServerProcess> server;
    std::unique_ptr<ChatConnection> connection;
    QList<ChatConnection::State> states;
};

} // namespace

// Subscriptions belong to the connection and not to a socket. This test makes them before the
// first socket, while the server is down and before a reopening, and expects each to hear the
// events of the next socket without being renewed.
TEST_F(ChatConnectionLiveTest, SubscriptionsHearEverySocketTheConnectionOpensAcrossServerRestarts)
{
    using State = ChatConnection::State;
    // Subscribed before any socket exists: it still counts.
    QList<RoomMessage> messages;
    ChatSubscription onMessage = connection->subscribe<RoomMessage>(
        "message", [&](const RoomMessage &m) { messages << m; });
    // Keeps the name of every event in order, which shows later that nothing was delivered twice
    // after the reconnect.
    QStringList everything;
    ChatSubscription onAny = connection->subscribeAll([&](const SocketIoEvent &event) { everything << event.name(); });

    connection->open();
    ASSERT_TRUE(waitConnected());
    EXPECT_EQ(states, (QList<State>{State::Connecting, State::Connected}));
    const QJsonArray sockets = server->sockets();
    // Two subscriptions still share a single socket.
    ASSERT_EQ(sockets.size(), 1);
    EXPECT_EQ(sockets.first().toObject().value("tribe_id").toString(), "4");
    EXPECT_EQ(sockets.first().toObject().value("authorization").toString(), "tok-7");

    ASSERT_TRUE(sendToRoom("message", QJsonObject{{"id", 1}, {"content", "first"}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages.size() == 1; }, kWait));
    EXPECT_EQ(messages.first().id, "1");
    EXPECT_EQ(messages.first().content, "first");

    // The server dies: the connection goes down, and a subscription made meanwhile counts too.
    const int port = server->port();
    server->kill();
    // Leaving Connected and reaching ReconnectPending are awaited separately, so that the new
    // subscription is made while the connection is down.
    ASSERT_TRUE(QTest::qWaitFor([&] { return connection->state() != State::Connected; }, kWait));
    QList<QJsonObject> actions;
    ChatSubscription onAction = connection->subscribe<QJsonObject>(
        "user_action", [&](const QJsonObject &payload) { actions << payload; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return connection->state() == State::ReconnectPending; }, kWait));

    ASSERT_TRUE(server->start(port)) << server->errorText().toStdString();
    // More time than usual, since this covers the server coming back as well as the next
    // connection attempt.
    ASSERT_TRUE(waitConnected(20000));
    // The server must list the socket too before anything is sent, because an event for a room
    // without sockets would reach nobody.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->sockets().size() == 1; }, kWait));
    ASSERT_TRUE(sendToRoom("message", QJsonObject{{"id", "2"}, {"content", "after the restart"}}));
    ASSERT_TRUE(sendToRoom("user_action", QJsonObject{{"action", "update-title"}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages.size() == 2 && actions.size() == 1; }, kWait));
    EXPECT_EQ(messages.last().content, "after the restart");
    EXPECT_EQ(actions.first().value("action").toString(), "update-title");
    EXPECT_EQ(everything, (QStringList{"message", "message", "user_action"}));

    // An ended subscription hears nothing more; the others go on.
    onMessage.reset();
    ASSERT_TRUE(sendToRoom("message", QJsonObject{{"id", 3}}));
    // The fourth name proves that the event arrived, so the unchanged message count means the
    // ended subscription was passed over and not merely that the event was late.
    ASSERT_TRUE(QTest::qWaitFor([&] { return everything.size() == 4; }, kWait));
    EXPECT_EQ(messages.size(), 2);

    // Closing leaves the connection idle; opened again, the subscriptions still hear it.
    test::runTask(connection->close());
    EXPECT_EQ(connection->state(), State::Idle);
    // Closing ends the socket but not the subscriptions, so this one needs no renewal before the
    // connection is opened again.
    EXPECT_TRUE(onAction.isActive());
    connection->open();
    ASSERT_TRUE(waitConnected());
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->sockets().size() == 1; }, kWait));
    ASSERT_TRUE(sendToRoom("user_action", QJsonObject{{"action", "remove-user"}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return actions.size() == 2; }, kWait));
}

// Three subscriptions read the same event in different ways. Of the three events sent, the raw one
// hears all and the two models hear two each, since the first has content they cannot read.
TEST_F(ChatConnectionLiveTest, APayloadThatDoesNotReadIsLeftOutWithoutStoppingTheOthers)
{
    QList<RoomMessage> messages;
    QList<QJsonValue> raw;
    ChatSubscription typed = connection->subscribe<RoomMessage>("message", [&](const RoomMessage &m) { messages << m; });
    ChatSubscription whole = connection->subscribe<QJsonValue>("message", [&](const QJsonValue &v) { raw << v; });
    QList<LaidOutMessage> laidOut;
    ChatSubscription bytes = connection->subscribe<LaidOutMessage>("message", [&](const LaidOutMessage &m) { laidOut << m; });
    connection->open();
    ASSERT_TRUE(waitConnected());

    ASSERT_TRUE(sendToRoom("message", QJsonObject{{"id", 1}, {"content", 5}})); // content of the wrong type
    ASSERT_TRUE(sendToRoom("message", QJsonValue("not an object")));           // reads as an empty object
    ASSERT_TRUE(sendToRoom("message", QJsonObject{{"content", "مرحبا"}}));
    // The raw list counts every event, so reaching 3 means that the unreadable one was delivered
    // as well.
    ASSERT_TRUE(QTest::qWaitFor([&] { return raw.size() == 3; }, kWait));
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages.size() == 2; }, kWait));
    // The first message kept comes from the text payload. Read as an empty object it has neither
    // id nor content, and the empty id tells it apart from the event that was left out.
    EXPECT_EQ(messages.first().id, "");
    EXPECT_EQ(raw.at(1), QJsonValue("not an object"));
    // Read from the JSON reader's layout, with the same outcome.
    ASSERT_EQ(laidOut.size(), 2);
    EXPECT_TRUE(laidOut.at(0).fromBytes);
    EXPECT_EQ(laidOut.at(0).content, "");
    EXPECT_EQ(laidOut.at(1).content, "مرحبا");
}

// A subscription that ends itself, or another, while an event is delivered.
TEST_F(ChatConnectionLiveTest, AHandlerMayEndSubscriptionsWhileTheEventIsDelivered)
{
    int first = 0, second = 0;
    // Both are declared before the handlers are made, because the first handler refers to the two
    // of them.
    ChatSubscription a, b;
    // On the first event this handler ends itself and the other subscription, whose turn has not
    // come yet. The counts stay at 1 and 0, so a subscription ended during delivery must be
    // skipped in that same round.
    a = connection->subscribe<QJsonObject>("message", [&](const QJsonObject &) {
        ++first;
        a.reset();
        b.reset();
    });
    b = connection->subscribe<QJsonObject>("message", [&](const QJsonObject &) { ++second; });
    connection->open();
    ASSERT_TRUE(waitConnected());
    ASSERT_TRUE(sendToRoom("message", QJsonObject{}));
    ASSERT_TRUE(sendToRoom("message", QJsonObject{}));
    // Nothing is expected to happen, so there is no condition to wait for. A fixed pause gives
    // both events time to arrive.
    QTest::qWait(300);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(connection->subscriptionCount(), 0);
}

TEST(ChatConnection, ASubscriptionOutlivingItsConnectionEndsQuietly)
{
    ChatSubscription kept;
    {
        // The inner block destroys the connection while the subscription lives on. The
        // subscription must notice this and not reach back to an object that is gone.
        ChatConnection connection;
        kept = connection.subscribe<QJsonObject>("joined", [](const QJsonObject &) {});
        EXPECT_TRUE(kept.isActive());
        EXPECT_EQ(connection.state(), ChatConnection::State::Idle);
    }
    EXPECT_FALSE(kept.isActive());
    // Ending a subscription that is already over must do nothing.
    kept.reset();
}

// A handler that throws used to take the socket's delivery down with it: the handlers after
// it never heard the event, and the exception left the socket's slot.
TEST(ChatConnection, AHandlerThatThrowsIsLoggedAndTheOthersStillHearTheEvent)
{
    // The connection is never opened: the event is decoded from text and handed straight to
    // deliver, so the test needs no server.
    ChatConnection connection;
    int heard = 0;
    // Subscribed first, so that its exception comes before the other handler's turn.
    const ChatSubscription failing = connection.subscribe<QJsonObject>("message", [](const QJsonObject &) {
        throw std::runtime_error("the handler failed");
    });
    const ChatSubscription listening = connection.subscribe<QJsonObject>("message", [&heard](const QJsonObject &) { ++heard; });
    // In the Socket.IO format the leading 2 marks an event, and the array after it holds the name
    // followed by the payload.
    const std::optional<SocketIoEvent> event = SocketIoEvent::decode(QStringLiteral("2[\"message\",{\"id\":1}]"));
    ASSERT_TRUE(event.has_value());
    // The exception must not leave deliver, and the count below shows that the round went on after
    // it.
    EXPECT_NO_THROW(connection.deliver(*event));
    EXPECT_EQ(heard, 1);
}

// Views compare the state with its names, never with a number or a text.
TEST(ChatConnection, ViewsSeeTheStateByName)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    // QML reads an unknown enum name as undefined without failing, so a list of five entries alone
    // would not prove that the names exist. For that reason two of them are also compared with the
    // C++ values.
    component.setData("import QtQml\nimport Tamsel\nQtObject { property var names: [ChatConnection.Idle, "
                      "ChatConnection.Connecting, ChatConnection.Connected, ChatConnection.ReconnectPending, "
                      "ChatConnection.Closing] }",
                      QUrl(QStringLiteral("qrc:/chat_connection_state.qml")));
    std::unique_ptr<QObject> object(component.create());
    // Creation gives null when the import or the text has an error, and the component's own
    // message then says why.
    ASSERT_TRUE(object) << component.errorString().toStdString();
    const QVariantList names = object->property("names").toList();
    ASSERT_EQ(names.size(), 5);
    EXPECT_EQ(names.at(2).toInt(), int(ChatConnection::State::Connected));
    EXPECT_EQ(names.at(3).toInt(), int(ChatConnection::State::ReconnectPending));
}
