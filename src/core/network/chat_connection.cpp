/*
 * Keeps a Socket.IO connection going and passes its events to the subscriptions. open() builds a
 * new socket, and the handlers from installHandlers() turn its signals into changes of
 * m_isConnecting, the reconnect timer and the state; a failure starts the timer, whose timeout
 * calls open() again. Events travel from the socket through deliver() to the entries of
 * m_subscriptions, which stay when a socket goes. close() and discardSocket() both take the
 * handlers off before they close a socket, so a dropped one starts no new attempt.
 */
#include "core/network/chat_connection.h"

#include "core/config/app_config.h"
#include "core/logging/app_log.h"
#include "core/utilities/app_session.h"
#include "core/utilities/account_facts.h"

#include <QCoroSignal>

#include <algorithm>
#include <memory>
#include <vector>

namespace tamsel {

// The source is left with id 0 and no connection, so its destructor removes nothing and the
// subscription has one owner.
ChatSubscription::ChatSubscription(ChatSubscription &&other) noexcept
    : m_connection(std::move(other.m_connection)), m_id(std::exchange(other.m_id, 0))
{
    other.m_connection = nullptr;
}

ChatSubscription &ChatSubscription::operator=(ChatSubscription &&other) noexcept
{
    if (this != &other) {
        reset();
        m_connection = std::move(other.m_connection);
        other.m_connection = nullptr;
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

void ChatSubscription::reset()
{
    // The pointer is null once the connection is destroyed, so a handle may outlive it. Id 0 marks
    // an empty handle: the ids given out start at 1.
    if (m_connection && m_id != 0)
        m_connection->removeSubscription(m_id);
    m_connection = nullptr;
    m_id = 0;
}

bool ChatSubscription::isActive() const
{
    return m_connection && m_connection->m_subscriptions.contains(m_id);
}

ChatConnection::ChatConnection(QString tribeId, QObject *parent) : QObject(parent), m_tribeId(std::move(tribeId))
{
    m_reconnectTimer.setSingleShot(true);
    m_reconnectTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_reconnectTimer, &QTimer::timeout, this, &ChatConnection::reconnectNow);
}

ChatConnection::~ChatConnection()
{
    // Unlike close(), this does not wait for the disconnection; the socket is a child of this
    // object and goes with it.
    m_reconnectTimer.stop();
    discardSocket();
}

SocketIoOptions ChatConnection::connectionOptions(const QString &tribeId)
{
    SocketIoOptions options;
    options.engineIoVersion = AppConfig::instance().engineIoVersion;
    options.extraHeaders = {{QByteArrayLiteral("Authorization"), session().sessionToken.toUtf8()}};
    const AccountFacts *user = AccountFacts::current();
    options.query = {{QStringLiteral("tribe_id"), tribeId}, {QStringLiteral("user_id"), user ? user->userId() : QString()}};
    options.reconnection = true;
    options.reconnectionAttempts = 5;
    options.reconnectionDelay = std::chrono::milliseconds(1000);
    options.reconnectionDelayMax = std::chrono::milliseconds(5000);
    return options;
}

void ChatConnection::open()
{
    if (m_isConnecting) {
        qCDebug(lcSocket).noquote() << "Already attempting to connect for tribe" << m_tribeId;
        return;
    }
    // A call made while close() waits is dropped, not queued: the caller has to open again after
    // close() has ended.
    if (m_closing)
        return;
    if (m_socket && m_socket->isConnected())
        return;
    m_isConnecting = true;

    const QUrl address(AppConfig::instance().chatBase());
    // A text such as "localhost" is a valid QUrl with a path and no host, so the host is checked
    // too. An unusable address counts as a failed attempt, and the configuration is read again at
    // the next one.
    if (!address.isValid() || address.host().isEmpty()) {
        qCWarning(lcSocket) << "cannot connect: the chat server address is not usable";
        m_isConnecting = false;
        scheduleReconnect();
        updateState();
        return;
    }
    // A socket that is still here is not connected: close it so that only one connection
    // (and one delivery of each event) exists.
    discardSocket();
    auto *socket = new SocketIoClient(address, connectionOptions(m_tribeId), this);
    m_socket = socket;
    // Installed before the socket opens, so that an outcome reported during open() is not missed.
    installHandlers(socket);
    socket->open();
    updateState();
}

QCoro::Task<> ChatConnection::close()
{
    m_reconnectTimer.stop();
    m_reconnects = 0;
    if (m_socket) {
        // Both objects may be destroyed while the coroutine waits, so they are watched through
        // QPointer and checked afterwards.
        QPointer<ChatConnection> self(this);
        QPointer<SocketIoClient> socket = m_socket;
        auto completer = std::make_unique<DisposeCompleter>();
        m_disposeCompleter = completer.get();
        m_closing = true;
        updateState();

        // With the connection's own handlers gone, this disconnection schedules no reconnection;
        // the completer therefore listens to the socket directly.
        socket->removeAllListeners();
        socket->disconnect(this);
        // Only a connected or connecting socket can still report a disconnection.
        const bool mayReport = socket->state() != SocketIoClient::State::Disconnected;
        // Connected before the socket is closed: a disconnection reported during that call shows
        // in isCompleted(), whereas waiting for a signal that has already passed would last until
        // the timeout.
        connect(socket, &SocketIoClient::disconnected, completer.get(), &DisposeCompleter::complete,
                Qt::SingleShotConnection);
        socket->close();
        if (mayReport && !completer->isCompleted()) {
            bool timedOut = false;
            QTimer timeout;
            timeout.setSingleShot(true);
            timeout.setTimerType(Qt::PreciseTimer);
            // The timeout completes the same object as the disconnection, so the wait below has
            // one signal to await; `timedOut` tells the two apart.
            connect(&timeout, &QTimer::timeout, completer.get(), [&] {
                timedOut = true;
                completer->complete();
            });
            timeout.start(disposeTimeout);
            co_await qCoro(completer.get(), &DisposeCompleter::completed);
            if (timedOut)
                qCInfo(lcSocket) << "no disconnection within" << disposeTimeout.count() << "ms; socket dropped";
        }
        // The connection was destroyed during the wait, so its members must not be touched.
        if (!self)
            co_return;
        if (m_socket == socket)
            m_socket = nullptr;
        // Deleted later because the coroutine may have been resumed from within the socket's own
        // signal.
        if (socket)
            socket->deleteLater();
        m_disposeCompleter = nullptr;
        m_closing = false;
    }
    m_isConnecting = false;
    updateState();
}

ChatSubscription ChatConnection::subscribeAll(AnyHandler handler)
{
    return addSubscription(QString(), std::move(handler));
}

ChatSubscription ChatConnection::addSubscription(const QString &event, Dispatch dispatch)
{
    // Ids grow and the map is ordered by them, so handlers are called in the order in which they
    // subscribed.
    const quint64 id = m_nextSubscription++;
    m_subscriptions.emplace(id, std::make_shared<const Subscription>(Subscription{event, std::move(dispatch)}));
    return ChatSubscription(this, id);
}

void ChatConnection::removeSubscription(quint64 id)
{
    m_subscriptions.erase(id);
}

void ChatConnection::deliver(const SocketIoEvent &event)
{
    // A handler may subscribe, end a subscription or close the connection: the ones present
    // when the event came are called, each unless it has ended meanwhile.
    std::vector<quint64> ids;
    ids.reserve(m_subscriptions.size());
    for (const auto &[id, subscription] : m_subscriptions) {
        if (subscription->event.isEmpty() || subscription->event == event.name())
            ids.push_back(id);
    }
    QPointer<ChatConnection> self(this);
    // With subscriptions 1, 2 and 3, if handler 1 ends 3 and adds 4, this event reaches 1 and 2,
    // and 4 hears the next one. A handler may also delete the connection, hence the check before
    // each step.
    for (const quint64 id : ids) {
        if (!self)
            return;
        const auto found = m_subscriptions.find(id);
        if (found == m_subscriptions.end())
            continue;
        const std::shared_ptr<const Subscription> subscription = found->second;
        // The socket's delivery is a slot: a handler's failure ends with that handler, and
        // the others still hear the event.
        try {
            subscription->dispatch(event);
        } catch (const std::exception &error) {
            qCWarning(lcSocket) << "a handler of event" << event.name() << "failed:" << error.what();
        }
    }
}

void ChatConnection::logUnreadable(const QString &event, const std::exception &error)
{
    qCWarning(lcSocket) << "event" << event << "left out, its payload does not read:" << error.what();
}

void ChatConnection::installHandlers(SocketIoClient *socket)
{
    socket->onAny([this](const SocketIoEvent &event) { deliver(event); });
    connect(socket, &SocketIoClient::connected, this, [this] {
        m_isConnecting = false;
        // The socket can get through by its own retries while the connection's timer is running,
        // which is then no longer needed.
        m_reconnectTimer.stop();
        updateState();
    });
    connect(socket, &SocketIoClient::connectError, this, [this](const QString &message) {
        qCInfo(lcSocket) << "connection error:" << message;
        m_isConnecting = false;
        scheduleReconnect();
        updateState();
    });
    connect(socket, &SocketIoClient::disconnected, this, [this](const QString &reason) {
        m_isConnecting = false;
        if (m_disposeCompleter)
            m_disposeCompleter->complete();
        // Other reasons, such as "transport close", mean that the connection was lost and start
        // the timer.
        if (reason != QLatin1String("io client disconnect") && reason != QLatin1String("io server disconnect"))
            scheduleReconnect();
        updateState();
    });
    connect(socket, &SocketIoClient::reconnectAttempt, this, &ChatConnection::updateState);
    connect(socket, &SocketIoClient::reconnectFailed, this, &ChatConnection::updateState);
}

void ChatConnection::scheduleReconnect()
{
    // Starting a running timer begins the wait anew, so several failures in a row lead to one
    // attempt, 3 seconds after the last by default.
    m_reconnectTimer.start(m_reconnectDelay);
}

void ChatConnection::reconnectNow()
{
    ++m_reconnects;
    open();
}

void ChatConnection::discardSocket()
{
    if (!m_socket)
        return;
    SocketIoClient *old = m_socket;
    // Cleared first, so that code run while the old socket closes finds no socket here.
    m_socket = nullptr;
    old->removeAllListeners();
    old->disconnect(this);
    old->close();
    old->deleteLater();
}

void ChatConnection::updateState()
{
    // The order of the tests decides: Closing hides a socket that is still connected, and a
    // connected socket hides a running timer. ReconnectPending covers the connection's timer as
    // well as the socket's own retries. The new state is stored before the signal, which is sent
    // on a change and not otherwise.
    State next = State::Idle;
    if (m_closing)
        next = State::Closing;
    else if (m_socket && m_socket->isConnected())
        next = State::Connected;
    else if (m_isConnecting || (m_socket && m_socket->state() == SocketIoClient::State::Connecting))
        next = State::Connecting;
    else if (m_reconnectTimer.isActive() || (m_socket && m_socket->isReconnecting()))
        next = State::ReconnectPending;
    if (next == m_state)
        return;
    m_state = next;
    emit stateChanged();
}

QCoro::Task<void> closeAndRelease(ChatConnection *connection)
{
    // Someone else may delete the connection during the wait; the guard then keeps it from being
    // deleted twice.
    QPointer<ChatConnection> guard(connection);
    QCoro::Task<> closing = connection->close();
    co_await std::move(closing);
    if (guard)
        guard->deleteLater();
}

} // namespace tamsel
