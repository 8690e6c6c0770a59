/*
 * Checks the Socket.IO client against the local chat server, against WebSocket servers scripted
 * here, and through direct calls to its size limit and handshake parser. A test fills in the
 * options, creates the client and attaches its connection spies before open, so that no early
 * signal is missed. The scripted servers exchange raw text frames: the server's open packet
 * starting with 0, the client's 40 to join the namespace, the server's 40 in reply, and then what
 * the test wants to provoke. Much of the checking is about which endings lead to a reconnection
 * and which are final.
 */
#include "core/network/socket_io/engine_io_packet.h"
#include "core/network/socket_io/socket_io_client.h"
#include "live_server.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>
#include <gtest/gtest.h>

#include <functional>

using namespace tamsel;
using namespace std::chrono_literals;

namespace {

constexpr int kWait = 10000; // ms: the bound of every wait on a signal

// The count is the total since the spy was made, not the number of new signals: after one
// connection, waiting for the second one means asking for 2. A signal that came before the call
// counts, so the wait cannot miss it.
bool waitCount(const QSignalSpy &spy, int count, int timeout = kWait)
{
    return QTest::qWaitFor([&] { return spy.count() >= count; }, timeout);
}

// The token travels as a bare Authorization header and the two ids in the query. The reconnection
// settings keep their defaults.
SocketIoOptions optionsFor(const QString &token, const QString &tribeId, const QString &userId)
{
    SocketIoOptions o;
    o.extraHeaders = {{"Authorization", token.toUtf8()}};
    o.query = {{"tribe_id", tribeId}, {"user_id", userId}};
    return o;
}

// Holds only the server. Each client is a local of its test, so it is destroyed before the server
// process object.
class SocketIoClientLive : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const QString missing = test::chatServerUnavailable(); !missing.isEmpty())
            GTEST_SKIP() << "the local chat server cannot run: " << missing.toStdString();
    }
    void startServer(QStringList args = {})
    {
        server = std::make_unique<test::ChatServerProcess>(test::backendDir(), args);
        ASSERT_TRUE(server->start()) << server->errorText().toStdString();
    }
    std::unique_ptr<test::ChatServerProcess> server;
};

} // namespace

TEST_F(SocketIoClientLive, SendsHeaderAndQueryAndDeliversEventsToListeners)
{
    startServer();
    // The user id holds a plus and an ampersand on purpose: sent unescaped in a query, they could
    // be read as a space and as the start of another parameter.
    SocketIoClient client(QUrl(server->url()), optionsFor("tok-1", "12", "a+b&c"));
    QSignalSpy connected(&client, &SocketIoClient::connected);
    client.open();
    ASSERT_TRUE(waitCount(connected, 1));
    EXPECT_FALSE(client.id().isEmpty());

    const QJsonArray sockets = server->sockets();
    ASSERT_EQ(sockets.size(), 1);
    const QJsonObject seen = sockets.first().toObject();
    EXPECT_EQ(seen.value("authorization").toString(), "tok-1");
    EXPECT_EQ(seen.value("tribe_id").toString(), "12");
    EXPECT_EQ(seen.value("user_id").toString(), "a+b&c");

    QList<QJsonArray> messages;
    const auto id = client.on("message", [&](const QJsonArray &args) { messages << args; });
    int otherCalls = 0;
    client.on("joined", [&](const QJsonArray &) { ++otherCalls; });
    // Fires for an event whether or not a listener is attached to its name, which makes it the
    // sign of arrival that the check after off needs.
    QSignalSpy any(&client, &SocketIoClient::eventReceived);

    const QJsonObject payload{{"id", 5}, {"content", "مرحبا"}};
    ASSERT_TRUE(server->emitEvent("message", payload, "12"));
    ASSERT_TRUE(waitCount(any, 1));
    ASSERT_EQ(messages.size(), 1);
    // A listener gets the arguments that follow the event's name, so one payload arrives as an
    // array of one element.
    EXPECT_EQ(messages.first(), QJsonArray{payload});
    EXPECT_EQ(any.first().at(0).toString(), "message");
    EXPECT_EQ(otherCalls, 0);

    client.off(id);
    ASSERT_TRUE(server->emitEvent("message", payload)); // to everyone
    ASSERT_TRUE(waitCount(any, 2));
    // The second event has arrived by now, as the spy shows, so a count still at 1 means the
    // removed listener was not called, rather than not called yet.
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(SocketIoClientLive, ReconnectsAfterServerRestartWithListenersStillAttached)
{
    startServer();
    SocketIoClient client(QUrl(server->url()), optionsFor("tok", "", "7"));
    QSignalSpy connected(&client, &SocketIoClient::connected);
    QSignalSpy disconnected(&client, &SocketIoClient::disconnected);
    QList<QJsonObject> joined;
    // Attached once, before the first connection; listeners belong to the client, not to a
    // connection, and must still be there after the restart.
    client.on("joined", [&](const QJsonArray &args) { joined << args.first().toObject(); });
    client.open();
    ASSERT_TRUE(waitCount(connected, 1));

    // The client's address is fixed when it is created, so the restarted server has to listen on
    // the same port.
    const int port = server->port();
    server->kill();
    ASSERT_TRUE(waitCount(disconnected, 1));
    EXPECT_EQ(disconnected.first().at(0).toString(), "transport close");
    EXPECT_TRUE(client.isReconnecting());

    ASSERT_TRUE(server->start(port)) << server->errorText().toStdString();
    // Given more time than the other waits: the server must come up first, and attempts made
    // meanwhile can fail and be followed by another delay.
    ASSERT_TRUE(waitCount(connected, 2, 20000));

    ASSERT_TRUE(server->emitEvent("joined", QJsonObject{{"action", "joined"}, {"tribe_id", 3}}, {}, "7"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !joined.isEmpty(); }, kWait));
    EXPECT_EQ(joined.first().value("tribe_id").toInt(), 3);
}

