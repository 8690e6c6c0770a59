// A burst from the chat server into a tribe room, over a real websocket on the loopback: how
// long the server's pings wait for their pong while the room takes the burst, and what the
// burst costs in memory. Each run is a new server and a new room.
//
// "messages": 100,000 `message` events as fast as the room reads them, a ping after every
// 10,000, into a ChatRoom with its 800 ms window (the messages stay, as a room keeps its
// history). "pins": 8,000 `message_pinned` events for messages the room does not hold, a ping
// right behind them, into the room's pins.
//
// Counters: pong_max_ms and pong_median_ms (from the ping's write to the pong's arrival),
// peak_mib (the peak resident memory over the run, above the resident size before it) and
// kept_mib (the resident size once the room has taken the burst, above the size before it).
#include "features/tribe_chat/presentation/pinned_messages/tribe_pins.h"
#include "core/utilities/memory_trim.h"
#include "shared/tribe_chat/chat_room.h"
#include "support/flood_http_server.h"
#include "support/socket_burst_server.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace tamsel;
using namespace std::chrono_literals;

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

QByteArray messageEvent(int i)
{
    return R"(42["message",{"id":")" + QByteArray::number(i)
        + R"(","tribe_id":"12","user_id":"77","content":"Day 40 today, thank you all for the support",)"
          R"("created_at":"2025-01-01T10:00:00.000Z","sender":{"id":77,"first_name":"Ahmad","user_name":"ahmad_salem",)"
          R"("picture_url":"https://cdn.tamsel.test/u/77.jpg"},"converted_reactions":[{"reactionName":"👍","count":3}]}])";
}

QByteArray pinEvent(int i)
{
    return R"(42["message_pinned",{"message":{"id":"unknown-)" + QByteArray::number(i)
        + R"(","tribe_id":"12","user_id":"77","content":"Day 40 today, thank you all for the support",)"
          R"("created_at":"2025-01-01T10:00:00.000Z","is_pinned":true,"pin_type":{"id":1,"name":"Important"},)"
          R"("sender":{"id":77,"first_name":"Ahmad","user_name":"ahmad_salem"}}}])";
}

// Runs the event loop as the application's does, until `done`.
bool spinUntil(const std::function<bool()> &done, std::chrono::milliseconds timeout)
{
    QElapsedTimer clock;
    clock.start();
    QTimer wake;
    wake.start(5);
    QEventLoop loop;
    while (!done() && clock.elapsed() < timeout.count())
        loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return done();
}

struct PinOf {
    TribeMessageModel message;
    static PinOf fromJson(const QJsonObject &payload) { return {tribe_events::messageOf(payload)}; }
    static PinOf fromJson(const json::ByteObject &payload) { return {tribe_events::messageOf(payload)}; }
};

void report(benchmark::State &state, const test::SocketBurstServer &server, qint64 before)
{
    QList<std::chrono::microseconds> delays = server.pongDelays();
    std::sort(delays.begin(), delays.end());
    state.counters["pong_max_ms"] = delays.isEmpty() ? -1 : double(delays.last().count()) / 1000;
    state.counters["pong_median_ms"] = delays.isEmpty() ? -1 : double(delays.at(delays.size() / 2).count()) / 1000;
    state.counters["peak_mib"] = double(test::memory::peakResidentBytes() - before) / kMiB;
}

void BM_Messages(benchmark::State &state)
{
    constexpr int kEvents = 100000;
    QList<int> pingsAfter;
    for (int i = 10000; i <= kEvents; i += 10000)
        pingsAfter << i;
    for (auto _ : state) {
        releaseFreeMemory();
        test::memory::resetPeak();
        const qint64 before = test::memory::residentBytes();
        test::SocketBurstServer server(kEvents, messageEvent, pingsAfter);
        test::pointChatServerAt(server.url());
        {
            ChatRoom room(nullptr, nullptr, nullptr);
            room.setRoomId(QStringLiteral("12"));
            room.connectRoom();
            const bool done = spinUntil(
                [&] { return room.messages().count() == kEvents && server.pongTimes().size() == pingsAfter.size(); }, 120s);
            if (!done)
                state.SkipWithError("the burst did not arrive");
            report(state, server, before);
            state.counters["kept_mib"] = double(test::memory::residentBytes() - before) / kMiB;
            room.close();
        }
        spinUntil([] { return false; }, 50ms); // the connection's close
    }
}
BENCHMARK(BM_Messages)->Name("burst/messages")->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_Pins(benchmark::State &state)
{
    constexpr int kEvents = 8000;
    for (auto _ : state) {
        releaseFreeMemory();
        test::memory::resetPeak();
        const qint64 before = test::memory::residentBytes();
        test::SocketBurstServer server(kEvents, pinEvent, {kEvents});
        test::pointChatServerAt(server.url());
        {
            ChatRoom room(nullptr, nullptr, nullptr);
            TribePins pins(room.messages());
            int heard = 0;
            room.setRoomId(QStringLiteral("12"));
            room.connectRoom();
            room.subscribe<PinOf>(QStringLiteral("message_pinned"), [&](const PinOf &pin) {
                ++heard;
                pins.apply(pin.message, true);
            });
            const bool done = spinUntil([&] { return heard == kEvents && server.pongTimes().size() == 1; }, 60s);
            if (!done)
                state.SkipWithError("the burst did not arrive");
            report(state, server, before);
            room.close();
        }
        spinUntil([] { return false; }, 50ms);
    }
}
BENCHMARK(BM_Pins)->Name("burst/pins")->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
