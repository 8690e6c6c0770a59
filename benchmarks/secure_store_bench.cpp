// One short write to the secure-store file while a long entry (a cached post list) is
// stored too, beside writing the short entries alone the same safe way.

#include "bench_pairs.h"

#include "core/platform/secure_store/file_secure_store.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTemporaryDir>

using namespace tamsel;

namespace {

// The entries both sides start from: 25 settings and a token of 600 characters, 26 in all. The
// counter that the loops write is not among them; it becomes the 27th.
QHash<QString, QString> shortEntries()
{
    QHash<QString, QString> entries;
    for (int i = 0; i < 25; ++i)
        entries.insert(QStringLiteral("setting_%1").arg(i), QStringLiteral("value %1").arg(i));
    entries.insert(QStringLiteral("token"), QString(600, QLatin1Char('t')));
    return entries;
}

// The baseline rewrites its whole file for each change: it turns all 27 short entries into JSON
// and replaces the file, with no long entry among them.
void raw(benchmark::State &state)
{
    QTemporaryDir dir;
    QHash<QString, QString> entries = shortEntries();
    int flip = 0;
    for (auto _ : state) {
        // The value alternates "1", "0", "1", so no write repeats the value before it. The insert
        // replaces the old value, and the number of entries stays the same from pass to pass.
        entries.insert(QStringLiteral("counter_active"), (++flip % 2) ? QStringLiteral("1") : QStringLiteral("0"));
        QJsonObject object;
        for (auto it = entries.cbegin(); it != entries.cend(); ++it)
            object.insert(it.key(), it.value());
        QSaveFile file(dir.filePath(QStringLiteral("store.json")));
        file.open(QIODevice::WriteOnly);
        // Set before the first byte is written, so the entries are never in a file with wider
        // permissions.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        file.write(QJsonDocument(object).toJson(QJsonDocument::Compact));
        // QSaveFile writes to a temporary file, and commit puts it in place of store.json. Without
        // the commit the destructor would throw the new content away.
        file.commit();
    }
}

// Fills the store before the loop, so only the short writes are timed, with the long entries
// already stored.
void ours(benchmark::State &state)
{
    QTemporaryDir dir;
    FileSecureStore store(dir.filePath(QStringLiteral("secure_store.json")));
    const QHash<QString, QString> entries = shortEntries();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        store.write(it.key(), it.value());
    // Half a million characters, against about a thousand in the short entries together: a store
    // that rewrote everything for each change would show it here.
    store.write(QStringLiteral("offline_posts"), QString(500000, QLatin1Char('p')));
    store.write(QStringLiteral("post_categories"), QString(8000, QLatin1Char('c')));
    int flip = 0;
    for (auto _ : state)
        store.write(QStringLiteral("counter_active"), (++flip % 2) ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace

// Real time is used because a write may wait for the disk, which CPU time would not count.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::RegisterBenchmark("secure_store/short_write/raw", raw)->UseRealTime();
    benchmark::RegisterBenchmark("secure_store/short_write/ours", ours)->UseRealTime();
    return bench::runBenchmarks(argc, argv);
}