TEST_F(SocketIoClientLive, RefusedTokenGivesConnectErrorAndNoReconnection)
{
    // The server accepts user 1 only with the token "good"; the client below gives the right id
    // with the wrong token.
    startServer({"--user", "1:good"});
    SocketIoClient client(QUrl(server->url()), optionsFor("bad", "", "1"));
    QSignalSpy errors(&client, &SocketIoClient::connectError);
    client.open();
    ASSERT_TRUE(waitCount(errors, 1));
    EXPECT_EQ(errors.first().at(0).toString(), "unauthorized");
    EXPECT_EQ(client.state(), SocketIoClient::State::Disconnected);
    // A refusal is final for the client itself. SocketHelper is the one that plans a new attempt
    // after it.
    EXPECT_FALSE(client.isReconnecting());
}

TEST_F(SocketIoClientLive, DisconnectsAskedForByEitherSideAreFinal)
{
    startServer();
    SocketIoClient client(QUrl(server->url()), optionsFor("tok", "", "7"));
    QSignalSpy connected(&client, &SocketIoClient::connected);
    QSignalSpy disconnected(&client, &SocketIoClient::disconnected);
    client.open();
    ASSERT_TRUE(waitCount(connected, 1));

    ASSERT_TRUE(server->disconnectAll());
    ASSERT_TRUE(waitCount(disconnected, 1));
    EXPECT_EQ(disconnected.last().at(0).toString(), "io server disconnect");
    EXPECT_FALSE(client.isReconnecting());

    // Final means only that the client does not return by itself: the same object can be opened
    // again.
    client.open();
    ASSERT_TRUE(waitCount(connected, 2));
    client.close(); // reported at once
    // Checked without running the event loop, so close has to emit its signal before it returns.
    ASSERT_EQ(disconnected.count(), 2);
    EXPECT_EQ(disconnected.last().at(0).toString(), "io client disconnect");
    EXPECT_FALSE(client.isReconnecting());
    // The server learns of the closing over the network, so its side needs a wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server->sockets().isEmpty(); }, kWait));
}

