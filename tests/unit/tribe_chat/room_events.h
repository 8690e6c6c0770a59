#pragma once

#include "core/network/chat_connection.h"
#include "core/network/socket_io/socket_io_event.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace tamsel::test {

// Hands a connection the event `name` with `payload`, read from its packet text as a socket's
// event is, so that the room's subscriptions read it the way they read the server's.
inline void deliverEvent(ChatConnection *connection, const char *name, const QJsonObject &payload)
{
    ASSERT_NE(connection, nullptr) << "the room has no connection before its history loads";
    const QByteArray data = QJsonDocument(QJsonArray{QString::fromLatin1(name), payload}).toJson(QJsonDocument::Compact);
    const std::optional<SocketIoEvent> event = SocketIoEvent::decode(QString(QLatin1Char('2') + QString::fromUtf8(data)));
    ASSERT_TRUE(event.has_value()) << data.constData();
    connection->deliver(*event);
}

} // namespace tamsel::test
