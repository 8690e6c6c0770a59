/*
 * Drives the application's socket helper against the local chat server, a TCP listener that never
 * answers, a scripted WebSocket server that breaks its connections, and an address that cannot be
 * used. The fixture saves the global configuration and session, fills the dependency container and
 * takes the helper from it. A test then points the configuration at its server before it calls
 * initializeSocket, and the tear-down disposes the helper before it puts the globals back. The
 * waits run the Qt event loop, which lets the sockets and timers make progress.
 */
#include "core/config/app_config.h"
#include "support/run_task.h"
#include "core/di/injection.h"
#include "core/network/socket_helper.h"
#include "core/utilities/app_session.h"
#include "live_server.h"
#include "support/signed_in_user.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>
#include <gtest/gtest.h>

using namespace tamsel;

namespace {

// An upper bound, not a pause: qWaitFor returns as soon as its condition holds. It has to stay
// above the three-second reconnect delay, which some waits sit through.
constexpr int kHelperWait = 10000; // ms

class SocketHelperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both copies are taken before anything is changed, because the tear-down writes them back
        // over the globals.
        savedConfig = AppConfig::instance();
        savedSession = session();
        session().sessionToken = QStringLiteral("tok-7");
        configureDependencies(PlatformEnvironment::Test);
        test::signInAs(7);
        helper = getIt().get<SocketHelper>();
    }
    void TearDown() override
    {
        // GoogleTest runs the tear-down even after a skip in the set-up. The saved copies were
        // never filled then, so going on would overwrite the globals with default values.
        if (!helper)
            return; // skipped before the set-up
        // Runs for tests that already disposed the helper too, so forceDispose has to accept a
        // second call. It comes before the container is reset and the configuration restored,
        // while all that the helper was set up with is still in place.
        tamsel::test::runTask(helper->forceDispose());
        helper.reset();
        getIt().reset();
        session() = savedSession;
        AppConfig::setInstance(savedConfig);
    }

    // Replaces only the chat address and keeps the rest of the configuration. The tests call it
    // before initializeSocket, so that the first attempt already goes to this address.
    void pointAt(const QString &host, int port)
    {
        AppConfig config = AppConfig::instance();
        config.chatScheme = QStringLiteral("http");
        config.chatHost = host;
        config.chatPort = port;
        AppConfig::setInstance(config);
    }
    void startServer(QStringList args = {})
    {
        server = std::make_unique<test::ChatServerProcess>(test::backendDir(), args);
        ASSERT_TRUE(server->start()) << server->errorText().toStdString();
        // The port is asked for once the process is up, so a test can go straight on to
        // initializeSocket.
        pointAt(QStringLiteral("127.0.0.1"), server->port());
    }
    bool waitConnected(int timeout = kHelperWait)
    {
        return QTest::qWaitFor([&] { return helper->isConnected(); }, timeout);
    }
    // Stricter than "not connected": after a disconnection by the server the socket object is
    // still there, and only a disposal brings all three to rest.
    bool isIdle() const
    {
        return !helper->socket() && !helper->isConnecting() && !helper->isReconnectScheduled();
    }

    AppConfig savedConfig;
    AppSession savedSession;
    std::shared_ptr<SocketHelper> helper;
    std::unique_ptr<test::ChatServerProcess> server;
};

// The tests that need the local chat server.
class SocketHelperLiveTest : public SocketHelperTest {
protected:
    void SetUp() override
    {
        // Checked before the base set-up, so a skipped test leaves the helper null and the globals
        // untouched.
        if (const QString missing = test::chatServerUnavailable(); !missing.isEmpty())
            GTEST_SKIP() << "the local chat server cannot run: " << missing.toStdString();
        SocketHelperTest::SetUp();
    }
};

} // namespace

