#pragma once

#include <QString>

#include <chrono>
#include <optional>

namespace tamsel {

// One packet of the Engine.IO protocol (revision 4) as it travels in a websocket text frame:
// the packet type as one digit followed by its data.
struct EngineIoPacket {
    enum class Type { Open = 0, Close = 1, Ping = 2, Pong = 3, Message = 4, Upgrade = 5, Noop = 6 };

    Type type = Type::Noop;
    QString data;

    QString encode() const;
    // None for an empty frame, an unknown type or a base64 binary packet ("b...").
    static std::optional<EngineIoPacket> decode(const QString &frame);

    friend bool operator==(const EngineIoPacket &, const EngineIoPacket &) = default;
};

// The data of the server's Open packet.
struct EngineIoHandshake {
    // Ping values outside these bounds (in ms) make the handshake unreadable.
    static constexpr int kMinPingValue = 1;
    static constexpr int kMaxPingValue = 10 * 60 * 1000;

    QString sid;
    int pingInterval = 0; // ms between two pings of the server
    int pingTimeout = 0;  // ms the server waits for the pong
    qint64 maxPayload = 0; // 0 when not given

    // None when the data is not a JSON object with a text `sid` and ping values within the
    // bounds above.
    static std::optional<EngineIoHandshake> parse(const QString &data);

    // How long the connection may stay silent before it counts as lost: one ping interval
    // and the ping timeout, added without overflow.
    std::chrono::milliseconds livenessWindow() const
    {
        return std::chrono::milliseconds(static_cast<qint64>(pingInterval) + static_cast<qint64>(pingTimeout));
    }
};

} // namespace tamsel
