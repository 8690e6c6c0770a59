// The forum feed: a 25-post page read from its bytes into the feed's model beside parsing
// the same bytes with QJsonDocument alone (goal: within 1.0x), and 400 pages (10,000 posts)
// appended one after the other to the feed's list, timing the first ten pages and the last
// ten (goal: the last within 1.2x of the first).
#include "bench_pairs.h"

#include "core/network/rest_client.h"
#include "features/forum/data/models/forum_responses.h"
#include "shared/community/post_roles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>

using namespace tamsel;

namespace {

constexpr int kPageSize = 25;

// A page of the feed as the local back end writes it (test fixture, compact), its ids
// renumbered from `firstId` so that appended pages are new rows.
QByteArray feedPage(int firstId)
{
    static const QJsonObject answer = [] {
        const QString path = QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../tests/data/forum/posts_page_25.json"));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(path));
        return QJsonDocument::fromJson(file.readAll()).object();
    }();
    QJsonObject page = answer;
    QJsonObject data = page.value("data").toObject();
    QJsonArray items = data.value("items").toArray();
    for (int i = 0; i < items.size(); ++i) {
        QJsonObject item = items.at(i).toObject();
        item.insert("id", firstId + i);
        items.replace(i, item);
    }
    data.insert("items", items);
    page.insert("data", data);
    return QJsonDocument(page).toJson(QJsonDocument::Compact);
}

struct AnswerReader : RestClient {
    using RestClient::read;
};

HttpResponse answerOf(const QByteArray &body)
{
    HttpResponse response;
    response.statusCode = 200;
    response.rawBody = body;
    return response;
}

void raw(benchmark::State &state, const QByteArray &body)
{
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(body);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(state.iterations() * body.size());
}

// The answer's bytes to the rows of the feed's list.
void ours(benchmark::State &state, const QByteArray &body)
{
    const HttpResponse response = answerOf(body);
    for (auto _ : state) {
        PostListModel list(makePostStore(), postRoles()); // as the feed builds it
        const PostsResponse page = AnswerReader::read<PostsResponse>(response);
        list.appendPage(page.data->itemsOrEmpty(), page.data->hasMore());
        benchmark::DoNotOptimize(list.count());
    }
    state.SetBytesProcessed(state.iterations() * body.size());
}

// 400 pages read and appended in turn, as a view would read each new row; the time of the
// first ten and of the last ten pages.
void appendFeed(benchmark::State &state)
{
    constexpr int kPages = 400;
    QList<HttpResponse> answers;
    for (int p = 0; p < kPages; ++p)
        answers << answerOf(feedPage(p * kPageSize + 1));
    const QList<ListRole<PostModel>> roles = postRoles();
    double first = 0;
    double last = 0;
    for (auto _ : state) {
        PostListModel list(makePostStore(), roles);
        qsizetype sink = 0;
        const int textRole = list.roleNames().key("content");
        QObject::connect(&list, &QAbstractItemModel::rowsInserted, &list, [&](const QModelIndex &, int from, int to) {
            for (int row = from; row <= to; ++row)
                sink += list.data(list.index(row), textRole).toString().size();
        });
        for (int p = 0; p < kPages; ++p) {
            const auto start = std::chrono::steady_clock::now();
            const PostsResponse page = AnswerReader::read<PostsResponse>(answers.at(p));
            list.appendPage(page.data->itemsOrEmpty(), p + 1 < kPages);
            const double spent = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            if (p < 10)
                first += spent;
            else if (p >= kPages - 10)
                last += spent;
        }
        if (list.count() != kPages * kPageSize)
            state.SkipWithError("the feed lost rows");
        benchmark::DoNotOptimize(sink);
    }
    state.counters["first_10_pages_us"] = first / double(state.iterations());
    state.counters["last_10_pages_us"] = last / double(state.iterations());
    state.counters["last_over_first"] = first > 0 ? last / first : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    static const QByteArray page25 = feedPage(1);
    benchmark::RegisterBenchmark("forum/posts_page_25/raw", raw, page25);
    benchmark::RegisterBenchmark("forum/posts_page_25/ours", ours, page25);
    benchmark::RegisterBenchmark("forum/append_400_pages", appendFeed)->Unit(benchmark::kMillisecond)->Iterations(5);
    return bench::runBenchmarks(argc, argv);
}
