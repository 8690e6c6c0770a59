// Socket.IO events through SocketIoClient beside raw websocket text frames that are only
// parsed as JSON, both received from a server on the loopback. Each side reads every frame
// whole and then the same four fields of its message (id, content, created_at and the
// sender's name), as a chat listener does: the raw client with QJsonDocument, the client
// with the JSON reader (the listener reads them from the event as it was read).

#include "bench_pairs.h"

#include "core/network/socket_io/socket_io_client.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>

#include <functional>

using namespace tamsel;

namespace {

constexpr int kBurst = 2000; // frames per iteration

// A websocket server on the loopback that accepts one client at a time and sends it
// prepared text frames. `greeting` frames go out right after the handshake.
class FrameServer {
public:
    // Listening without a port lets the system choose a free one, which port() then tells the
    // clients. The greeting is kept for each client that completes the handshake.
    explicit FrameServer(QList<QByteArray> greeting = {}) : m_greeting(std::move(greeting))
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            // One signal may stand for several waiting connections, so the loop takes them all.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { onData(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    // True only once the handshake answer and the greeting have been written, not as soon as the
    // TCP connection is made. Wait for it before calling send, which drops frames while there is
    // no client.
    bool hasClient() const { return m_client != nullptr; }

    // One unmasked, final text frame.
    static QByteArray textFrame(const QByteArray &payload)
    {
        // The first byte, 0x81, is the final-frame bit with the text opcode. The length comes next
        // in its shortest form: below 126 in one byte, below 65536 as 126 and two bytes, otherwise
        // as 127 and eight bytes, highest byte first. A payload of 300 bytes gives 126, 0x01,
        // 0x2c. The mask bit stays clear, as the protocol demands of a server.
        QByteArray frame;
        frame.append(char(0x81));
        const qsizetype n = payload.size();
        if (n < 126) {
            frame.append(char(n));
        } else if (n < 65536) {
            frame.append(char(126));
            frame.append(char((n >> 8) & 0xff));
            frame.append(char(n & 0xff));
        } else {
            frame.append(char(127));
            for (int shift = 56; shift >= 0; shift -= 8)
                frame.append(char((quint64(n) >> shift) & 0xff));
        }
        return frame + payload;
    }

    // The write is only queued; the bytes leave while the event loop runs, so the caller must spin
    // afterwards.
    void send(const QByteArray &frames)
    {
        if (m_client)
            m_client->write(frames);
    }

private:
    // Handles a socket in two stages: until the handshake is done it collects the request, and
    // from then on it discards what the client sends.
    void onData(QTcpSocket *socket)
    {
        if (socket == m_client) {
            socket->readAll(); // the client's frames (its pongs and packets) are not looked at
            return;
        }
        // The request may arrive in pieces. They are gathered here until the blank line that ends
        // the headers; until then the method returns and waits for the next readyRead.
        m_pending += socket->readAll();
        const qsizetype end = m_pending.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        QByteArray key;
        // Header names are matched in lower case because their case is free, but the key is cut
        // from the original line because its case matters. Splitting at '\n' leaves a '\r' at the
        // end, which trimmed() removes with the leading space.
        for (const QByteArray &line : m_pending.left(end).split('\n')) {
            if (line.toLower().startsWith("sec-websocket-key:"))
                key = line.mid(int(qstrlen("sec-websocket-key:"))).trimmed();
        }
        m_pending.clear();
        // The websocket standard's proof of the handshake: the key joined to a fixed text, hashed
        // with SHA-1 and written as base64. A client refuses the connection if it does not match.
        const QByteArray accept =
            QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1).toBase64();
        socket->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                      "Sec-WebSocket-Accept: " + accept + "\r\n\r\n");
        // Sent before m_client is set, so the greeting is always ahead of any frame from send().
        for (const QByteArray &payload : m_greeting)
            socket->write(textFrame(payload));
        m_client = socket;
        // The test keeps an older socket, destroyed late, from clearing a newer client that has
        // taken its place.
        QObject::connect(socket, &QObject::destroyed, [this, socket] {
            if (m_client == socket)
                m_client = nullptr;
        });
    }

    QTcpServer m_server;
    QList<QByteArray> m_greeting;
    // Request bytes of an unfinished handshake. Connections share it, so only one handshake may be
    // under way at a time.
    QByteArray m_pending;
    // Not owned: the socket deletes itself after disconnecting. Null before the first handshake
    // and after the client has gone.
    QTcpSocket *m_client = nullptr;
};

