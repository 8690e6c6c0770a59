#pragma once

#include "core/network/chat_connection.h"

#include <QJsonObject>

#include <functional>
#include <vector>

namespace tamsel {

// The tribes directory's connection to the chat server (the lobby: no tribe), for the event
// "joined". One for the whole process.
class SocketHelper : public ChatConnection {
    Q_OBJECT
public:
    using EventHandler = std::function<void(const QJsonObject &payload)>;

    static inline const QString joinedEvent = QStringLiteral("joined");

    explicit SocketHelper(QObject *parent = nullptr) : ChatConnection(QString(), parent) {}

    // Connects unless an attempt is under way or the socket is connected.
    void initializeSocket() { open(); }
    // Calls `handler` with the payload of every "joined" event. The directory registers once
    // its socket exists: without a socket nothing is registered.
    void addEventListener(EventHandler handler);
    // Ends the "joined" listeners and closes the connection (5 seconds at most).
    QCoro::Task<> forceDispose();

private:
    std::vector<ChatSubscription> m_joined;
};

} // namespace tamsel
