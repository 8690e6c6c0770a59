#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <chrono>
#include <optional>

class QTcpSocket;
class QTimer;

namespace tamsel::test {

// How the loopback server answers one path.
struct LoopbackAnswer {
    int status = 200;
    QByteArray body;
    QByteArray headers; // further header lines, each ending in "\r\n"
    // The Content-Length sent: the body's size unless given; none at all when `sendLength`
    // is false (the body then ends when the connection closes).
    std::optional<qint64> contentLength;
    bool sendLength = true;
    // The body one byte at a time, this far apart (zero: all at once).
    std::chrono::milliseconds trickle{0};
    // No answer at all: the request waits for ever.
    bool silent = false;
    // The connection stays open after the body (with a length that lies, the client waits).
    bool keepOpen = false;

    static LoopbackAnswer ok(QByteArray body) { return {200, std::move(body)}; }
};

// A plain HTTP/1.1 server on 127.0.0.1 for tests of the real network stack: each path gets
// its answer (404 when none is set), which can trickle, lie about its length or never come.
// Records every request's method and target.
//
//     LoopbackHttpServer server;
//     server.on("/slow", {.body = "abc", .trickle = 50ms});
//     fetch(server.url("/slow"));
class LoopbackHttpServer : public QObject {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer() override;

    void on(const QByteArray &path, LoopbackAnswer answer) { m_answers.insert(path, std::move(answer)); }
    QString url(const QString &path) const;
    QString origin() const;

    struct Seen {
        QByteArray method, target;
    };
    QList<Seen> seen;

private:
    void serve(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QByteArray, LoopbackAnswer> m_answers;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

// Puts the real network stack in the registry (configure it first) while it lives, so that
// the HTTP client reaches a loopback server; the offline network comes back after.
class RealNetwork {
public:
    RealNetwork();
    ~RealNetwork();
    RealNetwork(const RealNetwork &) = delete;
    RealNetwork &operator=(const RealNetwork &) = delete;
};

} // namespace tamsel::test
