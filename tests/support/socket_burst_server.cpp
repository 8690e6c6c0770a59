/*
 * Runs a small WebSocket server on its own thread that floods one client with text frames and
 * measures how soon its pings are answered. The constructor starts the thread and waits for a
 * port; run() then accepts connections, upgrades the HTTP request, waits for the client to join
 * the namespace and pumps events whenever the socket's write buffer has room. The peer's state
 * stays on the server thread, while the port and the sent flag are atomics and the ping and pong
 * times are shared under a mutex.
 */
#include "support/socket_burst_server.h"

#include "core/config/app_config.h"

#include <QCryptographicHash>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace tamsel::test {

namespace {

// What the server keeps written ahead of the client: the events go out as fast as it reads.
constexpr qint64 kBurstInFlight = 1 << 20;
// Events are gathered into chunks of about 64 KiB per write, so a small event does not cost a
// write of its own.
constexpr qsizetype kBurstChunk = 64 * 1024;

// One unmasked, final text frame, as a server sends it.
void appendTextFrame(QByteArray &out, const QByteArray &payload)
{
    out.append(char(0x81));
    const qsizetype n = payload.size();
    // The length takes the shortest of three forms, high byte first: a payload of 300 bytes is
    // announced as 126, then 1 and 44 (1 * 256 + 44).
    if (n < 126) {
        out.append(char(n));
    } else if (n < 65536) {
        out.append(char(126));
        out.append(char((n >> 8) & 0xff));
        out.append(char(n & 0xff));
    } else {
        out.append(char(127));
        for (int shift = 56; shift >= 0; shift -= 8)
            out.append(char((quint64(n) >> shift) & 0xff));
    }
    out.append(payload);
}

// Takes the client's whole frames (masked, as a client sends them) off the front of `buffer`:
// their payloads, the text frames' only.
QList<QByteArray> takeClientFrames(QByteArray &buffer)
{
    QList<QByteArray> frames;
    qsizetype at = 0;
    // Stops at the first incomplete frame and leaves its bytes for the next call. A masked
    // one-byte payload needs 2 + 4 + 1 = 7 bytes; with 6 received, nothing is taken.
    while (buffer.size() - at >= 2) {
        const auto *p = reinterpret_cast<const uchar *>(buffer.constData() + at);
        const int opcode = p[0] & 0x0f;
        quint64 length = p[1] & 0x7f;
        qsizetype header = 2;
        if (length == 126) {
            if (buffer.size() - at < 4)
                break;
            length = (quint64(p[2]) << 8) | p[3];
            header = 4;
        } else if (length == 127) {
            if (buffer.size() - at < 10)
                break;
            length = 0;
            for (int i = 0; i < 8; ++i)
                length = (length << 8) | p[2 + i];
            header = 10;
        }
        const bool masked = p[1] & 0x80;
        const qsizetype total = header + (masked ? 4 : 0) + qsizetype(length);
        if (buffer.size() - at < total)
            break;
        // The payload is a copy, so unmasking it leaves `buffer` alone and `p` valid; the buffer
        // is cut only after the loop.
        QByteArray payload = buffer.mid(at + header + (masked ? 4 : 0), qsizetype(length));
        if (masked) {
            for (qsizetype i = 0; i < payload.size(); ++i)
                payload[i] = char(payload[i] ^ p[header + (i % 4)]);
        }
        // Frames with another opcode are consumed without an answer, so they cannot hold up the
        // text frames behind them.
        if (opcode == 0x1)
            frames << payload;
        at += total;
    }
    buffer.remove(0, at);
    return frames;
}

} // namespace

SocketBurstServer::SocketBurstServer(int count, std::function<QByteArray(int)> event, QList<int> pingsAfter)
    : m_count(count), m_event(std::move(event)), m_pingsAfter(std::move(pingsAfter))
{
    start();
    // The port stays 0 until the server listens. If listening fails the thread ends, and the
    // isRunning() test keeps this from waiting forever.
    while (m_port.load() == 0 && isRunning())
        QThread::msleep(1);
}

SocketBurstServer::~SocketBurstServer()
{
    // run() uses the members, so the thread has to be finished before they are destroyed.
    quit();
    wait();
}

QUrl SocketBurstServer::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port.load()));
}

QList<SocketBurstServer::Clock::time_point> SocketBurstServer::pongTimes() const
{
    std::lock_guard lock(m_mutex);
    return m_pongTimes;
}