TEST_F(SocketIoClientLive, AnswersTheServersPings)
{
    // A ping every 100 ms with 100 ms to answer it, so that a client that stays quiet is dropped
    // well within the wait below.
    startServer({"--ping-interval", "100", "--ping-timeout", "100"});
    SocketIoClient client(QUrl(server->url()), optionsFor("tok", "", "7"));
    QSignalSpy connected(&client, &SocketIoClient::connected);
    QSignalSpy disconnected(&client, &SocketIoClient::disconnected);
    client.open();
    ASSERT_TRUE(waitCount(connected, 1));
    // Ten ping rounds: without pongs the server would have closed the connection after two.
    QTest::qWait(1000);
    EXPECT_EQ(disconnected.count(), 0);
    EXPECT_TRUE(client.isConnected());
    EXPECT_EQ(server->sockets().size(), 1);
}

// A scripted Engine.IO server: opens with short ping values, accepts the namespace, pings
// once and then falls silent.
TEST(SocketIoClientProtocol, MissedPingIsALostConnectionAndReconnects)
{
    QWebSocketServer ws(QStringLiteral("silent"), QWebSocketServer::NonSecureMode);
    ASSERT_TRUE(ws.listen(QHostAddress::LocalHost));
    QList<QWebSocket *> peers;
    QStringList received;
    QObject::connect(&ws, &QWebSocketServer::newConnection, [&] {
        QWebSocket *peer = ws.nextPendingConnection();
        peers << peer;
        QObject::connect(peer, &QWebSocket::textMessageReceived, [&, peer](const QString &m) {
            received << m;
            if (m == "40") {
                peer->sendTextMessage(R"(40{"sid":"n1"})");
                // The one ping this connection gets, which the client must answer with a 3. After
                // it the client hears nothing more.
                peer->sendTextMessage("2");
            }
        });
        // Interval and timeout add up to the longest silence the client accepts: 100 + 100 = 200
        // ms, after which it must report the loss itself.
        peer->sendTextMessage(R"(0{"sid":"e1","upgrades":[],"pingInterval":100,"pingTimeout":100,"maxPayload":1000})");
    });

    SocketIoOptions options;
    // With the delay and its maximum both at 50 ms, the pause between attempts cannot grow.
    options.reconnectionDelay = 50ms;
    options.reconnectionDelayMax = 50ms;
    SocketIoClient client(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(ws.serverPort())), options);
    QSignalSpy disconnected(&client, &SocketIoClient::disconnected);
    QSignalSpy attempts(&client, &SocketIoClient::reconnectAttempt);
    client.open();

    ASSERT_TRUE(waitCount(disconnected, 1));
    EXPECT_EQ(disconnected.first().at(0).toString(), "ping timeout");
    // Only the first two frames are compared, because a reconnection adds another 40 to the same
    // list.
    EXPECT_EQ(received.mid(0, 2), (QStringList{"40", "3"}));
    ASSERT_TRUE(waitCount(attempts, 1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return peers.size() >= 2; }, kWait));
    // Closed before the peers are deleted; otherwise their loss would start another reconnection.
    client.close();
    qDeleteAll(peers);
}

TEST(SocketIoClientProtocol, GivesUpAfterTheConfiguredAttempts)
{
    QTcpServer probe; // a port with nobody behind it
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    // Listening first and then closing gives a port that was free a moment ago, so connections to
    // it are refused.
    probe.close();

    SocketIoOptions options;
    options.reconnectionAttempts = 2;
    options.reconnectionDelay = 20ms;
    options.reconnectionDelayMax = 40ms;
    SocketIoClient client(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)), options);
    QSignalSpy errors(&client, &SocketIoClient::connectError);
    QSignalSpy attempts(&client, &SocketIoClient::reconnectAttempt);
    QSignalSpy failed(&client, &SocketIoClient::reconnectFailed);
    client.open();

    ASSERT_TRUE(waitCount(failed, 1));
    // The first try is not counted as an attempt: 1 + 2 = 3 errors, against two reconnectAttempt
    // signals numbered 1 and 2.
    EXPECT_EQ(errors.count(), 3); // the first try and two attempts
    ASSERT_EQ(attempts.count(), 2);
    EXPECT_EQ(attempts.at(0).at(0).toInt(), 1);
    EXPECT_EQ(attempts.at(1).at(0).toInt(), 2);
    EXPECT_FALSE(client.isReconnecting());
}

