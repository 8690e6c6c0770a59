// The local database: rows written and read through DatabaseHelper beside raw prepared
// statements on the same connection (writes in one transaction), on a database file.

#include "bench_pairs.h"

#include "core/helpers/database_helper.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

using namespace tamsel;

namespace {

// The row count also appears as text in the benchmark names registered in main, so change both
// together. Keep it a multiple of 20, or the page benchmarks will reach a last page that is only
// partly filled.
constexpr int kRows = 10000;

// The keys are the table's column names. A QVariantMap iterates in key order, not in the order
// written here, and insertRaw binds by that order, so a key added or renamed here needs the same
// change in its SQL.
QVariantMap notificationRow(int i)
{
    return {
        {"notification_id", QStringLiteral("n-%1").arg(i)},
        {"type", "general"},
        {"subtype", "post"},
        {"title", QStringLiteral("Title %1").arg(i)},
        {"read", i % 2},
        {"date", "2025-01-01T10:00:00Z"},
        {"body", QStringLiteral("Body %1 https://tamsel.app/courses").arg(i)},
        {"model_type", "post"},
        {"model_id", QString::number(i)},
        {"parent_tpe", QVariant()},
        {"parent_id", QVariant()},
    };
}

const QList<QVariantMap> &rows()
{
    // Built once on the first call and then shared, so both insert benchmarks write identical
    // data.
    static const QList<QVariantMap> all = [] {
        QList<QVariantMap> list;
        for (int i = 0; i < kRows; ++i)
            list << notificationRow(i);
        return list;
    }();
    return all;
}

struct Fixture {
    // Declared before db because db's initializer uses its path. Members are destroyed in reverse
    // order, so db lets go of the helper before the directory is deleted.
    QTemporaryDir dir;
    std::shared_ptr<DatabaseHelper> db = std::make_shared<DatabaseHelper>(dir.filePath("data.db"));

    void empty()
    {
        db->clearTable("notifications");
    }
    // Clearing first keeps rows left by an earlier benchmark out of the read results. A single
    // transaction avoids a commit for each row.
    void fill()
    {
        empty();
        db->transactionOnData([](DatabaseExecutor &tx) {
            for (const QVariantMap &row : rows())
                tx.insertIntoDatabase(row, "notifications");
        });
    }
};

Fixture &fixture()
{
    // Created on first use and shared by all the benchmarks, so each one must set up the table
    // contents it needs.
    static Fixture f;
    return f;
}

void insertRaw(benchmark::State &state)
{
    Fixture &f = fixture();
    const QStringList columns = rows().first().keys();
    for (auto _ : state) {
        // Clearing the table is kept off the clock; preparing, binding, inserting and committing
        // are timed.
        state.PauseTiming();
        f.empty();
        state.ResumeTiming();
        QSqlDatabase db = f.db->database();
        db.transaction();
        QSqlQuery query(db);
        // The columns are listed alphabetically to match the map's iteration order: body takes the
        // first placeholder, date the second, and type the eleventh.
        query.prepare("INSERT OR REPLACE INTO notifications (body, date, model_id, model_type, notification_id, "
                      "parent_id, parent_tpe, read, subtype, title, type) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (const QVariantMap &row : rows()) {
            int i = 0;
            for (auto it = row.cbegin(); it != row.cend(); ++it)
                query.bindValue(i++, it.value());
            // A failed insert turns the result into an error instead of a time for fewer rows.
            if (!query.exec())
                state.SkipWithError(query.lastError().text().toUtf8().constData());
        }
        db.commit();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void insertOursPerRow(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        f.empty();
        state.ResumeTiming();
        f.db->transactionOnData([](DatabaseExecutor &tx) {
            for (const QVariantMap &row : rows())
                tx.insertIntoDatabase(row, "notifications");
        });
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The column names of the table, in the order of `SELECT *`.
QStringList columnNames(const QSqlDatabase &db)
{
    QSqlQuery columns(db);
    // LIMIT 0 returns no rows, yet the result still describes its columns.
    columns.exec("SELECT * FROM notifications LIMIT 0");
    const QSqlRecord record = columns.record();
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

// Every row of the query as a map of column name to value, as the helper hands rows out.
QList<QVariantMap> readAll(QSqlQuery &query, const QStringList &names)
{
    QList<QVariantMap> rows;
    while (query.next()) {
        QVariantMap row;
        // Values are taken by position, so names must be in the query's own column order.
        for (int i = 0; i < names.size(); ++i)
            row.insert(names.at(i), query.value(i));
        rows.append(std::move(row));
    }
    return rows;
}

// The same work as the helper's read: every column of every row into a map, all rows kept.
void readRaw(benchmark::State &state)
{
    Fixture &f = fixture();
    f.fill();
    const QStringList names = columnNames(f.db->database());
    QSqlQuery query(f.db->database());
    // Rows are read once from first to last, so Qt need not cache those already passed. This has
    // to be set before the query is executed.
    query.setForwardOnly(true);
    query.prepare("SELECT * FROM notifications");
    for (auto _ : state) {
        query.exec();
        const QList<QVariantMap> all = readAll(query, names);
        // Ends the active result so the prepared statement can be executed again in the next
        // iteration.
        query.finish();
        benchmark::DoNotOptimize(all);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void readOurs(benchmark::State &state)
{
    Fixture &f = fixture();
    f.fill();
    for (auto _ : state) {
        const QList<QVariantMap> all = f.db->getFromDatabase("notifications");
        benchmark::DoNotOptimize(all);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void pageRaw(benchmark::State &state)
{
    Fixture &f = fixture();
    f.fill();
    QSqlQuery query(f.db->database());
    query.setForwardOnly(true);
    query.prepare("SELECT * FROM notifications ORDER BY id LIMIT ? OFFSET ?");
    const QStringList names = columnNames(f.db->database());
    int offset = 0;
    for (auto _ : state) {
        query.bindValue(0, 20);
        query.bindValue(1, offset);
        query.exec();
        const QList<QVariantMap> page = readAll(query, names);
        query.finish();
        benchmark::DoNotOptimize(page);
        // Steps through 0, 20, up to 9980, then (9980 + 20) % 10000 returns to 0, so each page is
        // full.
        offset = (offset + 20) % kRows;
    }
    state.SetItemsProcessed(state.iterations() * 20);
}

void pageOurs(benchmark::State &state)
{
    Fixture &f = fixture();
    f.fill();
    int offset = 0;
    for (auto _ : state) {
        // Page size, offset and sort column are those of pageRaw, which keeps the pair comparable.
        const QList<QVariantMap> page = f.db->getPageFromDatabase("notifications", 20, offset, {}, {}, "id");
        benchmark::DoNotOptimize(page);
        offset = (offset + 20) % kRows;
    }
    state.SetItemsProcessed(state.iterations() * 20);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::RegisterBenchmark("database/insert_10000/raw", insertRaw)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("database/insert_10000/ours", insertOursPerRow)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("database/read_10000/raw", readRaw)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("database/read_10000/ours", readOurs)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("database/page_of_20/raw", pageRaw)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("database/page_of_20/ours", pageOurs)->Unit(benchmark::kMicrosecond);
    const int status = bench::runBenchmarks(argc, argv);
    // The fixture is static and would outlive app, so its hold on the database is dropped here
    // while the application object still exists.
    fixture().db.reset();
    return status;
}