TEST_F(SocketHelperLiveTest, ConnectsOnceWithTheSessionAndKeepsJoinedHandlersAcrossServerRestarts)
{
    startServer();
    EXPECT_EQ(helper, getIt().get<SocketHelper>()); // one for the whole process

    int registeredTooEarly = 0;
    // A listener given before there is a socket is dropped, not kept for later; its count is still
    // 0 at the end of the test, after two events.
    helper->addEventListener([&](const QJsonObject &) { ++registeredTooEarly; }); // no socket yet

    helper->initializeSocket();
    SocketIoClient *first = helper->socket();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(helper->isConnecting());
    helper->initializeSocket(); // an attempt is under way: nothing happens
    EXPECT_EQ(helper->socket(), first);
    ASSERT_TRUE(waitConnected());
    EXPECT_FALSE(helper->isConnecting());
    helper->initializeSocket(); // connected: nothing happens
    EXPECT_EQ(helper->socket(), first);

    const QJsonArray sockets = server->sockets();
    ASSERT_EQ(sockets.size(), 1);
    const QJsonObject seen = sockets.first().toObject();
    EXPECT_EQ(seen.value("authorization").toString(), "tok-7");
    // An absent key also reads as an empty text here, so this holds whether an empty tribe was
    // sent or none.
    EXPECT_EQ(seen.value("tribe_id").toString(), "");
    EXPECT_EQ(seen.value("user_id").toString(), "7");

    QList<QJsonObject> joined;
    helper->addEventListener([&](const QJsonObject &payload) { joined << payload; });
    const QJsonObject payload{{"action", "joined"}, {"user_id", 7}, {"tribe_id", 4}};
    ASSERT_TRUE(server->emitEvent("joined", payload, {}, "7"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return joined.size() == 1; }, kHelperWait));
    EXPECT_EQ(joined.first(), payload);

    // The configuration still names this port, so the new server process must take the same one
    // for the helper to find it.
    const int port = server->port();
    server->kill();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !helper->isConnected(); }, kHelperWait));
    // A killed server is a lost connection, not one that was ended on purpose, so the helper plans
    // a new attempt.
    EXPECT_TRUE(helper->isReconnectScheduled());
    ASSERT_TRUE(server->start(port)) << server->errorText().toStdString();
    ASSERT_TRUE(waitConnected(20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return server->sockets().size() == 1; }, kHelperWait));

    // The handler was registered once, before the restart, and must hear the new server without
    // being added again.
    ASSERT_TRUE(server->emitEvent("joined", payload, {}, "7"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return joined.size() == 2; }, kHelperWait));
    EXPECT_EQ(registeredTooEarly, 0);
}

TEST_F(SocketHelperLiveTest, RefusedConnectionIsTriedAgainThreeSecondsLater)
{
    // The server knows user 1 with the token "good", while the session is user 7 with "tok-7", so
    // the connection is refused.
    startServer({"--user", "1:good"});
    helper->initializeSocket();
    ASSERT_TRUE(QTest::qWaitFor([&] { return helper->isReconnectScheduled(); }, kHelperWait));
    EXPECT_FALSE(helper->isConnecting());

    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return helper->isConnecting(); }, kHelperWait));
    // The clock starts a little after the delay did, when the wait above noticed it, hence the 250
    // ms of slack: with a delay of 3000 ms, at least 2750 must pass.
    EXPECT_GE(clock.elapsed(), SocketHelper::reconnectDelay.count() - 250);
    // The second attempt is refused too and must plan a third, so the retry is not a single one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return helper->isReconnectScheduled() && !helper->isConnecting(); }, kHelperWait));
}

TEST_F(SocketHelperTest, UnusableAddressSchedulesAReconnection)
{
    // With an empty host no socket is made at all, yet the helper still plans another attempt
    // instead of stopping.
    pointAt(QString(), 3000);
    helper->initializeSocket();
    EXPECT_EQ(helper->socket(), nullptr);
    EXPECT_FALSE(helper->isConnecting());
    EXPECT_TRUE(helper->isReconnectScheduled());
}

