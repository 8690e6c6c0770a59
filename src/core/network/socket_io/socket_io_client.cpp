#include "core/network/socket_io/socket_io_client.h"

#include "core/logging/app_log.h"
#include "core/network/socket_io/engine_io_packet.h"
#include "core/network/socket_io/socket_io_packet.h"
#include "core/utilities/json_fields.h"
#include "core/utilities/memory_trim.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QMetaMethod>
#include <QNetworkRequest>
#include <QWebSocket>

#include <algorithm>

namespace tamsel {

namespace {

QUrl websocketEndpoint(const QUrl &server, const SocketIoOptions &options)
{
    QUrl url = server;
    const QString scheme = server.scheme().toLower();
    url.setScheme(scheme == QLatin1String("https") || scheme == QLatin1String("wss") ? QStringLiteral("wss")
                                                                                     : QStringLiteral("ws"));
    url.setPath(options.path);
    // Built by hand so that every reserved character of a value, '+' included, is escaped.
    QStringList parts{QStringLiteral("EIO=%1").arg(options.engineIoVersion), QStringLiteral("transport=websocket")};
    for (const auto &[key, value] : options.query)
        parts << QString::fromLatin1(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value));
    url.setQuery(parts.join(QLatin1Char('&')), QUrl::StrictMode);
    url.setFragment(QString());
    return url;
}

// Closes a websocket that no longer belongs to a client. A graceful close lets the close
// frame go out; a lost connection is just dropped.
void retire(QWebSocket *ws, bool graceful)
{
    if (!ws)
        return;
    QObject::disconnect(ws, nullptr, nullptr, nullptr);
    if (graceful && ws->state() == QAbstractSocket::ConnectedState) {
        QObject::connect(ws, &QWebSocket::disconnected, ws, &QObject::deleteLater);
        QTimer::singleShot(2000, ws, &QObject::deleteLater);
        ws->close();
    } else {
        if (ws->state() != QAbstractSocket::UnconnectedState)
            ws->abort();
        ws->deleteLater();
    }
}

// A burst at least this long (frames waiting at once) leaves memory worth handing back once
// it has been handled.
constexpr qsizetype kBurstFrames = 4096;

} // namespace

SocketIoClient::SocketIoClient(const QUrl &serverUrl, SocketIoOptions options, QObject *parent)
    : QObject(parent), m_endpoint(websocketEndpoint(serverUrl, options)), m_options(std::move(options))
{
    m_connectTimer.setSingleShot(true);
    m_pingTimer.setSingleShot(true);
    m_reconnectTimer.setSingleShot(true);
    m_stableTimer.setSingleShot(true);
    m_inboxTimer.setSingleShot(true);
    m_inboxTimer.setInterval(0);
    connect(&m_inboxTimer, &QTimer::timeout, this, &SocketIoClient::handleInbox);
    connect(&m_stableTimer, &QTimer::timeout, this, [this] { m_attempts = 0; });
    connect(&m_connectTimer, &QTimer::timeout, this, [this] { loseAfterInbox(QStringLiteral("timeout")); });
    connect(&m_pingTimer, &QTimer::timeout, this, [this] { loseAfterInbox(QStringLiteral("ping timeout")); });
    connect(&m_reconnectTimer, &QTimer::timeout, this, [this] {
        emit reconnectAttempt(m_attempts);
        if (m_state == State::Disconnected && !m_closedByClient)
            startTransport();
    });
}

SocketIoClient::~SocketIoClient()
{
    m_reconnectTimer.stop();
    if (m_state == State::Connected)
        sendSocket(SocketIoPacket::disconnect());
    QWebSocket *ws = m_ws;
    if (ws)
        ws->setParent(nullptr); // let it send its close frame after this object is gone
    retire(ws, true);
}

void SocketIoClient::open()
{
    if (m_state != State::Disconnected)
        return;
    m_closedByClient = false;
    m_reconnectTimer.stop();
    startTransport();
}

void SocketIoClient::close()
{
    m_closedByClient = true;
    m_reconnectTimer.stop();
    m_attempts = 0;
    const State was = m_state;
    if (was == State::Connected)
        sendSocket(SocketIoPacket::disconnect());
    dropTransport();
    if (was == State::Connected) {
        qCInfo(lcSocket) << "socket closed by the client";
        emit disconnected(QStringLiteral("io client disconnect"));
    }
}

SocketIoClient::ListenerId SocketIoClient::on(const QString &event, Listener listener)
{
    const ListenerId id = m_nextListenerId++;
    m_listeners.push_back(ListenerEntry{id, event, std::move(listener)});
    return id;
}

