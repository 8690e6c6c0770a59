/*
 * Converts Engine.IO packets to and from text frames and reads the Open packet's JSON, giving
 * nullopt for input it refuses.
 */
#include "core/network/socket_io/engine_io_packet.h"

#include "core/utilities/json_fields.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace tamsel {

QString EngineIoPacket::encode() const
{
    return QString::number(static_cast<int>(type)) + data;
}

std::optional<EngineIoPacket> EngineIoPacket::decode(const QString &frame)
{
    if (frame.isEmpty())
        return std::nullopt;
    const QChar head = frame.at(0);
    // Keeps the cast below within Type: "40" becomes Message with data "0", while a leading 'b' is
    // refused.
    if (head < QLatin1Char('0') || head > QLatin1Char('6'))
        return std::nullopt;
    return EngineIoPacket{static_cast<Type>(head.unicode() - '0'), frame.mid(1)};
}

std::optional<EngineIoHandshake> EngineIoHandshake::parse(const QString &data)
{
    const QJsonDocument doc = QJsonDocument::fromJson(data.toUtf8());
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    EngineIoHandshake h;
    h.sid = json::looseText(o, "sid");
    h.pingInterval = json::looseInt(o, "pingInterval");
    h.pingTimeout = json::looseInt(o, "pingTimeout");
    // A negative limit becomes 0, which counts as not given.
    h.maxPayload = std::max<qint64>(0, json::looseInteger(o, "maxPayload"));
    const auto withinBounds = [](int ms) { return ms >= kMinPingValue && ms <= kMaxPingValue; };
    // Both bounds are inclusive: 600000 ms passes, 0 and 600001 do not, so livenessWindow() of a
    // parsed handshake is positive.
    if (h.sid.isEmpty() || !withinBounds(h.pingInterval) || !withinBounds(h.pingTimeout))
        return std::nullopt;
    return h;
}

} // namespace tamsel