// A chat message event as the chat server sends it.
QByteArray chatEvent()
{
    // The leading 42 is the Engine.IO message type (4) and the Socket.IO event type (2). The JSON
    // array after it holds the event's name and then its payload.
    return R"(42["message",{"id":"6651f0c2a1b2c3d4e5f60718","room":"tribe-12","content":"Day 40 today, thank you all for the support","created_at":"2025-01-01T10:00:00.000Z","user":{"id":77,"name":"Ahmad Salem","user_name":"ahmad_salem","picture":"https://cdn.tamsel.test/u/77.jpg","is_admin":false},"reply_to":null,"reactions":{"like":3,"heart":1}}])";
}

// Joins the frames into one block, so that a burst is a single write and framing is not timed. All
// frames are equal, so the reserved size is exact.
QByteArray burst()
{
    const QByteArray frame = FrameServer::textFrame(chatEvent());
    QByteArray all;
    all.reserve(frame.size() * kBurst);
    for (int i = 0; i < kBurst; ++i)
        all += frame;
    return all;
}

// Runs the event loop until done() holds, testing it before each wait so that a condition already
// met does not block. The limit counts rounds of events, not time; the result is false if it runs
// out first.
bool spinUntil(const std::function<bool()> &done)
{
    QEventLoop loop;
    for (int i = 0; i < 2000000 && !done(); ++i)
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

// Server and client share this thread and its event loop, so sending the burst is part of the
// measured time, here as in ours().
void raw(benchmark::State &state)
{
    FrameServer server;
    QWebSocket ws;
    qint64 received = 0;
    qsizetype sink = 0;
    QObject::connect(&ws, &QWebSocket::textMessageReceived, [&received, &sink](const QString &frame) {
        // Drops the two type digits, which are not JSON, and turns the rest back into the bytes
        // the parser takes.
        const QJsonDocument doc = QJsonDocument::fromJson(QStringView(frame).mid(2).toUtf8());
        if (!doc.isArray())
            return;
        const QJsonObject message = doc.array().at(1).toObject();
        // Adding up the lengths makes use of each field, so that none of the reading can be left
        // out. One event adds 24 + 43 + 24 + 11 = 102.
        sink += message.value(QLatin1StringView("id")).toString().size();
        sink += message.value(QLatin1StringView("content")).toString().size();
        sink += message.value(QLatin1StringView("created_at")).toString().size();
        sink += message.value(QLatin1StringView("user")).toObject().value(QLatin1StringView("name")).toString().size();
        ++received;
    });
    ws.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/socket.io/").arg(server.port())));
    if (!spinUntil([&] { return ws.state() == QAbstractSocket::ConnectedState && server.hasClient(); })) {
        state.SkipWithError("no connection");
        return;
    }
    const QByteArray frames = burst();
    for (auto _ : state) {
        // received runs on across passes, so each target is counted from its present value: 2000
        // after the first pass, 4000 after the second. The pass ends when the last message has
        // been read, not when it has been sent.
        const qint64 target = received + kBurst;
        server.send(frames);
        spinUntil([&] { return received >= target; });
    }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * kBurst);
}

void ours(benchmark::State &state)
{
    // The greeting is the Engine.IO open packet (0) and the Socket.IO connect packet (40), which
    // the client needs before events. FrameServer sends no pings; the packet announces an interval
    // and a timeout of ten minutes each (600000 ms).
    FrameServer server({R"(0{"sid":"bench","upgrades":[],"pingInterval":600000,"pingTimeout":600000,"maxPayload":1000000})",
                        R"(40{"sid":"bench-socket"})"});
    SocketIoOptions options;
    options.reconnection = false;
    SocketIoClient client(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.port())), options);
    qint64 received = 0;
    qsizetype sink = 0;
    // Registered before open(), so the handler is in place for the first event. An event without
    // an object as payload is not counted, as in raw().
    client.on(QStringLiteral("message"), [&received, &sink](const SocketIoEvent &event) {
        const std::optional<json::ByteObject> message = event.bytePayloadObject();
        if (!message)
            return;
        sink += message->value(QLatin1StringView("id")).toString().size();
        sink += message->value(QLatin1StringView("content")).toString().size();
        sink += message->value(QLatin1StringView("created_at")).toString().size();
        sink += message->value(QLatin1StringView("user")).toObject().value(QLatin1StringView("name")).toString().size();
        ++received;
    });
    client.open();
    // Both ends must be ready: the client has taken the connect packet, and the server has a
    // socket to send to.
    if (!spinUntil([&] { return client.isConnected() && server.hasClient(); })) {
        state.SkipWithError("no connection");
        return;
    }
    const QByteArray frames = burst();
    for (auto _ : state) {
        const qint64 target = received + kBurst;
        server.send(frames);
        spinUntil([&] { return received >= target; });
    }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * kBurst);
    client.close();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::RegisterBenchmark("socket_io/chat_events/raw", raw)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("socket_io/chat_events/ours", ours)->Unit(benchmark::kMillisecond)->UseRealTime();
    return bench::runBenchmarks(argc, argv);
}