TEST_F(SocketHelperLiveTest, DisconnectionAskedForByTheServerIsFinal)
{
    startServer();
    helper->initializeSocket();
    ASSERT_TRUE(waitConnected());
    ASSERT_TRUE(server->disconnectAll());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !helper->isConnected(); }, kHelperWait));
    EXPECT_FALSE(helper->isReconnectScheduled());
    // The socket object outlives the disconnection, so its own retry state can be checked beside
    // the helper's: neither of the two may try again.
    EXPECT_FALSE(helper->socket()->isReconnecting());
    EXPECT_FALSE(helper->isConnecting());

    // Nothing is left to report a disconnection: closing does not wait.
    QElapsedTimer clock;
    clock.start();
    tamsel::test::runTask(helper->forceDispose());
    EXPECT_LT(clock.elapsed(), SocketHelper::disposeTimeout.count());
    EXPECT_TRUE(isIdle());
}

TEST_F(SocketHelperLiveTest, ForceDisposeClosesAConnectedSocketWithoutWaitingOut)
{
    startServer();
    helper->initializeSocket();
    ASSERT_TRUE(waitConnected());
    helper->addEventListener([](const QJsonObject &) {});

    QElapsedTimer clock;
    clock.start();
    tamsel::test::runTask(helper->forceDispose());
    // Ending under the limit shows that the reported disconnection finished the disposal, not its
    // timeout.
    EXPECT_LT(clock.elapsed(), SocketHelper::disposeTimeout.count());
    EXPECT_TRUE(isIdle());
    EXPECT_TRUE(QTest::qWaitFor([&] { return server->sockets().isEmpty(); }, kHelperWait));
}

TEST_F(SocketHelperTest, ForceDisposeGivesUpAfterFiveSecondsWhenTheServerIsSilent)
{
    QTcpServer silent; // takes the connection and never answers the handshake
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    pointAt(QStringLiteral("127.0.0.1"), silent.serverPort());
    helper->initializeSocket();
    // The TCP connection is made but the handshake has no answer, so the disposal below starts in
    // the middle of an attempt.
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.hasPendingConnections(); }, kHelperWait));
    EXPECT_TRUE(helper->isConnecting());

    QElapsedTimer clock;
    clock.start();
    tamsel::test::runTask(helper->forceDispose());
    EXPECT_GE(clock.elapsed(), SocketHelper::disposeTimeout.count() - 250);
    EXPECT_TRUE(isIdle());
}

// A server that accepts and then fails every connection gets a new one after each failure, for
// as long as it fails: the helper's reconnections have no end.
TEST_F(SocketHelperTest, AServerThatFailsEveryConnectionGetsAReconnectionAfterEachFailure)
{
    QWebSocketServer ws(QStringLiteral("failing"), QWebSocketServer::NonSecureMode);
    ASSERT_TRUE(ws.listen(QHostAddress::LocalHost));
    int connections = 0;
    QList<QWebSocket *> peers;
    QObject::connect(&ws, &QWebSocketServer::newConnection, [&] {
        QWebSocket *peer = ws.nextPendingConnection();
        peers << peer;
        ++connections;
        QObject::connect(peer, &QWebSocket::textMessageReceived, [peer](const QString &m) {
            if (m.startsWith("40")) {
                peer->sendTextMessage(R"(40{"sid":"n1"})");
                // The leading 4 marks an Engine.IO message, but what follows is no Socket.IO
                // packet, so the connection fails just after it was accepted.
                peer->sendTextMessage("4not a packet");
            }
        });
        peer->sendTextMessage(R"(0{"sid":"e1","upgrades":[],"pingInterval":25000,"pingTimeout":20000})");
    });
    pointAt(QStringLiteral("127.0.0.1"), ws.serverPort());
    // The default is checked before it is shortened: at 3000 ms each, twelve reconnections would
    // take 36 seconds, well over the 10 that the wait below allows.
    EXPECT_EQ(SocketHelper::reconnectDelay, std::chrono::milliseconds(3000));
    helper->setReconnectDelay(std::chrono::milliseconds(20));

    helper->initializeSocket();
    ASSERT_TRUE(QTest::qWaitFor([&] { return helper->reconnectCount() >= 12; }, kHelperWait));
    EXPECT_GE(connections, 12);
    QCoro::waitFor(helper->forceDispose());
    EXPECT_FALSE(helper->isReconnectScheduled());
    // Deleting the peers drops their connections, so it waits until the helper is disposed and has
    // no reason to reconnect.
    qDeleteAll(peers);
}
