// The Engine.IO and Socket.IO packet parsers on any frame. Oracles: a packet that decodes
// encodes to a frame that decodes to the same packet; a handshake that parses has ping
// values within their bounds; the event reader reads an event exactly when the packet
// decoder reads one, to the same name and values (see fuzz::hasKeyBeyondTheBasicPlane for
// the objects whose values are not compared).
#include "core/network/socket_io/engine_io_packet.h"
#include "core/network/socket_io/socket_io_event.h"
#include "core/network/socket_io/socket_io_packet.h"
#include "fuzz_support.h"

using namespace tamsel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString frame = fuzz::text(data, size);

    if (const auto engine = EngineIoPacket::decode(frame)) {
        const auto again = EngineIoPacket::decode(engine->encode());
        FUZZ_CHECK(again && *again == *engine);
        if (engine->type == EngineIoPacket::Type::Open) {
            if (const auto handshake = EngineIoHandshake::parse(engine->data)) {
                FUZZ_CHECK(handshake->pingInterval >= EngineIoHandshake::kMinPingValue);
                FUZZ_CHECK(handshake->pingInterval <= EngineIoHandshake::kMaxPingValue);
                FUZZ_CHECK(handshake->pingTimeout >= EngineIoHandshake::kMinPingValue);
                FUZZ_CHECK(handshake->pingTimeout <= EngineIoHandshake::kMaxPingValue);
                FUZZ_CHECK(handshake->livenessWindow().count() > 0);
                FUZZ_CHECK(!handshake->sid.isEmpty());
            }
        }
        if (engine->type == EngineIoPacket::Type::Message) {
            const auto packet = SocketIoPacket::decode(engine->data);
            QString nsp;
            const auto event = SocketIoEvent::decode(engine->data, &nsp);
            FUZZ_CHECK(event.has_value() == (packet && packet->type == SocketIoPacket::Type::Event));
            const bool comparable = packet && !fuzz::hasKeyBeyondTheBasicPlane(packet->data);
            if (event) {
                FUZZ_CHECK(nsp == packet->nsp);
                FUZZ_CHECK(event->name() == packet->eventName());
                FUZZ_CHECK(!comparable || event->args() == packet->eventArgs());
            }
            if (packet) {
                const QString encoded = packet->encode();
                const auto again = SocketIoPacket::decode(encoded);
                FUZZ_CHECK(again.has_value());
                FUZZ_CHECK(!comparable || *again == *packet);
                FUZZ_CHECK(!comparable || again->encode() == encoded);
                if (packet->type == SocketIoPacket::Type::Event) {
                    FUZZ_CHECK(!SocketIoPacket::isReservedEventName(packet->eventName()) || packet->data.toArray().first().isDouble());
                    FUZZ_CHECK(packet->eventArgs().size() == packet->data.toArray().size() - 1);
                }
                (void)packet->errorMessage();
            }
        }
    }
    return 0;
}
