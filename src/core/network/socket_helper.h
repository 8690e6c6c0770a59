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
// connects with the session's credentials (empty tribe id: the lobby), reconnects 3 seconds
// after errors and unexpected disconnections on top of the client's own reconnection, and
// closes cleanly. All on the user-interface thread.
class SocketHelper : public QObject {
    Q_OBJECT
public:
    using EventHandler = std::function<void(const QJsonObject &payload)>;

    static constexpr std::chrono::milliseconds reconnectDelay{3000};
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
    SocketIoClient *socket() const { return m_socket; }

    // The connection options: websocket only, the bare session token as "Authorization",
    // query tribe_id (empty) and user_id, five reconnection attempts 1 to 5 seconds apart.
    static SocketIoOptions connectionOptions();

private:
    void installHandlers(SocketIoClient *socket);
    void attachHandler(SocketIoClient *socket, const EventHandler &handler);
    void scheduleReconnect();
    void discardSocket();

    QPointer<SocketIoClient> m_socket;
    QTimer m_reconnectTimer;
    bool m_isConnecting = false;
    QPointer<DisposeCompleter> m_disposeCompleter;
    std::vector<EventHandler> m_handlers;
};

} // namespace tamsel
