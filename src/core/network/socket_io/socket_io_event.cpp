/*
 * Turns the text of a Socket.IO frame into an event with a name and values. Decoding tries the
 * fast JSON reader first and, when that gives no document, has SocketIoPacket decode the whole
 * text again. Whether m_document is set records which way was taken, and the accessors branch on
 * it: they read either the laid-out document or m_values.
 */
#include "core/network/socket_io/socket_io_event.h"

#include "core/network/socket_io/socket_io_packet.h"

#include <QVariant>

#include <utility>

namespace tamsel {

std::optional<SocketIoEvent> SocketIoEvent::decode(QStringView text, QString *nsp)
{
    SocketIoPacket header;
    const qsizetype start = SocketIoPacket::readHeader(text, header);
    // A header with nothing behind it, such as "2", stops here, since an event needs at least its
    // name.
    if (start < 0 || header.type != SocketIoPacket::Type::Event || start >= text.size())
        return std::nullopt;
    // The JSON reader skips a byte-order mark before the JSON, where it breaks the packet
    // decoder's: such a frame is no event to either.
    if (text.at(start) == QChar(0xFEFF))
        return std::nullopt;
    std::optional<json::ByteDocument> document = json::ByteDocument::parse(text.mid(start).toUtf8());
    if (!document) {
        // A text the JSON reader leaves to QJsonDocument (or one that breaks JSON).
        const std::optional<SocketIoPacket> packet = SocketIoPacket::decode(text);
        if (!packet || packet->type != SocketIoPacket::Type::Event)
            return std::nullopt;
        if (nsp)
            *nsp = packet->nsp;
        return fromPacket(*packet);
    }
    const json::ByteValue root = document->root();
    const json::ByteArray values = root.toArray();
    // `nsp` is written just before a successful return, so a refused text leaves the caller's
    // string as it was.
    if (!root.isArray() || values.size() == 0)
        return std::nullopt;
    auto it = values.begin();
    const json::ByteValue first = *it;
    SocketIoEvent event;
    if (first.isString()) {
        event.m_name = first.toString();
        // Repeats the test SocketIoPacket::decode makes, so that both readers refuse the same
        // names.
        if (SocketIoPacket::isReservedEventName(event.m_name))
            return std::nullopt;
    } else if (first.isDouble()) {
        // Goes through QVariant as SocketIoPacket::eventName does, so a numeric name gives the
        // same text either way.
        event.m_name = first.toValue().toVariant().toString();
    } else {
        return std::nullopt;
    }
    // The name is not counted: ["chat",{"a":1},7] gives size 2 and the payload {"a":1}.
    event.m_size = values.size() - 1;
    if (event.m_size > 0)
        event.m_payload = *++it;
    event.m_document = std::move(document);
    if (nsp)
        *nsp = header.nsp;
    return event;
}

SocketIoEvent SocketIoEvent::fromPacket(const SocketIoPacket &packet)
{
    SocketIoEvent event;
    event.m_name = packet.eventName();
    event.m_values = packet.eventArgs();
    event.m_size = event.m_values.size();
    return event;
}

QJsonArray SocketIoEvent::args() const
{
    if (!m_document)
        return m_values;
    QJsonArray args;
    bool name = true;
    for (const json::ByteValue value : m_document->root().toArray()) {
        // The exchange yields true once, for the name, and false from then on, so just the values
        // after the name are appended.
        if (!std::exchange(name, false))
            args.append(value.toValue());
    }
    return args;
}

QJsonValue SocketIoEvent::payload() const
{
    if (m_size == 0)
        return QJsonValue();
    return m_document ? m_payload.toValue() : m_values.first();
}

QJsonObject SocketIoEvent::payloadObject() const
{
    if (!m_document)
        return m_values.isEmpty() ? QJsonObject() : m_values.first().toObject();
    return m_payload.toObject().toObject();
}

std::optional<json::ByteObject> SocketIoEvent::bytePayloadObject() const
{
    // A caller that gets none here can still read the payload through payloadObject().
    if (!m_document)
        return std::nullopt;
    return m_payload.toObject();
}

} // namespace tamsel
