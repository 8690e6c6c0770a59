#pragma once

#include "core/network/socket_io/socket_io_client.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <concepts>
#include <functional>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>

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

class ChatConnection;

namespace detail {
// A value made where it is held, by a function that returns it: not moved out of its result.
template <class T> struct MadeInPlace {
    T value;
    template <class Make> explicit MadeInPlace(Make &&make) : value(std::forward<Make>(make)()) {}
};
} // namespace detail

// One subscription to an event of a ChatConnection; it ends when this handle is destroyed
// (or reset), so a holder that keeps its handles stops hearing the server when it goes.
class ChatSubscription {
public:
    ChatSubscription() = default;
    ChatSubscription(ChatSubscription &&other) noexcept;
    ChatSubscription &operator=(ChatSubscription &&other) noexcept;
    ChatSubscription(const ChatSubscription &) = delete;
    ChatSubscription &operator=(const ChatSubscription &) = delete;
    ~ChatSubscription() { reset(); }

    void reset();
    bool isActive() const;

private:
    friend class ChatConnection;
    ChatSubscription(ChatConnection *connection, quint64 id) : m_connection(connection), m_id(id) {}

    QPointer<ChatConnection> m_connection;
    quint64 m_id = 0;
};

// What an event's payload (its first value) is read into: the values as they came
// (QJsonArray), the payload itself (QJsonValue, QJsonObject) or a model with
// `static E fromJson(const QJsonObject &)`; a model that also has
// `static E fromJson(const json::ByteObject &)` reads the payload as the JSON reader laid it
// out, without building a QJsonObject. A payload that is not an object reads as an empty
// object.
template <class E>
concept ChatEvent = std::same_as<E, QJsonArray> || std::same_as<E, QJsonValue> || std::same_as<E, QJsonObject>
    || requires(const QJsonObject &object) {
           { E::fromJson(object) } -> std::convertible_to<E>;
       };

template <class E>
concept ReadsByteObject = requires(const json::ByteObject &object) {
    { E::fromJson(object) } -> std::convertible_to<E>;
};

// One Socket.IO connection to the chat server, with the session's credentials and a tribe
// (empty: none, the lobby). Subscriptions belong to the connection, not to a socket: every
// subscriber hears each new socket the connection opens, after the client's own
// reconnections and after the connection's, which come on top of those (3 seconds after each
// failure, for as long as it fails). A disconnection asked for by the client or the server is
// final. `state` tells the views where the connection is (in QML:
// ChatConnection.Connected, ...). All on the user-interface thread.
class ChatConnection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the holder that talks to the chat server")
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
public:
    enum class State {
        Idle,             // no connection and none coming (never opened, or closed)
        Connecting,       // an attempt is under way
        Connected,
        ReconnectPending, // lost; a new attempt is scheduled
        Closing,          // close() waits for the disconnection
    };
    Q_ENUM(State)

    // Reads the event during its call (see SocketIoEvent).
    using AnyHandler = std::function<void(const SocketIoEvent &event)>;

    static constexpr std::chrono::milliseconds reconnectDelay{3000};
    static constexpr std::chrono::milliseconds disposeTimeout{5000};

    explicit ChatConnection(QString tribeId = {}, QObject *parent = nullptr);
    ~ChatConnection() override;

    // Connects unless an attempt is under way or the socket is connected. Returns once the
    // attempt has started.
    void open();
    // Cancels the pending reconnection, disconnects and waits for the disconnection (5 seconds
    // at most); then the socket is gone and the connection idle. Subscriptions stay: open()
    // again and they hear the new socket.
    QCoro::Task<> close();

    // Calls `handler` with the payload of every event `event`, read as `E` (see ChatEvent).
    // A payload the model cannot read is logged and left out. The value is the handler's to
    // keep: a handler that takes it (E&&) moves it where it goes, without a copy.
    template <ChatEvent E>
    [[nodiscard]] ChatSubscription subscribe(const QString &event, std::function<void(E &&)> handler)
    {
        return addSubscription(event, [handler = std::move(handler)](const SocketIoEvent &e) {
            if constexpr (std::is_same_v<E, QJsonArray>) {
                handler(e.args());
            } else if constexpr (std::is_same_v<E, QJsonValue>) {
                handler(e.payload());
            } else if constexpr (std::is_same_v<E, QJsonObject>) {
                handler(e.payloadObject());
            } else {
                // The model is made where it is kept (a large model is not moved once more).
                std::optional<detail::MadeInPlace<E>> read;
                try {
                    if constexpr (ReadsByteObject<E>) {
                        if (const std::optional<json::ByteObject> object = e.bytePayloadObject())
                            read.emplace([&object] { return E::fromJson(*object); });
                        else
                            read.emplace([&e] { return E::fromJson(e.payloadObject()); });
                    } else {
                        read.emplace([&e] { return E::fromJson(e.payloadObject()); });
                    }
                } catch (const std::exception &error) {
                    logUnreadable(e.name(), error);
                    return;
                }
                handler(std::move(read->value));
            }
        });
    }
    // Calls `handler` with every event (for the diagnostic log).
    [[nodiscard]] ChatSubscription subscribeAll(AnyHandler handler);
    // Hands an event to the subscriptions, as every socket of the connection does with the
    // events it hears (a test hands one in the same way).
    void deliver(const SocketIoEvent &event);

    State state() const { return m_state; }
    bool isConnecting() const { return m_isConnecting; }
    bool isConnected() const { return m_socket && m_socket->isConnected(); }
    bool isReconnectScheduled() const { return m_reconnectTimer.isActive(); }
    // Reconnections the connection started since it was opened.
    int reconnectCount() const { return m_reconnects; }
    // The wait before a reconnection (reconnectDelay; a test waits less).
    void setReconnectDelay(std::chrono::milliseconds delay) { m_reconnectDelay = delay; }
    SocketIoClient *socket() const { return m_socket; }
    const QString &tribeId() const { return m_tribeId; }
    int subscriptionCount() const { return int(m_subscriptions.size()); }

    // The connection options: websocket only, the bare session token as "Authorization",
    // query tribe_id and user_id, five reconnection attempts 1 to 5 seconds apart.
    static SocketIoOptions connectionOptions(const QString &tribeId = {});

signals:
    void stateChanged();

private:
    friend class ChatSubscription;
    using Dispatch = std::function<void(const SocketIoEvent &event)>;
    struct Subscription {
        QString event; // empty: every event
        Dispatch dispatch;
    };

    ChatSubscription addSubscription(const QString &event, Dispatch dispatch);
    void removeSubscription(quint64 id);
    static void logUnreadable(const QString &event, const std::exception &error);

    void installHandlers(SocketIoClient *socket);
    void scheduleReconnect();
    void reconnectNow();
    void discardSocket();
    void updateState();

    QString m_tribeId;
    QPointer<SocketIoClient> m_socket;
    QTimer m_reconnectTimer;
    std::chrono::milliseconds m_reconnectDelay = reconnectDelay;
    int m_reconnects = 0;
    bool m_isConnecting = false;
    bool m_closing = false;
    State m_state = State::Idle;
    QPointer<DisposeCompleter> m_disposeCompleter;
    // Shared, so that a delivery keeps a handler that ends its own subscription while it runs.
    std::map<quint64, std::shared_ptr<const Subscription>> m_subscriptions;
    quint64 m_nextSubscription = 1;
};

// Takes a connection its owner lets go of: waits for its disconnection, then deletes it.
QCoro::Task<void> closeAndRelease(ChatConnection *connection);

} // namespace tamsel
