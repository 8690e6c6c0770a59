/*
 * Brings links into the application from the command line and from a local socket. The socket
 * protocol is one link per connection, as UTF-8 text ended by a newline. The listening side
 * collects that line, closes the connection and emits either linkReceived or linkError. Sender and
 * listener must use the same server name, which is why both take the same default.
 */
#include "core/platform/deep_links/deep_link_source.h"

#include "core/di/injection.h"
#include "core/logging/app_log.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

namespace tamsel {

namespace {
// The most bytes that may pile up without a newline before a connection is dropped.
constexpr int kMaxLinkBytes = 8192;
}

DesktopDeepLinkSource::DesktopDeepLinkSource(QStringList arguments, QString serverName, QObject *parent)
    : DeepLinkSource(parent), m_arguments(std::move(arguments)), m_serverName(std::move(serverName))
{
}

DesktopDeepLinkSource::~DesktopDeepLinkSource() = default;

QString DesktopDeepLinkSource::defaultServerName()
{
    // The socket lies in the user's own runtime folder, which only its owner can open: no
    // other account can take the name first (in the shared temporary folder it could, and
    // then receive this user's links, or keep this user's instance from listening).
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return runtime + QStringLiteral("/tamsel-links");
    // A bare name is placed by Qt in the temporary folder, so the user id keeps the names of
    // different accounts apart.
    return QStringLiteral("tamsel-links-%1").arg(::getuid());
}

std::optional<QUrl> DesktopDeepLinkSource::linkFromArguments(const QStringList &arguments)
{
    const qsizetype i = arguments.indexOf(QStringLiteral("--open-url"));
    // Only the first "--open-url" counts, and as the last argument it has no value: with two
    // arguments and i = 1, i + 1 equals the size and there is no link.
    if (i < 0 || i + 1 >= arguments.size())
        return std::nullopt;
    QUrl url(arguments.at(i + 1), QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

std::optional<QUrl> DesktopDeepLinkSource::initialLink()
{
    return linkFromArguments(m_arguments);
}

void DesktopDeepLinkSource::listen()
{
    if (m_server)
        return;
    m_server = new QLocalServer(this);
    // Must come before listen(), because the access rights are applied when the socket is created.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_serverName)) {
        // A stale socket of an instance that ended badly: take its place.
        QLocalServer::removeServer(m_serverName);
        if (!m_server->listen(m_serverName)) {
            qCWarning(lcPlatform) << "deep links: cannot listen:" << m_server->errorString();
            emit linkError(m_server->errorString());
            return;
        }
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        // Takes all the connections that are waiting, not just the first.
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                // A link can arrive in pieces, so nothing is read until the newline is there; the
                // next readyRead tries again.
                if (!socket->canReadLine()) {
                    if (socket->bytesAvailable() > kMaxLinkBytes)
                        socket->abort();
                    return;
                }
                const QString text = QString::fromUtf8(socket->readLine(kMaxLinkBytes)).trimmed();
                // Ends the exchange after one line; the disconnected signal then deletes the
                // socket through the connection made above.
                socket->disconnectFromServer();
                const QUrl url(text, QUrl::StrictMode);
                if (url.isValid() && !text.isEmpty())
                    emit linkReceived(url);
                else
                    emit linkError(QStringLiteral("malformed link"));
            });
        }
    });
}

bool DesktopDeepLinkSource::forwardToRunningInstance(const QUrl &link, const QString &serverName)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    // Blocks the caller for up to half a second. False means that no instance answered, so the
    // link is still the caller's to handle.
    if (!socket.waitForConnected(500))
        return false;
    // The fully encoded form contains no raw newline, so the added one marks the end of the link
    // without doubt.
    socket.write(link.toString(QUrl::FullyEncoded).toUtf8() + '\n');
    socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return true;
}

TAMSEL_DI_MODULE(di_order::Platform, deep_links)
{
    getIt.registerLazySingleton<DeepLinkSource>([] {
        return std::make_shared<DesktopDeepLinkSource>(QCoreApplication::arguments());
        });
}

} // namespace tamsel
