#include "core/network/socket_helper.h"

#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/logging/app_log.h"
#include "core/utilities/app_session.h"

#include <QCoroSignal>

#include <algorithm>
#include <memory>

namespace tamsel {

SocketHelper::SocketHelper(QObject *parent) : QObject(parent)
{
    m_reconnectTimer.setSingleShot(true);
    m_reconnectTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_reconnectTimer, &QTimer::timeout, this, &SocketHelper::reconnectNow);
    m_stableTimer.setSingleShot(true);
    connect(&m_stableTimer, &QTimer::timeout, this, [this] { m_reconnects = 0; });
}

SocketHelper::~SocketHelper()
{
    m_reconnectTimer.stop();
    discardSocket();
}

SocketIoOptions SocketHelper::connectionOptions()
{
    SocketIoOptions options;
    options.engineIoVersion = AppConfig::instance().engineIoVersion;
    options.extraHeaders = {{QByteArrayLiteral("Authorization"), session().sessionToken.toUtf8()}};
    options.query = {{QStringLiteral("tribe_id"), QString()}, {QStringLiteral("user_id"), session().currentUserId}};
    options.reconnection = true;
    options.reconnectionAttempts = 5;
    options.reconnectionDelay = std::chrono::milliseconds(1000);
    options.reconnectionDelayMax = std::chrono::milliseconds(5000);
    return options;
}

void SocketHelper::initializeSocket()
{
    if (m_isConnecting)
        return;
    if (m_socket && m_socket->isConnected())
        return;
    m_isConnecting = true;

    const QUrl address(AppConfig::instance().chatBase());
    if (!address.isValid() || address.host().isEmpty()) {
        qCWarning(lcSocket) << "cannot connect: the chat server address is not usable";
        m_isConnecting = false;
        scheduleReconnect();
        return;
    }
    // A socket that is still here is not connected: close it so that only one connection
    // (and one delivery of each event) exists.
    discardSocket();
    auto *socket = new SocketIoClient(address, connectionOptions(), this);
    m_socket = socket;
    installHandlers(socket);
    for (const EventHandler &handler : m_handlers)
        attachHandler(socket, handler);
    socket->open();
}

void SocketHelper::addEventListener(EventHandler handler)
{
    if (!m_socket || !handler)
        return;
    m_handlers.push_back(handler);
    attachHandler(m_socket, handler);
}

QCoro::Task<> SocketHelper::forceDispose()
{
    m_reconnectTimer.stop();
    m_stableTimer.stop();
    m_reconnects = 0;
    if (m_socket) {
        QPointer<SocketHelper> self(this);
        QPointer<SocketIoClient> socket = m_socket;
        auto completer = std::make_unique<DisposeCompleter>();
        m_disposeCompleter = completer.get();

        socket->removeAllListeners();
        socket->disconnect(this);
        m_handlers.clear();
        // Only a connected or connecting socket can still report a disconnection.
        const bool mayReport = socket->state() != SocketIoClient::State::Disconnected;
        connect(socket, &SocketIoClient::disconnected, completer.get(), &DisposeCompleter::complete,
                Qt::SingleShotConnection);
        socket->close();
        if (mayReport && !completer->isCompleted()) {
            bool timedOut = false;
            QTimer timeout;
            timeout.setSingleShot(true);
            timeout.setTimerType(Qt::PreciseTimer);
            connect(&timeout, &QTimer::timeout, completer.get(), [&] {
                timedOut = true;
                completer->complete();
            });
            timeout.start(disposeTimeout);
            co_await qCoro(completer.get(), &DisposeCompleter::completed);
            if (timedOut)
                qCInfo(lcSocket) << "no disconnection within" << disposeTimeout.count() << "ms; socket dropped";
        }
        if (!self)
            co_return;
        if (m_socket == socket)
            m_socket = nullptr;
        if (socket)
            socket->deleteLater();
        m_disposeCompleter = nullptr;
    }
    m_isConnecting = false;
}

void SocketHelper::installHandlers(SocketIoClient *socket)
{
    connect(socket, &SocketIoClient::connected, this, [this] {
        m_isConnecting = false;
        m_reconnectTimer.stop();
        m_stableTimer.start(m_policy.stableAfter);
    });
    connect(socket, &SocketIoClient::connectError, this, [this](const QString &message) {
        qCInfo(lcSocket) << "connection error:" << message;
        m_isConnecting = false;
        scheduleReconnect();
    });
    connect(socket, &SocketIoClient::disconnected, this, [this](const QString &reason) {
        m_isConnecting = false;
        m_stableTimer.stop();
        if (m_disposeCompleter)
            m_disposeCompleter->complete();
        if (reason != QLatin1String("io client disconnect") && reason != QLatin1String("io server disconnect"))
            scheduleReconnect();
    });
}

void SocketHelper::attachHandler(SocketIoClient *socket, const EventHandler &handler)
{
    socket->on(joinedEvent, [handler](const QJsonArray &args) { handler(args.first().toObject()); });
}

std::chrono::milliseconds SocketHelper::reconnectDelayFor(const ReconnectPolicy &policy, int reconnect)
{
    const auto max = std::max(policy.maxDelay, policy.firstDelay);
    auto delay = policy.firstDelay;
    for (int i = 1; i < reconnect && delay < max; ++i)
        delay *= 2;
    return std::min(delay, max);
}

void SocketHelper::scheduleReconnect()
{
    if (m_reconnects >= m_policy.maxReconnects) {
        if (!m_reconnectTimer.isActive())
            qCWarning(lcSocket) << "chat server reconnection given up after" << m_reconnects << "attempts";
        return;
    }
    m_reconnectTimer.start(reconnectDelayFor(m_policy, m_reconnects + 1));
}

void SocketHelper::reconnectNow()
{
    ++m_reconnects;
    initializeSocket();
}

void SocketHelper::discardSocket()
{
    if (!m_socket)
        return;
    SocketIoClient *old = m_socket;
    m_socket = nullptr;
    old->removeAllListeners();
    old->disconnect(this);
    old->close();
    old->deleteLater();
}

TAMSEL_DI_MODULE(di_order::Core, socket_helper)
{
    getIt.registerLazySingleton<SocketHelper>([] { return std::make_shared<SocketHelper>(); });
}

} // namespace tamsel