namespace {

// A scripted Engine.IO server that accepts every connection (handshake and namespace) and
// then breaks it with `afterConnect`, a frame or an action of its own.
class HostileServer {
public:
    // The handshake goes out as soon as a peer connects, while afterConnect runs only after the
    // namespace is accepted, so the client has had its full connection when the trouble begins.
    // The default handshake is valid and its ping interval is 25 seconds, so silence does not end
    // a short test first.
    explicit HostileServer(std::function<void(QWebSocket *)> afterConnect,
                           QString handshake = R"(0{"sid":"e1","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})")
        : m_server(QStringLiteral("hostile"), QWebSocketServer::NonSecureMode)
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QWebSocketServer::newConnection, [this, afterConnect, handshake] {
            QWebSocket *peer = m_server.nextPendingConnection();
            m_peers << peer;
            ++connections;
            // The function is copied into the handler because it runs long after the constructor's
            // arguments are gone.
            QObject::connect(peer, &QWebSocket::textMessageReceived, [peer, afterConnect](const QString &m) {
                if (m.startsWith("40")) {
                    peer->sendTextMessage(R"(40{"sid":"n1"})");
                    afterConnect(peer);
                }
            });
            peer->sendTextMessage(handshake);
        });
    }
    // The peers are deleted while the server that owns them still exists; each one leaves its
    // parent when deleted, so none is deleted twice. Tests declare this server before their
    // client, so the client is destroyed first.
    ~HostileServer() { qDeleteAll(m_peers); }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort())); }
    int connections = 0;

private:
    QWebSocketServer m_server;
    QList<QWebSocket *> m_peers;
};

} // namespace

// Regression: a 200 MB frame was read whole (over a gigabyte of memory, the event loop
// blocked for half a minute) before the client looked at it.
TEST(SocketIoClientBounds, AMessageOverTheLimitEndsTheConnectionWithAParseError)
{
    // The text alone is 2,097,152 characters, twice the 1 MiB limit that follows from the
    // handshake's maxPayload of 1,000,000.
    HostileServer server([](QWebSocket *peer) { peer->sendTextMessage("42[\"joined\",\"" + QString(2 * 1024 * 1024, 'x') + "\"]"); });
    SocketIoOptions options;
    options.reconnection = false;
    SocketIoClient client(server.url(), options);
    QSignalSpy disconnected(&client, &SocketIoClient::disconnected);
    QSignalSpy events(&client, &SocketIoClient::eventReceived);
    client.open();

    ASSERT_TRUE(waitCount(disconnected, 1));
    EXPECT_EQ(disconnected.first().at(0).toString(), "parse error");
    EXPECT_EQ(events.count(), 0);
    // The server's maxPayload is followed only within bounds: 1,000,000 is raised to 1,048,576 and
    // 4 MiB is taken as it is, while 0 and the huge 2^40 both give the maximum from the options.
    EXPECT_EQ(SocketIoClient::incomingLimitFor(options, 1000000), 1024u * 1024u); // at least 1 MiB
    EXPECT_EQ(SocketIoClient::incomingLimitFor(options, 4 * 1024 * 1024), 4u * 1024u * 1024u);
    EXPECT_EQ(SocketIoClient::incomingLimitFor(options, 0), options.maxIncomingMessageSize);
    EXPECT_EQ(SocketIoClient::incomingLimitFor(options, qint64(1) << 40), options.maxIncomingMessageSize);
}

