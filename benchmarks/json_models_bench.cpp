// JSON answers to models: the client's path (a model read from the answer's bytes) beside
// parsing the same bytes with QJsonDocument alone.

#include "bench_pairs.h"

#include "core/network/rest_client.h"
#include "features/notifications/data/models/notifications_response.h"
#include "features/profile/data/models/user_profile_response.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace tamsel;

namespace {

// A page of the notifications inbox as the server sends it (compact).
QByteArray notificationsPage(int items)
{
    QJsonArray list;
    for (int i = 0; i < items; ++i) {
        list.append(QJsonObject{
            {"id", 1000 + i},
            {"type", i % 3 == 0 ? "comment" : "general"},
            {"subtype", "post"},
            {"title", QStringLiteral("New comment on your post number %1").arg(i)},
            {"read", i % 2 == 0},
            {"data", QJsonObject{{"body", QStringLiteral("Someone answered you: keep going, day %1 https://tamsel.app/courses").arg(i)},
                                 {"model_type", "post"},
                                 {"model_id", QString::number(500 + i)},
                                 {"parent_type", QJsonValue()},
                                 {"parent_id", QJsonValue()}}},
            {"created_at", "2025-01-01T10:00:00Z"},
        });
    }
    const QJsonObject page{
        {"success", true},
        {"message", "ok"},
        {"data", QJsonObject{{"items", list},
                             {"paginate", QJsonObject{{"hasMore", true}, {"current", 1}, {"total", 50}, {"total_items", 1000}}}}},
    };
    return QJsonDocument(page).toJson(QJsonDocument::Compact);
}

// The profile answer of the test fixtures, compact.
QByteArray profileAnswer()
{
    const QString path = QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../tests/data/profile/member.json"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return QJsonDocument::fromJson(file.readAll()).toJson(QJsonDocument::Compact);
}

// The client's reading of an answer into its model (protected in RestClient).
struct AnswerReader : RestClient {
    using RestClient::read;
};

void raw(benchmark::State &state, const QByteArray &body)
{
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(body);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(state.iterations() * body.size());
}

template <class Model>
void ours(benchmark::State &state, const QByteArray &body)
{
    // A successful answer as the HTTP client hands it over for such a model: the bytes only.
    HttpResponse response;
    response.statusCode = 200;
    response.rawBody = body;
    for (auto _ : state) {
        Model model = AnswerReader::read<Model>(response);
        benchmark::DoNotOptimize(model);
    }
    state.SetBytesProcessed(state.iterations() * body.size());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    static const QByteArray page20 = notificationsPage(20);
    static const QByteArray page10k = notificationsPage(10000);
    static const QByteArray profile = profileAnswer();

    benchmark::RegisterBenchmark("json/notifications_page_20/raw", raw, page20);
    benchmark::RegisterBenchmark("json/notifications_page_20/ours", ours<NotificationsResponse>, page20);
    benchmark::RegisterBenchmark("json/profile/raw", raw, profile);
    benchmark::RegisterBenchmark("json/profile/ours", ours<UserProfileResponse>, profile);
    benchmark::RegisterBenchmark("json/notifications_page_10000/raw", raw, page10k)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("json/notifications_page_10000/ours", ours<NotificationsResponse>, page10k)
        ->Unit(benchmark::kMillisecond);
    return bench::runBenchmarks(argc, argv);
}
