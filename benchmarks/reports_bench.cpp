// The moderation's report lists: a page of reports read from its bytes into the list of the
// reports page, beside parsing the same bytes with QJsonDocument alone (goal: within 1.0x).
// A page as the screens ask for it (10 reports) and a long one (100), half of them posts
// with long texts, a picture and a link, half comments, each with its writer and reporter,
// in Arabic and English.
#include "bench_pairs.h"

#include "core/network/rest_client.h"
#include "features/reports/presentation/reports_cubit.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace tamsel;

namespace {

// Makes the user object that reportsPage puts in as reporter, post writer and comment writer. The
// name is cut at its first space: "Sara Noor" gives first_name "Sara" and last_name "Noor", and a
// name of one word leaves last_name empty.
QJsonObject person(int id, const QString &name)
{
    // Several fields follow from the id, so people differ within a page and are the same in every
    // run: id 4001 gives "male", avatar 5 and 4121 tracker points. badge_name is written as a JSON
    // null, so the key is still there to be read.
    return {{"id", id},           {"name", name},        {"first_name", name.section(u' ', 0, 0)},
            {"last_name", name.section(u' ', 1)}, {"gender", id % 2 ? "male" : "female"},
            {"picture", QStringLiteral("https://tamsel.test/avatars/%1.jpg").arg(id)},
            {"avatar", id % 12},  {"is_admin", false},   {"tracker_points", 120 + id},
            {"last_shield_shown", 30}, {"is_badged", false}, {"badge_name", QJsonValue()}};
}

// Builds the whole answer as the server would send it. Two remainders of i choose each report: i %
// 2 its language and i % 4 its kind, so four in a row are an Arabic post, an English post, an
// Arabic comment and an English comment. A page of 10 ends within such a round and holds six posts
// and four comments; a page of 100 holds fifty of each.
QByteArray reportsPage(int count)
{
    const QString arabic = QStringLiteral("منشور تم الإبلاغ عنه بسبب محتواه، يروي صاحبه يومه بالتفصيل ثم يضع روابط لا علاقة لها بالتعافي. ");
    const QString english = QStringLiteral("A post that members reported for its content: a long story of the day, then links that have nothing to do with recovery. ");
    QJsonArray items;
    for (int i = 0; i < count; ++i) {
        const bool ar = i % 2 == 0;
        // Made anew for each i, so a report carries either a "post" or a "comment" key and nothing
        // of the report before it. The id ranges start far apart (reporters 4000, post writers
        // 1000, comment writers 2000), so no person appears twice on a page of 10 or 100.
        QJsonObject report{{"id", 700 + i},
                           {"reason", ar ? "محتوى غير لائق" : "Inappropriate content"},
                           {"reporter", person(4000 + i, ar ? "سارة نور" : "Sara Noor")},
                           {"created_at", "2026-12-14T08:00:00.000000Z"},
                           {"has_seen", false},
                           {"type", i % 4 < 2 ? "post" : "comment"},
                           {"reportable_id", 900 + i}};
        // The same test as the one that sets "type", so the type and the nested object agree.
        // Change both together. For a post, the nested id equals reportable_id: both are 900 + i.
        if (i % 4 < 2) {
            report.insert("post", QJsonObject{{"id", 900 + i},
                                              {"title", QJsonValue()},
                                              {"content", (ar ? arabic : english).repeated(4)},
                                              {"pinned", false},
                                              {"anonymous", false},
                                              {"attachement", "https://tamsel.test/pictures/03.jpg"},
                                              {"attachement_type", "image"},
                                              {"attachement_mime", "image/jpeg"},
                                              {"link", "https://example.com/article"},
                                              {"link_title", ar ? "مقال" : "An article"},
                                              {"created_at", "2026-12-13T20:00:00.000000Z"},
                                              {"liked", false},
                                              {"bookmarked", false},
                                              {"commented", true},
                                              {"likes_count", 12},
                                              {"bookmarks_count", 3},
                                              {"comments_count", 7},
                                              {"is_owner", false},
                                              {"user", person(1000 + i, ar ? "أحمد سالم" : "Ahmad Salem")}});
        } else {
            report.insert("comment", QJsonObject{{"id", 5000 + i},
                                                 {"comment", ar ? "تعليق مسيء على منشور" : "A rude comment under a post"},
                                                 {"attachement", QJsonValue()},
                                                 {"attachement_type", QJsonValue()},
                                                 {"attachement_mime", QJsonValue()},
                                                 {"created_at", "2026-12-13T21:00:00.000000Z"},
                                                 {"pinned", false},
                                                 {"anonymous", false},
                                                 {"liked", false},
                                                 {"likes_count", 0},
                                                 {"user", person(2000 + i, ar ? "ليلى حسن" : "Layla Hassan")}});
        }
        items.append(report);
    }
    // The items lie under data.items, beside data.paginate. ours() reads through this shape and
    // uses data without testing it, so the "data" object must stay. The totals describe five pages
    // of this size: 50 items for a page of 10.
    const QJsonObject answer{{"success", true},
                             {"message", ""},
                             {"data", QJsonObject{{"items", items},
                                                  {"paginate", QJsonObject{{"hasMore", true}, {"current", 1}, {"total", 5},
                                                                           {"total_items", count * 5}}}}}};
    // Compact output leaves out indentation, so neither side spends time on white space. The
    // result is UTF-8, where an Arabic letter takes two bytes; the throughput therefore counts
    // bytes, not characters.
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

// The using-declaration makes RestClient's read public here, so ours() can call it directly on the
// type. No client object is made and no request is sent.
struct AnswerReader : RestClient {
    using RestClient::read;
};

// The baseline: parses the bytes to a JSON document and reads no field. The document is made and
// destroyed inside the loop, so freeing it is timed too.
void raw(benchmark::State &state, const QByteArray &body)
{
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(body);
        benchmark::DoNotOptimize(doc);
    }
    // Both sides count the same body size per pass, so their bytes per second compare directly.
    state.SetBytesProcessed(state.iterations() * body.size());
}

// The answer's bytes to the rows of the reports page's list.
void ours(benchmark::State &state, const QByteArray &body)
{
    // Filled once before the loop, so the timing starts at reading the body and leaves out
    // building the response.
    HttpResponse response;
    response.statusCode = 200;
    response.rawBody = body;
    for (auto _ : state) {
        // A new list for every pass: one kept across passes would grow by a page each time, and
        // later passes would append to a longer list than the first.
        ReportsListModel list;
        ReportsResponse page = AnswerReader::read<ReportsResponse>(response);
        // Must be read before the next line, which gives data away as an rvalue to take its items
        // without copying them. Inside the same call the order of the two arguments would not be
        // fixed.
        const bool hasMore = page.data->hasMore();
        list.appendPage(std::move(*page.data).itemsOrEmpty(), hasMore);
        benchmark::DoNotOptimize(list.count());
    }
    state.SetBytesProcessed(state.iterations() * body.size());
}

} // namespace

// Builds both pages before any benchmark runs, so their making is not timed. The two sides of a
// size get the same array and so read identical bytes.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    static const QByteArray page10 = reportsPage(10);
    static const QByteArray page100 = reportsPage(100);
    benchmark::RegisterBenchmark("reports/page_10/raw", raw, page10);
    benchmark::RegisterBenchmark("reports/page_10/ours", ours, page10);
    benchmark::RegisterBenchmark("reports/page_100/raw", raw, page100);
    benchmark::RegisterBenchmark("reports/page_100/ours", ours, page100);
    return bench::runBenchmarks(argc, argv);
}
