#pragma once

#include "core/network/socket_io/socket_io_client.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <vector>

namespace tamsel {

// Completed once, by the disconnect event of a socket being closed.
class DisposeCompleter : public QObject {
    Q_OBJECT
public:
    bool isCompleted() const { return m_completed; }
    void complete()
    {
        if (m_completed)
            return;
        m_completed = true;
        emit completed();
    }
signals:
    void completed();

private:
    bool m_completed = false;
};

// The tribes directory's one connection to the chat server, for the event "joined". It
// connects with the session's credentials (empty tribe id: the lobby), reconnects after
// errors and unexpected disconnections on top of the client's own reconnection (3 seconds
// after the first, then backing off, within a limit), and closes cleanly. All on the
// user-interface thread.
class SocketHelper : public QObject {
    Q_OBJECT
public:
    using EventHandler = std::function<void(const QJsonObject &payload)>;

    static constexpr std::chrono::milliseconds reconnectDelay{3000};
    // The helper's own reconnections: the first 3 seconds after a failure, then each twice
    // as far apart up to a minute, ten in a row at most. The count starts again once a
    // connection has stayed up for `stableAfter`.
    struct ReconnectPolicy {
        std::chrono::milliseconds firstDelay = reconnectDelay;
        std::chrono::milliseconds maxDelay{60000};
        int maxReconnects = 10;
        std::chrono::milliseconds stableAfter{10000};
    };
    static constexpr std::chrono::milliseconds disposeTimeout{5000};
    static inline const QString joinedEvent = QStringLiteral("joined");

    explicit SocketHelper(QObject *parent = nullptr);
    ~SocketHelper() override;

    // Connects unless an attempt is under way or the socket is connected. Returns once the
    // attempt has started.
    void initializeSocket();
    // Calls `handler` with the payload of every "joined" event. Without a socket nothing is
    // registered. The handler stays attached when the helper replaces its socket.
    void addEventListener(EventHandler handler);
    // Cancels the pending reconnection, removes every listener, disconnects and waits for the
    // disconnection (5 seconds at most); then the socket is gone and the helper idle.
    QCoro::Task<> forceDispose();

    bool isConnecting() const { return m_isConnecting; }
    bool isConnected() const { return m_socket && m_socket->isConnected(); }
    bool isReconnectScheduled() const { return m_reconnectTimer.isActive(); }
    // Reconnections the helper started since the last connection that lasted.
    int reconnectCount() const { return m_reconnects; }
    void setReconnectPolicy(const ReconnectPolicy &policy) { m_policy = policy; }
    // Delay before the helper's reconnection `reconnect` (1-based).
    static std::chrono::milliseconds reconnectDelayFor(const ReconnectPolicy &policy, int reconnect);
    SocketIoClient *socket() const { return m_socket; }

    // The connection options: websocket only, the bare session token as "Authorization",
    // query tribe_id (empty) and user_id, five reconnection attempts 1 to 5 seconds apart.
    static SocketIoOptions connectionOptions();

private:
    void installHandlers(SocketIoClient *socket);
    void attachHandler(SocketIoClient *socket, const EventHandler &handler);
    void scheduleReconnect();
    void reconnectNow();
    void discardSocket();

    QPointer<SocketIoClient> m_socket;
    QTimer m_reconnectTimer;
    QTimer m_stableTimer;
    ReconnectPolicy m_policy;
    int m_reconnects = 0;
    bool m_isConnecting = false;
    QPointer<DisposeCompleter> m_disposeCompleter;
    std::vector<EventHandler> m_handlers;
};

} // namespace tamsel