QList<std::chrono::microseconds> SocketBurstServer::pongDelays() const
{
    std::lock_guard lock(m_mutex);
    QList<std::chrono::microseconds> delays;
    // Pairs the i-th pong with the i-th ping and stops at the shorter list: two pings and one pong
    // give one delay.
    for (qsizetype i = 0; i < m_pongTimes.size() && i < m_pingTimes.size(); ++i)
        delays << std::chrono::duration_cast<std::chrono::microseconds>(m_pongTimes.at(i) - m_pingTimes.at(i));
    return delays;
}

void SocketBurstServer::run()
{
    // Created inside run(), so that the server, its sockets and their slots belong to this thread
    // and its event loop.
    QTcpServer server;
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        QTcpSocket *socket = server.nextPendingConnection();
        if (!socket)
            return;
        socket->setParent(&server);
        struct Peer {
            QByteArray received;
            bool upgraded = false;
            int next = -1; // the next event to send; -1 until the client joined the namespace
            qsizetype nextPing = 0;
        };
        auto peer = std::make_shared<Peer>();
        // Refills the socket up to the in-flight limit; bytesWritten calls it again as data
        // drains. It does nothing before the client has joined or once everything was sent.
        const auto pump = [this, socket, peer] {
            if (peer->next < 0 || m_sentAll.load())
                return;
            while (socket->bytesToWrite() < kBurstInFlight && !m_sentAll.load()) {
                QByteArray chunk;
                bool pinged = false;
                // `next` may equal m_count here, so that a ping placed after the last event still
                // goes out. A ping ends its chunk, which puts its time stamp right behind its own
                // write. The entries of m_pingsAfter must ascend: with {5, 3} the second would
                // never match, because `next` has already passed 3.
                while (chunk.size() < kBurstChunk && peer->next <= m_count && !pinged) {
                    if (peer->nextPing < m_pingsAfter.size() && m_pingsAfter.at(peer->nextPing) == peer->next) {
                        appendTextFrame(chunk, "2");
                        ++peer->nextPing;
                        pinged = true;
                    } else if (peer->next < m_count) {
                        appendTextFrame(chunk, m_event(peer->next++));
                    } else {
                        m_sentAll = true;
                        break;
                    }
                }
                socket->write(chunk);
                if (pinged) {
                    std::lock_guard lock(m_mutex);
                    m_pingTimes << Clock::now();
                }
            }
        };
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, pump);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, peer, pump] {
            peer->received += socket->readAll();
            if (!peer->upgraded) {
                const qsizetype end = peer->received.indexOf("\r\n\r\n");
                // The request may arrive in pieces; what has come stays in `received` until the
                // blank line is there.
                if (end < 0)
                    return;
                QByteArray key;
                for (const QByteArray &line : peer->received.left(end).split('\n')) {
                    // The header's name is matched in any case, but the key is cut from the
                    // unchanged line, since its case counts in the hash.
                    if (line.toLower().startsWith("sec-websocket-key:"))
                        key = line.mid(qsizetype(qstrlen("sec-websocket-key:"))).trimmed();
                }
                peer->received.remove(0, end + 4);
                peer->upgraded = true;
                const QByteArray accept =
                    QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1).toBase64();
                QByteArray answer = "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                    "Sec-WebSocket-Accept: " + accept + "\r\n\r\n";
                // The open packet travels right behind the HTTP answer. Its ping times are
                // milliseconds, ten minutes each, so the client does not expect a regular ping
                // during a test.
                appendTextFrame(answer, R"(0{"sid":"burst","upgrades":[],"pingInterval":600000,"pingTimeout":600000,"maxPayload":1000000})");
                socket->write(answer);
            }
            for (const QByteArray &frame : takeClientFrames(peer->received)) {
                // Only the first join starts the burst. Its confirmation is written before pump(),
                // so it reaches the client ahead of event 0.
                if (frame.startsWith("40") && peer->next < 0) {
                    QByteArray joined;
                    appendTextFrame(joined, R"(40{"sid":"burst-socket"})");
                    socket->write(joined);
                    peer->next = 0;
                    pump();
                } else if (frame == "3") {
                    std::lock_guard lock(m_mutex);
                    m_pongTimes << Clock::now();
                }
            }
        });
    });
    if (!server.listen(QHostAddress::LocalHost))
        return;
    // Publishing the port releases the waiting constructor, so it comes after the handlers are
    // connected and the server listens.
    m_port = server.serverPort();
    exec();
}

void pointChatServerAt(const QUrl &server)
{
    // Changes a copy of the current configuration, so that all settings but the three for chat
    // stay as they were.
    AppConfig config = AppConfig::instance();
    config.chatScheme = QStringLiteral("http");
    config.chatHost = server.host();
    config.chatPort = server.port();
    AppConfig::setInstance(config);
}

} // namespace tamsel::test
