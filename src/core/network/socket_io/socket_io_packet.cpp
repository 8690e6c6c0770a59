/*
 * Converts between Socket.IO packets and their text. Decoding runs in three steps: readHeader
 * takes the type, attachment count, namespace and ack id, decodeJson reads what is left, and
 * dataSuitsType refuses data that does not fit the type. Encoding writes the same parts in the
 * same order, without checking that the data suits the type. SocketIoEvent also uses readHeader
 * and the reserved names, so a change to either affects both decoders.
 */
#include "core/network/socket_io/socket_io_packet.h"

#include "core/utilities/json_fields.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tamsel {

namespace {

// QJsonDocument holds only arrays and objects: scalars go through a one-element array.
QString encodeJson(const QJsonValue &value)
{
    // An Undefined value must not come here, as an array would store it as null; encode tests for
    // it first.
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // Cuts the two brackets off again: ["hi"] is 6 bytes long, and the 4 from index 1 are "hi"
    // with its quotes.
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

// QJsonDocument drops a byte-order mark that starts a text or a key, and the value it builds
// then compares unequal to the same text read again. Written as an escape, the mark is kept
// as it stands: a member's text reads as written, and a packet encodes to one that decodes to
// itself. (Outside a text the mark breaks the JSON, as it did.)
QByteArray utf8WithEscapedByteOrderMarks(QStringView text)
{
    QByteArray utf8 = text.toUtf8();
    if (utf8.contains("\xEF\xBB\xBF"))
        utf8.replace("\xEF\xBB\xBF", "\\ufeff");
    return utf8;
}

std::optional<QJsonValue> decodeJson(QStringView text)
{
    QJsonParseError error{};
    if (text.startsWith(QLatin1Char('[')) || text.startsWith(QLatin1Char('{'))) {
        // Events and most other packets: an array or an object, parsed as it stands.
        const QJsonDocument doc = QJsonDocument::fromJson(utf8WithEscapedByteOrderMarks(text), &error);
        if (error.error != QJsonParseError::NoError)
            return std::nullopt;
        return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
    }
    // QJsonDocument reads only arrays and objects: a lone value is read inside an array.
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray("[") + utf8WithEscapedByteOrderMarks(text) + QByteArray("]"), &error);
    // The size test refuses a text that is valid just because of the added brackets: 1,2 becomes
    // [1,2], which holds two values.
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1)
        return std::nullopt;
    return doc.array().at(0);
}

bool isDigit(QChar c)
{
    // Takes ASCII digits alone; QChar::isDigit would also accept the digits of other scripts.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool dataSuitsType(SocketIoPacket::Type type, const QJsonValue &data)
{
    using Type = SocketIoPacket::Type;
    // Undefined stands for a packet without data, which suits CONNECT and DISCONNECT and no other
    // type.
    switch (type) {
    case Type::Connect:
        return data.isUndefined() || data.isObject();
    case Type::Disconnect:
        return data.isUndefined();
    case Type::ConnectError:
        return data.isObject() || data.isString();
    case Type::Event:
    case Type::BinaryEvent: {
        if (!data.isArray() || data.toArray().isEmpty())
            return false;
        const QJsonValue first = data.toArray().first();
        return first.isDouble() || (first.isString() && !SocketIoPacket::isReservedEventName(first.toString()));
    }
    case Type::Ack:
    case Type::BinaryAck:
        return data.isArray();
    }
    return false;
}

} // namespace

QString SocketIoPacket::encode() const
{
    // With type Event, namespace "/chat", id 12 and data ["a",1] the text is 2/chat,12["a",1];
    // with namespace "/" it is 212["a",1].
    QString out = QString::number(static_cast<int>(type));
    if (type == Type::BinaryEvent || type == Type::BinaryAck)
        out += QString::number(attachments) + QLatin1Char('-');
    if (!nsp.isEmpty() && nsp != QLatin1String("/"))
        out += nsp + QLatin1Char(',');
    if (id)
        out += QString::number(*id);
    if (!data.isUndefined())
        out += encodeJson(data);
    return out;
}

