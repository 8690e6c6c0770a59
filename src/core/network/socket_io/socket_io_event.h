#pragma once

#include "core/utilities/json_byte_document.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace tamsel {

struct SocketIoPacket;

// One event from the server: its name and the values after it (the first is the payload),
// read once from the frame. The frame's JSON is read by the one JSON reader
// (json::ByteDocument), which lays out every value and builds only what a listener asks for;
// the few texts it leaves to QJsonDocument (see json_byte_document.h) are read by
// QJsonDocument, so an event reads the same either way. Listeners get it for the length of
// their call: they read what they need and keep that, never the event's values.
class SocketIoEvent {
public:
    // Reads the text of an EVENT packet (type 2, its namespace and ack id before the data).
    // None when the text is no EVENT packet or its data does not suit one: a non-empty array
    // led by a name that is not reserved (or a number). `nsp` receives the namespace.
    static std::optional<SocketIoEvent> decode(QStringView text, QString *nsp = nullptr);
    // An event of a packet already read by QJsonDocument (its data: the name, then the values).
    static SocketIoEvent fromPacket(const SocketIoPacket &packet);

    SocketIoEvent(SocketIoEvent &&) noexcept = default;
    SocketIoEvent &operator=(SocketIoEvent &&) noexcept = default;

    const QString &name() const { return m_name; }
    // The number of values after the name.
    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }

    // The values after the name, built on request.
    QJsonArray args() const;
    // The first value (null when there is none), built on request.
    QJsonValue payload() const;
    // The first value as an object; empty when it is no object.
    QJsonObject payloadObject() const;

    // The payload as the JSON reader laid it out, for a model that reads json::ByteObject
    // (an empty object when the payload is no object); none when QJsonDocument read the event.
    std::optional<json::ByteObject> bytePayloadObject() const;

private:
    SocketIoEvent() = default;

    QString m_name;
    qsizetype m_size = 0;
    std::optional<json::ByteDocument> m_document; // the frame's data, read by simdjson
    json::ByteValue m_payload;                     // within m_document
    QJsonArray m_values;                           // the data, when QJsonDocument read it
};

} // namespace tamsel
