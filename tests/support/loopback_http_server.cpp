#include "support/loopback_http_server.h"

#include "core/di/service_locator.h"
#include "core/network/network_access_manager_provider.h"
#include "support/doubles/network_access_manager_provider_double.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace tamsel::test {

LoopbackHttpServer::LoopbackHttpServer()
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // The pointer serves only as a key here. A later socket could get the same address and
            // would otherwise inherit the old bytes.
            connect(socket, &QObject::destroyed, this, [this, socket] { m_buffers.remove(socket); });
        }
    });
    m_server.listen(QHostAddress::LocalHost);
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    m_server.close();
}

QString LoopbackHttpServer::origin() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

QString LoopbackHttpServer::url(const QString &path) const
{
    return origin() + path;
}

void LoopbackHttpServer::serve(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QList<QByteArray> first = buffer.left(buffer.indexOf("\r\n")).split(' ');
    const Seen request{first.value(0), first.value(1)};
    buffer.clear();
    seen << request;

    // The target is recorded whole but looked up without its query: "/slow?x=1" finds the answer
    // set for "/slow".
    const QByteArray path = request.target.left(request.target.indexOf('?') < 0 ? request.target.size()
                                                                              : request.target.indexOf('?'));
    const LoopbackAnswer answer = m_answers.value(path, LoopbackAnswer{404, "not here"});
    if (answer.silent)
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " X\r\n" + answer.headers;
    // A given length wins over the real one: body "abc" with contentLength 10 announces ten bytes
    // and sends three.
    if (answer.sendLength)
        head += "Content-Length: " + QByteArray::number(answer.contentLength.value_or(answer.body.size())) + "\r\n";
    if (!answer.keepOpen)
        head += "Connection: close\r\n";
    socket->write(head + "\r\n");

    // disconnectFromHost() lets queued bytes go out first, so closing right after a write does not
    // cut the body.
    const auto close = [answer](QTcpSocket *s) {
        if (!answer.keepOpen)
            s->disconnectFromHost();
    };
    if (answer.trickle.count() <= 0) {
        socket->write(answer.body);
        close(socket);
        return;
    }
    // One byte per tick until the body is out; the timer goes with the socket.
    auto *timer = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, sent, answer, close] {
        // The close comes one tick after the last byte: "abc" at 50 ms sends at about 50, 100 and
        // 150 ms and closes at 200.
        if (*sent >= answer.body.size()) {
            timer->stop();
            close(socket);
            return;
        }
        socket->write(answer.body.mid(*sent, 1));
        ++*sent;
    });
    timer->start(answer.trickle);
}

RealNetwork::RealNetwork()
{
    test::useNetwork(std::make_shared<ThreadNetworkAccessManagerProvider>());
}

RealNetwork::~RealNetwork()
{
    // The offline provider is installed whatever was there before; the earlier provider is not
    // remembered.
    test::useNetwork(std::make_shared<OfflineNetworkAccessManagerProvider>());
}

} // namespace tamsel::test
