#pragma once

#include <QCoroTask>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace tamsel {

struct PreparedStatements;
class SharedPrefHelper;

// An SQL error of the local database, handed to the caller of the operation.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// The table operations on one open connection. DatabaseHelper runs them on the calling
// thread's connection; transactionOnData hands one to its action.
//
// Table names must be tables of the schema (anything else throws DatabaseError). Column
// names come from the calling code and are quoted; values are always bound, never written
// into the SQL text. A where clause is the caller's fixed text with "?" for each argument.
//
// Statements are prepared once per connection and SQL text and then reused, so a loop of
// inserts of one shape costs one prepare.
class DatabaseExecutor {
public:
    explicit DatabaseExecutor(QSqlDatabase db);

    // Inserts the row; a row that breaks a UNIQUE or PRIMARY KEY constraint replaces the
    // existing one. Returns the row id.
    qint64 insertIntoDatabase(const QVariantMap &row, const QString &table);
    // Inserts the rows in order, as insertIntoDatabase does.
    void insertAll(const QList<QVariantMap> &rows, const QString &table);
    // The matching rows as column-to-value maps; all rows without a where clause.
    QList<QVariantMap> getFromDatabase(const QString &table, const QString &where = {},
                                       const QVariantList &whereArgs = {}, const QString &orderBy = {});
    // At most `limit` of the matching rows, after skipping `offset` of them. Give an order
    // so that the pages follow each other.
    QList<QVariantMap> getPageFromDatabase(const QString &table, int limit, int offset, const QString &where = {},
                                           const QVariantList &whereArgs = {}, const QString &orderBy = {});
    // Sets `values` on the matching rows (all rows without a where clause); the row count.
    int updateItem(const QVariantMap &values, const QString &table, const QString &where = {},
                   const QVariantList &whereArgs = {});
    // Deletes the rows whose id column equals `id`; the row count.
    int deleteRecord(const QString &table, const QVariant &id);
    // Deletes every row of the table.
    void clearTable(const QString &table);

    QSqlDatabase database() const { return m_db; }

private:
    // The prepared statement of `sql` on this connection, with `args` bound and run. The
    // caller reads what it needs and then calls finish() on it.
    QSqlQuery &run(const QString &sql, const QVariantList &args);
    // The statement of `sql` on this connection, prepared on first use.
    std::shared_ptr<QSqlQuery> &prepared(const QString &sql);
    QList<QVariantMap> readRows(const QString &sql, const QVariantList &args);

    QSqlDatabase m_db;
    std::shared_ptr<PreparedStatements> m_statements;
};

// The local SQLite database "data.db": schema version 5, fifteen tables. One process-wide
// instance (from the registry). Each thread gets its own connection, opened on first use
// and kept until the thread ends; the first connection creates or upgrades the schema. A
// file that is not a database, is damaged, is a directory, has a newer schema version or
// lacks tables of its version is moved aside under a name of its own and replaced by a new
// one, which receives every row that can still be read of it; the preference stamps of the
// cached lists are reset with it, so those lists are fetched again.
// Every operation throws DatabaseError on an SQL error.
class DatabaseHelper {
public:
    static constexpr int kSchemaVersion = 5;

    // "data.db" in the application data folder.
    static QString defaultPath();
    // The fifteen tables of the schema.
    static const QStringList &tableNames();
    // The nine tables emptied at logout, in their order.
    static const QStringList &sessionTableNames();

    // The stamps of the cached lists that a repair resets are kept in `prefs`; a database
    // without them (a bare one in tests and tools) resets none.
    explicit DatabaseHelper(QString path = defaultPath(), std::shared_ptr<SharedPrefHelper> prefs = {});
    // A private in-memory database shared by the connections of all threads (tests).
    static std::shared_ptr<DatabaseHelper> inMemory();
    ~DatabaseHelper();

    DatabaseHelper(const DatabaseHelper &) = delete;
    DatabaseHelper &operator=(const DatabaseHelper &) = delete;

    QString path() const { return m_path; }

    // The open database of the calling thread.
    QSqlDatabase database();

    qint64 insertIntoDatabase(const QVariantMap &row, const QString &table);
    // Inserts the rows in one transaction (all or none).
    void insertAll(const QList<QVariantMap> &rows, const QString &table);
    QList<QVariantMap> getFromDatabase(const QString &table, const QString &where = {},
                                       const QVariantList &whereArgs = {}, const QString &orderBy = {});
    QList<QVariantMap> getPageFromDatabase(const QString &table, int limit, int offset, const QString &where = {},
                                           const QVariantList &whereArgs = {}, const QString &orderBy = {});
    int updateItem(const QVariantMap &values, const QString &table, const QString &where = {},
                   const QVariantList &whereArgs = {});
    int deleteRecord(const QString &table, const QVariant &id);
    void clearTable(const QString &table);
    // Empties the nine session tables (BOOKMARKS, BOOKSLASTPAGES, challenges, notifications,
    // NOTES, STORIES, WAR_EVENTS, MEDIA_CATEGORIES, CATEGORY_VIDEOS). Every table is tried;
    // the first error is thrown after the others.
    void clearAllTables();
    // Runs `action` in one transaction: commits when it returns, rolls back and rethrows
    // when it throws.
    void transactionOnData(const std::function<void(DatabaseExecutor &)> &action);
    // transactionOnData on a worker thread (its own connection), for work large enough to
    // hold up the interface: long lists written or read. The caller resumes on its own
    // thread; the helper must outlive the task. `action` may fill the caller's locals:
    //
    //     QList<QVariantMap> rows;
    //     auto reading = db->transactionInBackground([&rows](DatabaseExecutor &tx) {
    //         rows = tx.getFromDatabase("notifications");
    //     });
    //     co_await std::move(reading);
    QCoro::Task<> transactionInBackground(std::function<void(DatabaseExecutor &)> action);
    // Writes the rows of the table to the debug log (reads nothing while that log is off).
    void printTable(const QString &table);

private:
    DatabaseHelper(QString path, QString connectOptions);
    DatabaseExecutor executor() { return DatabaseExecutor(database()); }
    QString connectionName() const;
    void migrate(QSqlDatabase &db);
    void migrateLocked(QSqlDatabase &db);
    void repairIfDamaged(QSqlDatabase &db);
    void carryReadableRows(QSqlDatabase &db, const QString &aside);
    static int carryTable(QSqlDatabase &from, QSqlDatabase &to, const QString &table);
    QString damageOf(QSqlDatabase &db) const;
    bool isFileDatabase() const;
    static bool isReadable(QSqlDatabase &db);
    void forgetCacheStamps();

    QString m_path;
    QString m_connectOptions;
    std::shared_ptr<SharedPrefHelper> m_prefs;
    QString m_id;
    std::mutex m_migrationMutex;
};

} // namespace tamsel