SocketIoClient::ListenerId SocketIoClient::on(const QString &event, ArgsListener listener)
{
    return on(event, Listener([listener = std::move(listener)](const SocketIoEvent &e) { listener(e.args()); }));
}

SocketIoClient::ListenerId SocketIoClient::onAny(Listener listener)
{
    return on(QString(), std::move(listener));
}

void SocketIoClient::off(ListenerId id)
{
    std::erase_if(m_listeners, [id](const ListenerEntry &e) { return e.id == id; });
}

void SocketIoClient::removeAllListeners()
{
    m_listeners.clear();
}

int SocketIoClient::listenerCount(const QString &event) const
{
    return static_cast<int>(std::count_if(m_listeners.begin(), m_listeners.end(),
                                          [&](const ListenerEntry &e) { return !e.event.isEmpty() && e.event == event; }));
}

std::chrono::milliseconds SocketIoClient::reconnectionDelayFor(const SocketIoOptions &options, int attempt)
{
    const auto base = options.reconnectionDelay.count();
    const auto max = std::max(options.reconnectionDelayMax.count(), base);
    auto delay = base;
    for (int i = 1; i < attempt && delay < max; ++i)
        delay *= 2;
    return std::chrono::milliseconds(std::min(delay, max));
}

void SocketIoClient::startTransport()
{
    dropTransport();
    m_state = State::Connecting;
    auto *ws = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    m_ws = ws;
    connect(ws, &QWebSocket::textMessageReceived, this, &SocketIoClient::onTextFrame);
    connect(ws, &QWebSocket::binaryMessageReceived, this,
            [](const QByteArray &) { qCWarning(lcSocket) << "binary frame dropped: binary packets are not supported"; });
    watchOversizedMessages(ws);
    connect(ws, &QWebSocket::disconnected, this, [this, ws] { loseAfterInbox(closeReason(ws)); });
    connect(ws, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this, ws](QAbstractSocket::SocketError error) {
                qCInfo(lcSocket) << "websocket error:" << ws->errorString();
                if (m_state != State::Connected)
                    loseAfterInbox(ws->errorString());
                else if (error == QAbstractSocket::RemoteHostClosedError)
                    loseAfterInbox(QStringLiteral("transport close")); // the peer went away
                else
                    loseAfterInbox(QStringLiteral("transport error"));
            });

    QNetworkRequest request(m_endpoint);
    for (const auto &[name, value] : m_options.extraHeaders)
        request.setRawHeader(name, value);
    qCInfo(lcSocket) << "connecting to" << m_endpoint.toString(QUrl::RemoveQuery);
    m_connectTimer.start(m_options.timeout);
    limitIncoming(m_options.maxIncomingMessageSize);
    ws->open(request);
}

void SocketIoClient::dropTransport(bool graceful)
{
    m_connectTimer.stop();
    m_pingTimer.stop();
    m_stableTimer.stop();
    clearInbox();
    m_engineOpen = false;
    m_id.clear();
    m_state = State::Disconnected;
    QWebSocket *ws = m_ws;
    m_ws = nullptr;
    retire(ws, graceful);
}

void SocketIoClient::onTextFrame(const QString &frame)
{
    if (m_lossAfterInbox)
        return; // the connection is lost: what comes after the loss does not count
    // The server's ping is answered at once, ahead of the frames waiting (before the
    // handshake, where the ping values are not known yet, it waits its turn).
    if (m_engineOpen && frame.startsWith(QLatin1Char('0' + int(EngineIoPacket::Type::Ping)))) {
        answerPing(frame.mid(1));
        return;
    }
    // The frame shares the websocket's text: keeping it copies nothing.
    m_inbox.push_back(frame);
    m_inboxPeak = std::max(m_inboxPeak, qsizetype(m_inbox.size()));
    if (!m_inboxTimer.isActive())
        m_inboxTimer.start();
}

void SocketIoClient::handleInbox()
{
    QPointer<SocketIoClient> self(this);
    QElapsedTimer slice;
    slice.start();
    constexpr qint64 budget = std::chrono::nanoseconds(kSlice).count();
    while (!m_inbox.empty()) {
        const QString frame = std::move(m_inbox.front());
        m_inbox.pop_front();
        handleFrame(frame);
        if (!self)
            return;
        if (slice.nsecsElapsed() >= budget)
            break;
    }
    if (!m_inbox.empty()) {
        m_inboxTimer.start();
        return;
    }
    const std::optional<QString> loss = std::exchange(m_lossAfterInbox, std::nullopt);
    clearInbox();
    if (loss)
        onTransportLost(*loss);
}

void SocketIoClient::loseAfterInbox(const QString &reason)
{
    if (m_inbox.empty()) {
        onTransportLost(reason);
        return;
    }
    // The frames read before the loss are still handled, then the loss is reported.
    if (!m_lossAfterInbox)
        m_lossAfterInbox = reason;
    m_connectTimer.stop();
    m_pingTimer.stop();
}

