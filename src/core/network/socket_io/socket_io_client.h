#pragma once

#include "core/network/socket_io/socket_io_event.h"

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QWebSocket;

namespace tamsel {

struct EngineIoPacket;
struct SocketIoPacket;

// How a SocketIoClient connects. Only the websocket transport exists, and every client owns
// its connection (nothing is shared between clients).
struct SocketIoOptions {
    QString path = QStringLiteral("/socket.io/");
    int engineIoVersion = 4;
    QList<QPair<QByteArray, QByteArray>> extraHeaders; // sent with the websocket handshake
    QList<QPair<QString, QString>> query;             // added after EIO and transport
    bool reconnection = true;
    int reconnectionAttempts = 5;
    std::chrono::milliseconds reconnectionDelay{1000};    // before the first attempt, doubled after each
    std::chrono::milliseconds reconnectionDelayMax{5000}; // upper bound of that delay
    std::chrono::milliseconds timeout{20000};             // for the handshake and the namespace connection
    // A connection must stay up this long before the attempt count starts again, so that a
    // server that accepts and then fails at once does not get endless attempts.
    std::chrono::milliseconds stableAfter{10000};
    // Largest incoming message; after the handshake, its maxPayload (at least 1 MiB) when
    // that is lower. A larger message ends the connection with "parse error".
    quint64 maxIncomingMessageSize = 16 * 1024 * 1024;
};

// A Socket.IO client (protocol 5 over Engine.IO 4, websocket transport) of the default
// namespace "/". It connects, answers the server's pings, delivers events to listeners and,
// after a connection it did not ask to end, reconnects with growing delays.
//
// Frames are read as they come and handled in slices: a turn of the event loop handles
// frames for `kSlice` at most and leaves the rest for the next turn, in the order they came,
// so that a burst of events (a busy room, a hostile server) never holds the event loop for
// long. The server's ping is answered as soon as its frame is read, ahead of the events still
// waiting; a loss of the connection is reported after the frames read before it.
//
// Disconnect reasons are those of the reference client: "io client disconnect",
// "io server disconnect", "transport close", "transport error", "ping timeout", "parse error".
// Listeners belong to the client, so they stay attached across reconnections.
class SocketIoClient : public QObject {
    Q_OBJECT
public:
    enum class State { Disconnected, Connecting, Connected };
    // A listener reads the event during its call (see SocketIoEvent).
    using Listener = std::function<void(const SocketIoEvent &event)>;
    using ArgsListener = std::function<void(const QJsonArray &args)>;
    using ListenerId = quint64;

    // The longest a turn of the event loop handles frames (one listener's call may run over).
    static constexpr std::chrono::microseconds kSlice{4000};

    // `serverUrl` is the http(s) or ws(s) address of the server; its path is not used.
    SocketIoClient(const QUrl &serverUrl, SocketIoOptions options, QObject *parent = nullptr);
    ~SocketIoClient() override;

    // Starts connecting; nothing happens while connecting or connected. Cancels a pending
    // reconnection and connects at once.
    void open();
    // Leaves the namespace and closes the connection for good (no reconnection). Emits
    // disconnected("io client disconnect") at once when the client was connected.
    void close();

    State state() const { return m_state; }
    bool isConnected() const { return m_state == State::Connected; }
    bool isReconnecting() const { return m_reconnectTimer.isActive(); }
    // The id the server gave this client in the namespace; empty while not connected.
    QString id() const { return m_id; }
    // The websocket address, without the headers.
    QUrl endpoint() const { return m_endpoint; }

    // Calls `listener` with every event `event`.
    ListenerId on(const QString &event, Listener listener);
    // The same with the values after the name, built for each call.
    ListenerId on(const QString &event, ArgsListener listener);
    // Calls `listener` with every event, before the listeners of its name.
    ListenerId onAny(Listener listener);
    void off(ListenerId id);
    void removeAllListeners();
    int listenerCount(const QString &event) const;
    // Frames read and not yet handled.
    qsizetype pendingFrames() const { return qsizetype(m_inbox.size()); }

    // Delay before reconnection attempt `attempt` (1-based).
    static std::chrono::milliseconds reconnectionDelayFor(const SocketIoOptions &options, int attempt);
    // The incoming message limit after a handshake that announced `maxPayload` (0: none):
    // maxPayload, but at least 1 MiB and at most the options' limit.
    static quint64 incomingLimitFor(const SocketIoOptions &options, qint64 maxPayload);

signals:
    void connected();
    void connectError(const QString &message);
    void disconnected(const QString &reason);
    // Every event, before its listeners run (its values are built only while this signal is
    // connected: a listener of onAny reads them as they were read).
    void eventReceived(const QString &event, const QJsonArray &args);
    void reconnectAttempt(int attempt);
    void reconnectFailed();

private:
    struct ListenerEntry {
        ListenerId id;
        QString event; // empty: every event
        Listener listener;
    };

    void startTransport();
    void dropTransport(bool graceful = true);
    void onTextFrame(const QString &frame);
    // Handles waiting frames for one slice; schedules the next slice while frames wait.
    void handleInbox();
    void handleFrame(const QString &frame);
    // A loss the transport reported: after the frames read before it.
    void loseAfterInbox(const QString &reason);
    void clearInbox();
    void answerPing(const QString &data);
    void onEnginePacket(const EngineIoPacket &packet);
    // The data of an Engine.IO Message packet: one Socket.IO packet.
    void onMessage(QStringView data);
    void onSocketPacket(const SocketIoPacket &packet);
    void onEvent(const SocketIoEvent &event);
    void onTransportLost(const QString &reason);
    void scheduleReconnection();
    void sendEngine(const EngineIoPacket &packet);
    void sendSocket(const SocketIoPacket &packet);
    void limitIncoming(quint64 bytes);
    void watchOversizedMessages(QWebSocket *ws);
    static QString closeReason(const QWebSocket *ws);
    void startStableTimer();

    QUrl m_endpoint;
    SocketIoOptions m_options;
    State m_state = State::Disconnected;
    QPointer<QWebSocket> m_ws;
    bool m_engineOpen = false;
    bool m_closedByClient = false;
    QString m_id;
    int m_attempts = 0;
    QTimer m_connectTimer;
    QTimer m_pingTimer;
    QTimer m_reconnectTimer;
    QTimer m_stableTimer;
    QTimer m_inboxTimer;
    std::deque<QString> m_inbox;             // frames read and not yet handled, oldest first
    std::optional<QString> m_lossAfterInbox; // the loss to report once they are handled
    qsizetype m_inboxPeak = 0;               // the most frames waiting since the inbox was last empty
    std::vector<ListenerEntry> m_listeners;
    ListenerId m_nextListenerId = 1;
};

} // namespace tamsel