qsizetype SocketIoPacket::readHeader(QStringView text, SocketIoPacket &p)
{
    // The range test makes the cast below land on one of the seven enumerators. Parts missing from
    // the text leave their fields in `p` alone, so callers pass a fresh packet, whose namespace is
    // already "/". After -1, `p` may be partly filled.
    if (text.isEmpty() || text.at(0) < QLatin1Char('0') || text.at(0) > QLatin1Char('6'))
        return -1;
    p.type = static_cast<Type>(text.at(0).unicode() - '0');
    qsizetype i = 1;

    if (p.type == Type::BinaryEvent || p.type == Type::BinaryAck) {
        const qsizetype dash = text.indexOf(QLatin1Char('-'), i);
        bool ok = false;
        // `ok` stays false when there is no dash, and an empty count fails to convert, so "5" and
        // "5-" are both refused, while "51-" gives one attachment.
        p.attachments = dash < 0 ? 0 : text.mid(i, dash - i).toInt(&ok);
        if (!ok || p.attachments < 0)
            return -1;
        i = dash + 1;
    }

    if (i < text.size() && text.at(i) == QLatin1Char('/')) {
        const qsizetype comma = text.indexOf(QLatin1Char(','), i);
        // Without a comma the namespace runs to the end of the text, as in "1/chat", and no data
        // follows.
        const qsizetype end = comma < 0 ? text.size() : comma;
        p.nsp = text.mid(i, end - i).toString();
        i = comma < 0 ? end : comma + 1;
    }

    // Data that suits a type starts with a bracket, a brace or a quote, never a digit, so the
    // digits here can be read as the ack id. In 2/chat,12["a",1] they stand at 7 and 8, and the
    // data starts at 9.
    const qsizetype idStart = i;
    while (i < text.size() && isDigit(text.at(i)))
        ++i;
    if (i > idStart) {
        bool ok = false;
        p.id = text.mid(idStart, i - idStart).toLongLong(&ok);
        // An id too large for 64 bits fails the conversion and breaks the packet.
        if (!ok)
            return -1;
    }
    return i;
}

std::optional<SocketIoPacket> SocketIoPacket::decode(QStringView text)
{
    SocketIoPacket p;
    const qsizetype i = readHeader(text, p);
    if (i < 0)
        return std::nullopt;
    // When nothing follows the header, the data stays Undefined and dataSuitsType decides whether
    // the type allows that.
    if (i < text.size()) {
        const std::optional<QJsonValue> data = decodeJson(text.mid(i));
        if (!data)
            return std::nullopt;
        p.data = *data;
    }
    if (!dataSuitsType(p.type, p.data))
        return std::nullopt;
    return p;
}

SocketIoPacket SocketIoPacket::connect(const QJsonValue &auth)
{
    SocketIoPacket p;
    p.type = Type::Connect;
    p.data = auth;
    return p;
}

SocketIoPacket SocketIoPacket::disconnect()
{
    SocketIoPacket p;
    p.type = Type::Disconnect;
    return p;
}

SocketIoPacket SocketIoPacket::event(const QString &name, const QJsonArray &args)
{
    SocketIoPacket p;
    p.type = Type::Event;
    // The name leads the array, where eventName and eventArgs look for it: "a" with the value 1
    // becomes ["a",1].
    QJsonArray data{name};
    for (const QJsonValue &v : args)
        data.append(v);
    p.data = data;
    return p;
}

QString SocketIoPacket::eventName() const
{
    // The variant turns a numeric name into text, where QJsonValue::toString would give an empty
    // string. Data without a first element gives an empty name.
    return data.toArray().first().toVariant().toString();
}

QJsonArray SocketIoPacket::eventArgs() const
{
    QJsonArray args = data.toArray();
    if (!args.isEmpty())
        args.removeFirst();
    return args;
}

QString SocketIoPacket::errorMessage() const
{
    if (data.isString())
        return data.toString();
    return json::looseText(data.toObject(), "message");
}

bool SocketIoPacket::isReservedEventName(const QString &name)
{
    // Built once, on the first call. The comparison is exact, so "Connect" is not reserved.
    static const QStringList reserved{QStringLiteral("connect"),       QStringLiteral("connect_error"),
                                      QStringLiteral("disconnect"),    QStringLiteral("disconnecting"),
                                      QStringLiteral("newListener"),   QStringLiteral("removeListener")};
    return reserved.contains(name);
}

} // namespace tamsel
