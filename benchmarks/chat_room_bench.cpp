// The chat room's message list under a busy room: 10,000 and 50,000 incoming messages applied
// in the batches of the room's 800 ms window. "flood/ours" places each batch by binary search into
// the PagedListModel with a view's minimum attached; "flood/raw" does the same work on bare
// containers: each batch kept one copy per id, sorted, and each message placed by binary
// search into a sorted list (replacing the one of its id, found through a set of the ids
// held), the placed row's text read. "per_batch/N" applies one batch of 50 to a room that
// already holds N messages: its time must stay flat as N grows.
#include "bench_pairs.h"
#include "shared/tribe_chat/chat_room_messages.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <random>

using namespace tamsel;

namespace {

constexpr int kBatch = 50; // a lively room: 50 messages in one 800 ms window

TribeMessageModel makeMessage(int n, ChatInstant at)
{
    TribeMessageModel m;
    m.id = QString::number(n);
    m.tribeId = QStringLiteral("7");
    m.userId = QString::number(1600 + n % 30);
    m.content = QStringLiteral("message number %1 in the room").arg(n);
    m.createdAt = at;
    TribeMessageSender sender;
    sender.id = m.userId;
    sender.firstName = QStringLiteral("Member %1").arg(n % 30);
    m.sender = sender;
    return m;
}

// Messages as a live room sends them: mostly in time order, a few late by up to a second;
// ids from `firstId` on.
QList<TribeMessageModel> incoming(int count, ChatInstant start, int firstId = 0)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> late(0, 19);
    QList<TribeMessageModel> out;
    out.reserve(count);
    for (int n = 0; n < count; ++n) {
        ChatInstant at = start + ChatInstant(n) * 16000; // 16 ms apart
        if (late(random) == 0)
            at -= 1000000;
        out.append(makeMessage(firstId + n, at));
    }
    return out;
}

// A view's minimum: it reads the new rows' text.
void attachReader(ChatRoomMessages &room, qsizetype &sink)
{
    auto &model = room.model();
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model,
                     [&model, &sink](const QModelIndex &, int first, int last) {
                         for (int row = first; row <= last; ++row)
                             sink += model.at(row).content->size();
                     });
}

void BM_FloodRaw(benchmark::State &state)
{
    const QList<TribeMessageModel> source = incoming(int(state.range(0)), 1'700'000'000'000'000);
    const auto before = [](const TribeMessageModel &a, const TribeMessageModel &b) {
        if (a.createdAt.has_value() != b.createdAt.has_value())
            return !a.createdAt.has_value();
        if (a.createdAt && *a.createdAt != *b.createdAt)
            return *a.createdAt < *b.createdAt;
        return a.id.toLongLong() < b.id.toLongLong();
    };
    qsizetype sink = 0;
    for (auto _ : state) {
        QList<TribeMessageModel> sorted;
        QSet<QString> held;
        for (int i = 0; i < source.size(); i += kBatch) {
            // The window's batch: one copy per id, the last one given, in time order.
            QHash<QString, int> rows;
            QList<TribeMessageModel> batch;
            for (int j = i; j < std::min<int>(i + kBatch, int(source.size())); ++j) {
                const TribeMessageModel &m = source.at(j);
                int &place = rows[m.id];
                if (rows.size() == batch.size()) {
                    batch[place] = m;
                } else {
                    place = int(batch.size());
                    batch.append(m);
                }
            }
            std::stable_sort(batch.begin(), batch.end(), before);
            for (TribeMessageModel &m : batch) {
                if (held.contains(m.id)) {
                    const auto same = std::find_if(sorted.begin(), sorted.end(),
                                                   [&m](const TribeMessageModel &x) { return x.id == m.id; });
                    *same = std::move(m);
                    sink += same->content->size();
                    continue;
                }
                held.insert(m.id);
                const auto at = std::upper_bound(sorted.begin(), sorted.end(), m, before);
                const qsizetype row = at - sorted.begin();
                sorted.insert(row, std::move(m));
                sink += sorted.at(row).content->size();
            }
        }
        benchmark::DoNotOptimize(sorted.data());
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_FloodRaw)->Name("flood/raw")->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_FloodOurs(benchmark::State &state)
{
    const QList<TribeMessageModel> source = incoming(int(state.range(0)), 1'700'000'000'000'000);
    qsizetype sink = 0;
    for (auto _ : state) {
        ChatRoomMessages room;
        attachReader(room, sink);
        for (int i = 0; i < source.size(); i += kBatch) {
            for (int j = i; j < std::min<int>(i + kBatch, int(source.size())); ++j)
                room.receive(source.at(j));
            room.flush();
        }
        benchmark::DoNotOptimize(room.count());
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_FloodOurs)->Name("flood/ours")->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// One batch into a room of `range(0)` messages.
void BM_PerBatch(benchmark::State &state)
{
    const int size = int(state.range(0));
    const QList<TribeMessageModel> history = incoming(size, 1'700'000'000'000'000);
    const QList<TribeMessageModel> later = incoming(kBatch * 64, 1'800'000'000'000'000, 1'000'000);
    ChatRoomMessages room;
    room.resetHistory(history);
    qsizetype sink = 0;
    attachReader(room, sink);
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (next + kBatch > later.size()) {
            room.resetHistory(history);
            next = 0;
        }
        state.ResumeTiming();
        for (int j = next; j < next + kBatch; ++j) {
            TribeMessageModel m = later.at(j);
            room.receive(m);
        }
        room.flush();
        next += kBatch;
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_PerBatch)->Name("per_batch")->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
