/*
 * Streams a chunked HTTP body of a chosen size from a thread with its own event loop, and reads
 * the process's memory figures from /proc. The constructor starts the thread and waits for the
 * port; run() owns the listening socket and the connections, which are used only on that thread.
 * The counters and the port cross threads as atomics. Each connection is driven by two signals:
 * readyRead until the request head is complete, then bytesWritten, which refills the send queue
 * until the total is reached.
 */
#include "support/flood_http_server.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

namespace tamsel::test {

namespace {

// The body goes out in whole chunks, so the total is rounded up: a total of 100000 sends two
// chunks, 131072 bytes.
constexpr qint64 kChunk = 64 * 1024;
// What the server keeps queued per connection: enough to never wait on itself.
constexpr qint64 kInFlight = 1 << 20;

// Finds a line such as "VmRSS:    1234 kB" and turns its number into bytes (1234 gives 1263616);
// -1 when the file cannot be opened or has no such line.
qint64 statusField(const char *name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(name) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

} // namespace

FloodHttpServer::FloodHttpServer(qint64 total, int status, QByteArray contentType)
    : m_total(total), m_status(status), m_contentType(std::move(contentType))
{
    start();
    // isRunning() ends the wait when listen() fails: run() then returns with the port still 0.
    while (m_port.load() == 0 && isRunning())
        QThread::msleep(1);
}

FloodHttpServer::~FloodHttpServer()
{
    quit();
    // The lambdas in run() use this object's members, so the thread has to be over before they go.
    wait();
}

QString FloodHttpServer::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port.load()).arg(path);
}

void FloodHttpServer::run()
{
    QTcpServer server;
    const QByteArray chunk = QByteArray::number(kChunk, 16) + "\r\n" + QByteArray(kChunk, ' ') + "\r\n";
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            socket->setParent(&server);
            auto *request = new QByteArray;
            auto *sent = new qint64(-1); // -1: the request has not been read yet
            // The signal handlers share this state long after the loop has moved on, so it is
            // freed with the socket.
            QObject::connect(socket, &QObject::destroyed, [request, sent] {
                delete request;
                delete sent;
            });
            const auto pump = [this, socket, sent, &chunk] {
                // Stops in both negative states: -1 before the request head is complete, -2 once
                // the closing chunk is queued.
                if (*sent < 0 || socket->state() != QAbstractSocket::ConnectedState)
                    return;
                while (*sent < m_total && socket->bytesToWrite() < kInFlight) {
                    socket->write(chunk);
                    *sent += kChunk;
                    m_sent += kChunk;
                }
                if (*sent >= m_total && socket->bytesToWrite() == 0) {
                    socket->write("0\r\n\r\n");
                    socket->disconnectFromHost();
                    *sent = -2;
                }
            };
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request, sent, pump] {
                *request += socket->readAll();
                // Only the first request on a connection is answered; later bytes are collected
                // but start nothing.
                if (*sent != -1 || !request->contains("\r\n\r\n"))
                    return;
                ++m_requests;
                *sent = 0;
                socket->write("HTTP/1.1 " + QByteArray::number(m_status) + " X\r\nContent-Type: " + m_contentType
                              + "\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n");
                pump();
            });
            QObject::connect(socket, &QTcpSocket::bytesWritten, socket, pump);
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    if (!server.listen(QHostAddress::LocalHost))
        return;
    m_port = server.serverPort();
    exec();
}

namespace memory {

qint64 residentBytes() { return statusField("VmRSS"); }
qint64 peakResidentBytes() { return statusField("VmHWM"); }

bool resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

} // namespace memory

} // namespace tamsel::test
