#pragma once

#include <QByteArray>
#include <QList>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>

namespace tamsel::test {

// A busy (or hostile) Socket.IO server on 127.0.0.1, in a thread of its own, for one client:
// it opens the connection (Engine.IO handshake with pings of its own off, namespace "/") and
// then sends `count` event packets, `event(i)` each ("42[...]"), as fast as the client takes
// them, with an Engine.IO ping after the first `pingsAfter[k]` of them. It times each ping
// from its write to the client's pong, so a test can bound how long a burst keeps the answer
// waiting.
//
//     SocketBurstServer server(100000, [](int i) { return ...; }, {50000, 100000});
//     SocketIoClient client(server.url(), options);
//     ...
//     EXPECT_LT(server.pongDelays().value(0), 100ms);
class SocketBurstServer : public QThread {
public:
    using Clock = std::chrono::steady_clock;

    SocketBurstServer(int count, std::function<QByteArray(int)> event, QList<int> pingsAfter);
    ~SocketBurstServer() override;

    QUrl url() const;
    // Every event and ping has been handed to the system.
    bool sentAll() const { return m_sentAll.load(); }
    // When each answered ping's pong came (in the order of the pings).
    QList<Clock::time_point> pongTimes() const;
    // From each answered ping's write to its pong.
    QList<std::chrono::microseconds> pongDelays() const;

protected:
    void run() override;

private:
    const int m_count;
    const std::function<QByteArray(int)> m_event;
    const QList<int> m_pingsAfter;
    std::atomic<quint16> m_port{0};
    std::atomic<bool> m_sentAll{false};
    mutable std::mutex m_mutex;
    QList<Clock::time_point> m_pingTimes;
    QList<Clock::time_point> m_pongTimes;
};

// Points the configuration's chat server at `server` (plain http, its host and port).
void pointChatServerAt(const QUrl &server);

} // namespace tamsel::test