// Regression: pingInterval + pingTimeout overflowed int, so the liveness check never ran.
TEST(SocketIoClientBounds, PingValuesOutsideTheirBoundsAreAParseError)
{
    // One case for each bound: two values whose sum of 4,000,000,000 does not fit an int, an
    // interval of zero, and an interval one above the largest accepted, 600000.
    for (const char *values : {R"("pingInterval":2000000000,"pingTimeout":2000000000)",
                               R"("pingInterval":0,"pingTimeout":100)", R"("pingInterval":600001,"pingTimeout":100)"}) {
        SCOPED_TRACE(values);
        HostileServer server([](QWebSocket *) {}, QStringLiteral(R"(0{"sid":"e1",%1})").arg(values));
        SocketIoOptions options;
        options.reconnection = false;
        SocketIoClient client(server.url(), options);
        QSignalSpy errors(&client, &SocketIoClient::connectError);
        client.open();
        ASSERT_TRUE(waitCount(errors, 1));
        // The handshake is rejected before the client ever counts as connected, so this comes as a
        // connectError and not as a disconnection.
        EXPECT_EQ(errors.first().at(0).toString(), "parse error");
    }
    // The largest accepted pair; its window is the plain sum, 1,200,000 ms.
    const auto longest = EngineIoHandshake::parse(R"({"sid":"s","pingInterval":600000,"pingTimeout":600000})");
    ASSERT_TRUE(longest);
    EXPECT_EQ(longest->livenessWindow(), std::chrono::milliseconds(1200000));
}

// Regression: the attempt count started again at every successful connection, so a server
// that accepts and then sends a bad packet was reconnected to without end.
TEST(SocketIoClientBounds, TheAttemptCountStartsAgainOnlyAfterAConnectionLasted)
{
    // Each connection is accepted and then broken at once, so none lasts long enough to start the
    // count again. If acceptance alone did that, reconnectFailed would never come.
    HostileServer server([](QWebSocket *peer) { peer->sendTextMessage("4not a packet"); });
    SocketIoOptions options;
    options.reconnectionAttempts = 3;
    options.reconnectionDelay = 10ms;
    options.reconnectionDelayMax = 20ms;
    SocketIoClient client(server.url(), options);
    QSignalSpy disconnected(&client, &SocketIoClient::disconnected);
    QSignalSpy failed(&client, &SocketIoClient::reconnectFailed);
    client.open();

    ASSERT_TRUE(waitCount(failed, 1));
    // Ten times the longest delay of 20 ms, so that a reconnection too many would have time to
    // show up in the counts below.
    QTest::qWait(200);
    EXPECT_EQ(server.connections, 4); // the first and three attempts
    // All four connections were accepted before they broke, so each one ends in a disconnection.
    EXPECT_EQ(disconnected.count(), 4);
    EXPECT_EQ(disconnected.first().at(0).toString(), "parse error");
    EXPECT_FALSE(client.isReconnecting());
    client.close();
}

// Events wait their turn to be handled (a burst is handled a slice at a time): a server that
// sends a burst and then goes away still has every event of it heard, in order, before the
// client says the connection is lost.
TEST(SocketIoClientBounds, EventsReadBeforeTheConnectionWentAreHandledBeforeTheLoss)
{
    constexpr int kBurst = 20000;
    HostileServer server([](QWebSocket *peer) {
        for (int i = 0; i < kBurst; ++i)
            peer->sendTextMessage(QStringLiteral(R"(42["message",{"n":%1,"text":"%2"}])").arg(i).arg(QString(200, 'x')));
        // The closing is sent behind the whole burst, so the client can learn of it while many
        // events still wait to be handled.
        peer->close();
    });
    SocketIoOptions options;
    options.reconnection = false;
    SocketIoClient client(server.url(), options);
    QList<int> heard;
    // The value -1 means that no loss was reported yet; 0 would mean a loss before any event was
    // heard.
    int heardAtLoss = -1;
    client.on("message", [&](const SocketIoEvent &event) { heard << event.payloadObject().value("n").toInt(); });
    QObject::connect(&client, &SocketIoClient::disconnected, [&] { heardAtLoss = int(heard.size()); });
    client.open();

    ASSERT_TRUE(QTest::qWaitFor([&] { return heardAtLoss >= 0; }, 60000));
    // Taken at the moment of the loss, this shows the order of the two; the size checked next
    // shows that nothing was heard afterwards.
    EXPECT_EQ(heardAtLoss, kBurst);
    ASSERT_EQ(heard.size(), kBurst);
    for (int i = 0; i < kBurst; ++i)
        ASSERT_EQ(heard.at(i), i);
    EXPECT_EQ(client.pendingFrames(), 0);
}