void SocketIoClient::clearInbox()
{
    m_inboxTimer.stop();
    m_lossAfterInbox.reset();
    const qsizetype peak = std::exchange(m_inboxPeak, 0);
    std::deque<QString>().swap(m_inbox);
    // A burst's frames are gone: what the allocator keeps of them goes back to the system.
    if (peak >= kBurstFrames)
        releaseFreeMemoryLater(0);
}

void SocketIoClient::answerPing(const QString &data)
{
    m_pingTimer.start();
    sendEngine(EngineIoPacket{EngineIoPacket::Type::Pong, data});
    // Out now, not when the event loop next turns (which a long read of frames delays).
    if (m_ws)
        m_ws->flush();
}

void SocketIoClient::handleFrame(const QString &frame)
{
    // Messages (nearly every frame) are read in place, without a copy of their data.
    if (frame.startsWith(QLatin1Char('0' + int(EngineIoPacket::Type::Message)))) {
        onMessage(QStringView(frame).mid(1));
        return;
    }
    const std::optional<EngineIoPacket> packet = EngineIoPacket::decode(frame);
    if (!packet) {
        qCWarning(lcSocket) << "unreadable frame from the server";
        onTransportLost(QStringLiteral("parse error"));
        return;
    }
    onEnginePacket(*packet);
}

void SocketIoClient::onEnginePacket(const EngineIoPacket &packet)
{
    switch (packet.type) {
    case EngineIoPacket::Type::Open: {
        const auto handshake = EngineIoHandshake::parse(packet.data);
        if (!handshake || m_engineOpen) {
            onTransportLost(QStringLiteral("parse error"));
            return;
        }
        m_engineOpen = true;
        limitIncoming(incomingLimitFor(m_options, handshake->maxPayload));
        m_pingTimer.setInterval(handshake->livenessWindow());
        m_pingTimer.start();
        sendSocket(SocketIoPacket::connect());
        return;
    }
    case EngineIoPacket::Type::Ping:
        answerPing(packet.data);
        return;
    case EngineIoPacket::Type::Close:
        onTransportLost(QStringLiteral("transport close"));
        return;
    case EngineIoPacket::Type::Message:
        onMessage(packet.data);
        return;
    case EngineIoPacket::Type::Pong:
    case EngineIoPacket::Type::Upgrade:
    case EngineIoPacket::Type::Noop:
        return;
    }
}

void SocketIoClient::onMessage(QStringView data)
{
    // Events (nearly every message) are read once, by the JSON reader.
    if (data.startsWith(QLatin1Char('0' + int(SocketIoPacket::Type::Event)))) {
        QString nsp;
        const std::optional<SocketIoEvent> event = SocketIoEvent::decode(data, &nsp);
        if (!event) {
            qCWarning(lcSocket) << "unreadable Socket.IO event from the server";
            onTransportLost(QStringLiteral("parse error"));
            return;
        }
        if (nsp == QLatin1String("/") && m_state == State::Connected)
            onEvent(*event);
        return;
    }
    const std::optional<SocketIoPacket> socketPacket = SocketIoPacket::decode(data);
    if (!socketPacket) {
        qCWarning(lcSocket) << "unreadable Socket.IO packet from the server";
        onTransportLost(QStringLiteral("parse error"));
        return;
    }
    onSocketPacket(*socketPacket);
}

void SocketIoClient::onSocketPacket(const SocketIoPacket &packet)
{
    if (packet.nsp != QLatin1String("/"))
        return;
    switch (packet.type) {
    case SocketIoPacket::Type::Connect:
        if (m_state != State::Connecting)
            return;
        m_connectTimer.stop();
        m_state = State::Connected;
        m_id = json::looseText(packet.data.toObject(), "sid");
        startStableTimer();
        qCInfo(lcSocket) << "socket connected";
        emit connected();
        return;
    case SocketIoPacket::Type::ConnectError: {
        if (m_state != State::Connecting)
            return;
        // Refused by the server: final, like a disconnection the server asked for.
        const QString message = packet.errorMessage();
        qCInfo(lcSocket) << "connection refused by the server:" << message;
        m_reconnectTimer.stop();
        dropTransport();
        emit connectError(message);
        return;
    }
    case SocketIoPacket::Type::Disconnect:
        if (m_state != State::Connected)
            return;
        m_reconnectTimer.stop();
        dropTransport();
        qCInfo(lcSocket) << "socket closed by the server";
        emit disconnected(QStringLiteral("io server disconnect"));
        return;
    case SocketIoPacket::Type::Event:
        if (m_state == State::Connected)
            onEvent(SocketIoEvent::fromPacket(packet));
        return;
    case SocketIoPacket::Type::Ack:
    case SocketIoPacket::Type::BinaryEvent:
    case SocketIoPacket::Type::BinaryAck:
        qCDebug(lcSocket) << "packet of type" << static_cast<int>(packet.type) << "ignored";
        return;
    }
}

