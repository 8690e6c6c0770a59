#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace tamsel {

// One packet of the Socket.IO protocol (revision 5), carried in an Engine.IO Message packet:
//   <type>[<attachments>-][<namespace>,][<ack id>][<JSON data>]
// The namespace is written only when it is not "/". Binary attachments are not supported:
// such packets decode (with their attachment count) so that the client can drop them.
struct SocketIoPacket {
    enum class Type { Connect = 0, Disconnect = 1, Event = 2, Ack = 3, ConnectError = 4, BinaryEvent = 5, BinaryAck = 6 };

    Type type = Type::Event;
    QString nsp = QStringLiteral("/");
    std::optional<qint64> id;
    QJsonValue data = QJsonValue::Undefined; // Undefined when the packet carries no data
    int attachments = 0;

    QString encode() const;
    // None when the text breaks the grammar or the data does not suit the type: CONNECT takes
    // an object, DISCONNECT nothing, CONNECT_ERROR an object or a text, EVENT a non-empty array
    // led by an event name that is not reserved, ACK an array.
    static std::optional<SocketIoPacket> decode(QStringView text);
    static std::optional<SocketIoPacket> decode(const QString &text) { return decode(QStringView(text)); }
    // Reads the part before the data (type, attachments, namespace, ack id) into `packet`:
    // where the data starts, or -1 when that part breaks the grammar.
    static qsizetype readHeader(QStringView text, SocketIoPacket &packet);

    static SocketIoPacket connect(const QJsonValue &auth = QJsonValue::Undefined);
    static SocketIoPacket disconnect();
    static SocketIoPacket event(const QString &name, const QJsonArray &args = {});

    // For EVENT packets: the event's name and the values after it.
    QString eventName() const;
    QJsonArray eventArgs() const;
    // For CONNECT_ERROR packets: the server's message (the data's `message`, or the data itself
    // when it is a text).
    QString errorMessage() const;

    // The names the protocol keeps for itself; the server may not send events by these names.
    static bool isReservedEventName(const QString &name);

    friend bool operator==(const SocketIoPacket &, const SocketIoPacket &) = default;
};

} // namespace tamsel
