/*
 * Checks batch inserts, paged reads and background transactions of DatabaseHelper on a SQLite file
 * in a temporary directory. The tests fill TIPS with numbered rows, make some work fail on an
 * unknown column, and count the rows afterwards to see that nothing half-done stayed. Background
 * work is a coroutine that test::runTask drives to its end, so its effects can be read on the next
 * line.
 */
#include "core/helpers/database_helper.h"
#include "support/run_task.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace tamsel;

namespace {

QList<QVariantMap> tips(int from, int count)
{
    QList<QVariantMap> rows;
    for (int i = from; i < from + count; ++i)
        rows << QVariantMap{{"tip_id", i}, {"description", QStringLiteral("tip %1").arg(i)}};
    return rows;
}

// The task as one with a value, for runTask.
QCoro::Task<bool> finished(QCoro::Task<> task)
{
    // An exception from the task is thrown again here and so reaches the caller of runTask.
    co_await std::move(task);
    co_return true;
}

QList<int> tipIds(const QList<QVariantMap> &rows)
{
    QList<int> ids;
    for (const QVariantMap &row : rows)
        ids << row.value("tip_id").toInt();
    return ids;
}

class DatabaseBatchesTest : public ::testing::Test {
protected:
    // Declared before helper, which takes its path from it; members are destroyed in reverse, so
    // the helper goes before the directory is removed.
    QTemporaryDir dir;
    DatabaseHelper helper{dir.filePath("data.db")};
};

} // namespace

TEST_F(DatabaseBatchesTest, RowsGoInAllOrNoneAndComeBackInPages)
{
    helper.insertAll(tips(1, 25), "TIPS");
    QList<QVariantMap> broken = tips(100, 3);
    // Only the third row is bad, so without a rollback two rows would stay and the count would be
    // 27.
    broken[2].insert("no_such_column", 1);
    EXPECT_THROW(helper.insertAll(broken, "TIPS"), DatabaseError);
    EXPECT_EQ(helper.getFromDatabase("TIPS").size(), 25);

    QList<int> seen;
    // Ids 25 down to 6 are 20 rows: offsets 0 and 10 give ten each, and the empty page at 20 ends
    // the loop.
    for (int offset = 0;; offset += 10) {
        const QList<QVariantMap> page = helper.getPageFromDatabase("TIPS", 10, offset, "tip_id > ?", {5}, "tip_id DESC");
        if (page.isEmpty())
            break;
        EXPECT_LE(page.size(), 10);
        seen << tipIds(page);
    }
    QList<int> expected;
    for (int id = 25; id > 5; --id)
        expected << id;
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(helper.getFromDatabase("TIPS", "tip_id = ?", {7}).first().value("description").toString(), "tip 7");
}

TEST_F(DatabaseBatchesTest, ReusedStatementsHoldNoLockBetweenCalls)
{
    helper.insertAll(tips(1, 3), "TIPS");
    EXPECT_EQ(helper.getFromDatabase("TIPS").size(), 3); // a read statement stays prepared

    // Another connection can still write, and the prepared read sees its rows.
    {
        // The inner block destroys the query and connection before removeDatabase, which needs
        // them unused.
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other-writer");
        other.setDatabaseName(dir.filePath("data.db"));
        ASSERT_TRUE(other.open());
        QSqlQuery write(other);
        EXPECT_TRUE(write.exec("INSERT INTO TIPS (tip_id, description) VALUES (4, 'tip 4')"));
    }
    QSqlDatabase::removeDatabase("other-writer");
    EXPECT_EQ(helper.getFromDatabase("TIPS").size(), 4);
    helper.clearTable("TIPS");
    EXPECT_EQ(helper.getFromDatabase("TIPS").size(), 0);
}

TEST_F(DatabaseBatchesTest, LargeWorkRunsOnAWorkerThreadAndFailsAsAWhole)
{
    QThread *ranOn = nullptr;
    test::runTask(finished(helper.transactionInBackground([&ranOn](DatabaseExecutor &tx) {
        ranOn = QThread::currentThread();
        tx.insertAll(tips(1, 2000), "TIPS");
    })));
    EXPECT_NE(ranOn, QThread::currentThread());
    EXPECT_EQ(helper.getFromDatabase("TIPS").size(), 2000);

    QList<QVariantMap> read;
    test::runTask(finished(helper.transactionInBackground([&read](DatabaseExecutor &tx) {
        read = tx.getPageFromDatabase("TIPS", 50, 0, {}, {}, "tip_id");
    })));
    EXPECT_EQ(tipIds(read).first(), 1);
    EXPECT_EQ(read.size(), 50);

    // The clear succeeds before the insert fails, so the 2000 rows remain only if both are undone.
    EXPECT_THROW(test::runTask(finished(helper.transactionInBackground([](DatabaseExecutor &tx) {
                     tx.clearTable("TIPS");
                     tx.insertIntoDatabase({{"no_such_column", 1}}, "TIPS");
                 }))),
                 DatabaseError);
    EXPECT_EQ(helper.getFromDatabase("TIPS").size(), 2000);
}