void SocketIoClient::onEvent(const SocketIoEvent &event)
{
    QPointer<SocketIoClient> self(this);
    static const QMetaMethod received = QMetaMethod::fromSignal(&SocketIoClient::eventReceived);
    if (isSignalConnected(received)) {
        emit eventReceived(event.name(), event.args());
        if (!self)
            return;
    }
    // A listener may add or remove listeners: run the ones present now that still exist,
    // those of every event first.
    std::vector<ListenerId> ids;
    for (const bool any : {true, false}) {
        for (const ListenerEntry &e : m_listeners) {
            if (e.event.isEmpty() == any && (any || e.event == event.name()))
                ids.push_back(e.id);
        }
    }
    for (ListenerId id : ids) {
        if (!self)
            return;
        auto it = std::find_if(m_listeners.begin(), m_listeners.end(), [id](const ListenerEntry &e) { return e.id == id; });
        if (it != m_listeners.end()) {
            const Listener listener = it->listener;
            listener(event);
        }
    }
}

void SocketIoClient::onTransportLost(const QString &reason)
{
    const State was = m_state;
    if (was == State::Disconnected)
        return;
    dropTransport(false);
    QPointer<SocketIoClient> self(this);
    if (was == State::Connected) {
        qCInfo(lcSocket) << "socket lost:" << reason;
        emit disconnected(reason);
    } else {
        qCInfo(lcSocket) << "connection failed:" << reason;
        emit connectError(reason);
    }
    if (self)
        scheduleReconnection();
}

void SocketIoClient::scheduleReconnection()
{
    if (!m_options.reconnection || m_closedByClient || m_state != State::Disconnected || m_reconnectTimer.isActive())
        return;
    if (m_attempts >= m_options.reconnectionAttempts) {
        m_attempts = 0;
        qCInfo(lcSocket) << "reconnection given up";
        emit reconnectFailed();
        return;
    }
    ++m_attempts;
    m_reconnectTimer.start(reconnectionDelayFor(m_options, m_attempts));
}

quint64 SocketIoClient::incomingLimitFor(const SocketIoOptions &options, qint64 maxPayload)
{
    // maxPayload is what the server accepts; what it sends may be a little larger (a room's
    // history), so the limit never falls below one megabyte.
    constexpr quint64 floor = 1024 * 1024;
    if (maxPayload <= 0)
        return options.maxIncomingMessageSize;
    return std::min(std::max(static_cast<quint64>(maxPayload), floor), options.maxIncomingMessageSize);
}

// Qt refuses larger frames and messages before reading them into memory, and closes the
// connection with "too much data".
void SocketIoClient::limitIncoming(quint64 bytes)
{
    if (!m_ws)
        return;
    m_ws->setMaxAllowedIncomingFrameSize(bytes);
    m_ws->setMaxAllowedIncomingMessageSize(bytes);
}

// A message over the limit is the server breaking the protocol: a parse error, at once,
// without waiting for the peer to finish the closing handshake.
void SocketIoClient::watchOversizedMessages(QWebSocket *ws)
{
    connect(ws, &QWebSocket::aboutToClose, this, [this, ws] {
        if (ws == m_ws && ws->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData) {
            qCWarning(lcSocket) << "the server sent a message over" << ws->maxAllowedIncomingMessageSize() << "bytes";
            QMetaObject::invokeMethod(
                this, [this, ws] {
                    if (ws == m_ws)
                        loseAfterInbox(QStringLiteral("parse error"));
                },
                Qt::QueuedConnection);
        }
    });
}

// Why a websocket that closed has closed: a message over the limit is a parse error.
QString SocketIoClient::closeReason(const QWebSocket *ws)
{
    return ws->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData ? QStringLiteral("parse error")
                                                                        : QStringLiteral("transport close");
}

// The attempt count starts again only once this connection has lasted.
void SocketIoClient::startStableTimer()
{
    m_stableTimer.start(m_options.stableAfter);
}

void SocketIoClient::sendEngine(const EngineIoPacket &packet)
{
    if (m_ws)
        m_ws->sendTextMessage(packet.encode());
}

void SocketIoClient::sendSocket(const SocketIoPacket &packet)
{
    sendEngine(EngineIoPacket{EngineIoPacket::Type::Message, packet.encode()});
}

} // namespace tamsel
