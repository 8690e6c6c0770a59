// The paged, keyed list model under the load of a long feed: pages of 20 appended one after
// the other, and single items replaced by key (live updates). The cost per page and per item
// must not grow with the length of the list; each case reports it as "per_page" / "per_item".
#include "core/models/paged_list_model.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <random>

using namespace tamsel;

namespace {

constexpr int kPageSize = 20;

struct Post {
    QString id;
    QString body;
    int likes = 0;
};

using PostList = PagedListModel<Post>;

std::unique_ptr<PostList> newList()
{
    return std::make_unique<PostList>([](const Post &p) { return p.id; },
                                      PostList::Roles{{"postId", [](const Post &p) { return QVariant(p.id); }},
                                                      {"body", [](const Post &p) { return QVariant(p.body); }},
                                                      {"likes", [](const Post &p) { return QVariant(p.likes); }}});
}

QList<Post> makePage(int page)
{
    QList<Post> out;
    out.reserve(kPageSize);
    for (int i = 0; i < kPageSize; ++i) {
        const int n = page * kPageSize + i;
        out.append(Post{QString::number(n), QStringLiteral("post number %1").arg(n), n % 7});
    }
    return out;
}

// A view's minimum: it reads the new rows' data when they are inserted or changed.
void attachReader(PostList &list, int &sink)
{
    QObject::connect(&list, &QAbstractItemModel::rowsInserted, &list, [&list, &sink](const QModelIndex &, int first, int last) {
        for (int row = first; row <= last; ++row)
            sink += list.data(list.index(row), Qt::UserRole + 2).toString().size();
    });
    QObject::connect(&list, &QAbstractItemModel::dataChanged, &list, [&list, &sink](const QModelIndex &from, const QModelIndex &) {
        sink += list.data(from, Qt::UserRole + 3).toInt();
    });
}

// Appends `pages` pages of 20 to an empty list.
void BM_AppendPages(benchmark::State &state)
{
    const int pages = int(state.range(0));
    QList<QList<Post>> source;
    for (int p = 0; p < pages; ++p)
        source.append(makePage(p));
    for (auto _ : state) {
        auto list = newList();
        int sink = 0;
        attachReader(*list, sink);
        for (int p = 0; p < pages; ++p)
            list->appendPage(source.at(p), p + 1 < pages);
        benchmark::DoNotOptimize(sink);
    }
    state.counters["per_page"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AppendPages)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

// Replaces `count` single items, picked at random by key, in a list of `size` items.
void BM_ReplaceItems(benchmark::State &state)
{
    const int size = int(state.range(0));
    const int count = int(state.range(1));
    auto list = newList();
    for (int p = 0; p < size / kPageSize; ++p)
        list->appendPage(makePage(p), true);
    int sink = 0;
    attachReader(*list, sink);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, size - 1);
    QList<Post> updates;
    for (int i = 0; i < count; ++i) {
        const int n = pick(random);
        updates.append(Post{QString::number(n), QStringLiteral("edited %1").arg(n), i});
    }
    for (auto _ : state) {
        for (const Post &post : updates)
            list->insertOrReplace(post);
        benchmark::DoNotOptimize(sink);
    }
    state.counters["per_item"] = benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReplaceItems)
    ->Args({200, 10000})
    ->Args({2000, 10000})
    ->Args({10000, 10000})
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
