/*
 * Serves one HTML page to each request on a loopback port, and can point the application's video
 * embed host at itself. A connection waits for a complete request head, has its path logged, gets
 * the page as it is at that moment and is closed. The embed host lives in the shared AppConfig, so
 * the destructor puts the saved value back.
 */
#include "support/loopback_page_server.h"

#include "core/config/app_config.h"

#include <QQmlEngine>
#include <QTcpSocket>

namespace tamsel::test {

LoopbackPageServer::LoopbackPageServer(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackPageServer::answer);
    m_server.listen(QHostAddress::LocalHost);
}

LoopbackPageServer::~LoopbackPageServer()
{
    if (m_servesPlayer) {
        // Starts from the present configuration and restores one field, so other changes made
        // meanwhile stay.
        AppConfig config = AppConfig::instance();
        config.videoEmbedHost = m_savedEmbedHost;
        AppConfig::setInstance(config);
    }
}

QString LoopbackPageServer::origin() const
{
    return m_server.isListening() ? QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()) : QString();
}

void LoopbackPageServer::serveVideoPlayer()
{
    AppConfig config = AppConfig::instance();
    // Saved on the first call only; a second call would save this server's own origin as the value
    // to restore.
    if (!m_servesPlayer)
        m_savedEmbedHost = config.videoEmbedHost;
    m_servesPlayer = true;
    config.videoEmbedHost = origin();
    AppConfig::setInstance(config);
}

void LoopbackPageServer::answer()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // Peeking leaves the bytes in the socket, so each readyRead sees the request from its
            // start until the head is complete.
            const QByteArray request = socket->peek(socket->bytesAvailable());
            if (!request.contains("\r\n\r\n"))
                return; // the head is not complete yet
            socket->readAll();
            const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
            m_paths.append(requestLine.size() > 1 ? QString::fromUtf8(requestLine[1]) : QString());
            emit pathsChanged();
            // Content-Length counts bytes, so the size is taken after the conversion: "é" counts
            // as 2.
            const QByteArray body = m_html.toUtf8();
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: "
                          + QByteArray::number(body.size()) + "\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
    }
}

void LoopbackPageServer::registerQmlType()
{
    qmlRegisterType<LoopbackPageServer>("TamselTest", 1, 0, "LoopbackPageServer");
}

} // namespace tamsel::test
