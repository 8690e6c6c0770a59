#include "core/helpers/database_helper.h"

#include "core/di/injection.h"
#include "core/helpers/damaged_file.h"
#include "core/helpers/owner_only.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/logging/app_log.h"
#include "core/utilities/run_off_thread.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace tamsel {

namespace {

// Schema steps: each version's statements, run in order.
const std::vector<std::vector<const char *>> &schemaSteps()
{
    static const std::vector<std::vector<const char *>> steps = {
        // Version 1
        {
            "CREATE TABLE BOOKMARKS (id INTEGER PRIMARY KEY AUTOINCREMENT, book_id INTEGER, title TEXT, "
            "page INTEGER UNIQUE, file_url TEXT)",
        },
        // Version 2
        {
            "CREATE TABLE BOOKSLASTPAGES (id INTEGER PRIMARY KEY AUTOINCREMENT, book_id INTEGER UNIQUE, "
            "page INTEGER)",
            "CREATE TABLE challenges (id INTEGER PRIMARY KEY AUTOINCREMENT, challenge_id INTEGER UNIQUE, "
            "name_arabic TEXT, name_english TEXT, description_arabic TEXT, description_english TEXT, "
            "days INTEGER, prev_challenge_days INTEGER, main_color INTEGER, second_color INTEGER, "
            "icon_path TEXT, available INTEGER, completed INTEGER, slipped INTEGER, "
            "challenge_start_date TEXT NULL, end_date TEXT NULL, badge_name_arabic TEXT, "
            "badge_name_english TEXT)",
            "CREATE TABLE PICTURES (id INTEGER PRIMARY KEY AUTOINCREMENT, picture_url TEXT UNIQUE)",
            "CREATE TABLE MEDIA_CATEGORIES (id INTEGER PRIMARY KEY AUTOINCREMENT, category_id INTEGER KEY, "
            "image TEXT NULL, image_extension TEXT NULL, title TEXT NULL)",
            "CREATE TABLE CATEGORY_VIDEOS (id INTEGER PRIMARY KEY AUTOINCREMENT, video_id INTEGER UNIQUE, "
            "video_title TEXT, link TEXT NULL, youtube_id TEXT NULL, category_id INTEGER, views INTEGER, "
            "likes_count INTEGER, is_liked INTEGER, "
            "FOREIGN KEY (category_id) REFERENCES MEDIA_CATEGORIES (category_id) ON DELETE CASCADE)",
            "CREATE TABLE BOOKS_CATEGORIES (id INTEGER PRIMARY KEY AUTOINCREMENT, categoryId INTEGER KEY, "
            "image TEXT NULL, title TEXT NULL)",
            "CREATE TABLE BOOKS (id INTEGER PRIMARY KEY AUTOINCREMENT, book_id INTEGER, categoryId INTEGER, "
            "book_title TEXT, file_url TEXT NULL, cover TEXT NULL, cover_extension TEXT NULL, free INTEGER, "
            "FOREIGN KEY (categoryId) REFERENCES MEDIA_CATEGORIES (categoryId) ON DELETE CASCADE)",
            "CREATE TABLE TIPS (id INTEGER PRIMARY KEY AUTOINCREMENT, tip_id INTEGER UNIQUE, description TEXT)",
            "CREATE TABLE notifications (id INTEGER PRIMARY KEY AUTOINCREMENT, notification_id TEXT UNIQUE, "
            "type TEXT NULL, subtype TEXT NULL, title TEXT NULL, read INTEGER, date TEXT, body TEXT NULL, "
            "model_type TEXT NULL, model_id TEXT NULL, parent_tpe TEXT NULL, parent_id TEXT Null)",
            "CREATE TABLE FAQS (id INTEGER PRIMARY KEY AUTOINCREMENT, faq_id INTEGER UNIQUE, "
            "question TEXT NULL, answer TEXT NULL, type TEXT NULL)",
            "CREATE TABLE STORIES (id INTEGER PRIMARY KEY AUTOINCREMENT, content TEXT, created_at TEXT, "
            "pinned INTEGER, anonymous INTEGER, liked INTEGER, bookmarked INTEGER, likes_count INTEGER, "
            "is_owner INTEGER, hashtags TEXT, user TEXT, synced INTEGER)",
            "CREATE TABLE NOTES (note_id INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT UNIQUE, created_at TEXT, "
            "title TEXT, content TEXT, user_id TEXT, user_name TEXT, synced INTEGER)",
            "CREATE TABLE CHAMPIONS (id INTEGER PRIMARY KEY AUTOINCREMENT, champion_id INTEGER UNIQUE, "
            "name TEXT NULL, gender TEXT NULL, image TEXT NULL, points INTEGER NULL, rank INTEGER NULL)",
            "CREATE TABLE WAR_EVENTS (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NULL, days INTEGER NULL, "
            "type TEXT NULL, achieved INTEGER NULL, date TEXT NULL)",
        },
        // Version 3
        {
            "ALTER TABLE BOOKS ADD COLUMN read INTEGER DEFAULT 0",
            "ALTER TABLE BOOKS ADD COLUMN book_order INTEGER DEFAULT 0",
            "ALTER TABLE MEDIA_CATEGORIES ADD COLUMN description TEXT NULL",
            "ALTER TABLE CATEGORY_VIDEOS ADD COLUMN is_watched INTEGER DEFAULT 0",
            "ALTER TABLE CATEGORY_VIDEOS ADD COLUMN video_order INTEGER DEFAULT 0",
        },
        // Version 4
        {
            "ALTER TABLE BOOKS_CATEGORIES ADD COLUMN items_count TEXT NULL",
            "ALTER TABLE MEDIA_CATEGORIES ADD COLUMN items_count TEXT NULL",
        },
        // Version 5: a page bookmark is unique per book and page (version 1 made the page unique
        // over the whole table, so a bookmark replaced another book's on the same page). The
        // table is rebuilt with its rows; of two rows on one page of one book the later stays.
        {
            "CREATE TABLE BOOKMARKS_V5 (id INTEGER PRIMARY KEY AUTOINCREMENT, book_id INTEGER, title TEXT, "
            "page INTEGER, file_url TEXT, UNIQUE (book_id, page))",
            "INSERT OR REPLACE INTO BOOKMARKS_V5 (id, book_id, title, page, file_url) "
            "SELECT id, book_id, title, page, file_url FROM BOOKMARKS ORDER BY id",
            "DROP TABLE BOOKMARKS",
            "ALTER TABLE BOOKMARKS_V5 RENAME TO BOOKMARKS",
        },
    };
    return steps;
}

QString quoted(const QString &identifier)
{
    QString escaped = identifier;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString requireTable(const QString &table)
{
    if (!DatabaseHelper::tableNames().contains(table))
        throw DatabaseError(QStringLiteral("unknown table: ") + table);
    return quoted(table);
}

DatabaseError sqlError(const QString &what, const QSqlError &error)
{
    return DatabaseError(what + QStringLiteral(": ") + error.text());
}

// Appends the identifier in double quotes (inner quotes doubled).
void appendQuoted(QString &sql, const QString &identifier)
{
    sql += QLatin1Char('"');
    if (identifier.contains(QLatin1Char('"')))
        sql += QString(identifier).replace(QLatin1Char('"'), QLatin1String("\"\""));
    else
        sql += identifier;
    sql += QLatin1Char('"');
}

} // namespace

// The prepared statements of one connection by SQL text. Each is finished after use, so
// none holds a lock between operations; all go before their connection closes.
struct PreparedStatements {
    static constexpr int kMaxStatements = 64;
    QHash<QString, std::shared_ptr<QSqlQuery>> bySql;
    // The last insert's table, its columns in order and its statement: a run of inserts of
    // one shape (a list written row by row) binds straight into it, without building its
    // SQL text again for every row.
    struct InsertShape {
        QString table;
        QStringList columns;
        std::shared_ptr<QSqlQuery> query;
    } lastInsert;

    void clear()
    {
        lastInsert = {};
        bySql.clear();
    }
};

namespace {

// The connections made on this thread, closed when the thread ends, and the prepared
// statements of each.
struct ThreadConnections {
    QStringList names;
    QHash<QString, std::shared_ptr<PreparedStatements>> statements;
    ~ThreadConnections();
};

thread_local ThreadConnections *t_connections = nullptr;

ThreadConnections &threadConnections()
{
    thread_local ThreadConnections holder;
    t_connections = &holder;
    return holder;
}

void closeConnection(const QString &name)
{
    if (t_connections) {
        if (const auto statements = t_connections->statements.take(name))
            statements->clear();
    }
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

ThreadConnections::~ThreadConnections()
{
    // A pooled worker thread can end after the application object, when Qt SQL's table of
    // connections is already gone: the process is exiting then, and there is nothing to close.
    if (QCoreApplication::instance()) {
        for (const QString &name : std::as_const(names))
            closeConnection(name);
    }
    t_connections = nullptr;
}

QAtomicInteger<quint64> g_nextHelperId;

} // namespace

QString DatabaseHelper::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("data.db"));
}

const QStringList &DatabaseHelper::tableNames()
{
    static const QStringList names = {
        QStringLiteral("BOOKMARKS"),  QStringLiteral("BOOKSLASTPAGES"), QStringLiteral("challenges"),
        QStringLiteral("PICTURES"),   QStringLiteral("MEDIA_CATEGORIES"), QStringLiteral("CATEGORY_VIDEOS"),
        QStringLiteral("BOOKS_CATEGORIES"), QStringLiteral("BOOKS"),  QStringLiteral("TIPS"),
        QStringLiteral("notifications"), QStringLiteral("FAQS"),      QStringLiteral("STORIES"),
        QStringLiteral("NOTES"),      QStringLiteral("CHAMPIONS"),    QStringLiteral("WAR_EVENTS"),
    };
    return names;
}

const QStringList &DatabaseHelper::sessionTableNames()
{
    static const QStringList names = {
        QStringLiteral("BOOKMARKS"), QStringLiteral("BOOKSLASTPAGES"), QStringLiteral("challenges"),
        QStringLiteral("notifications"), QStringLiteral("NOTES"), QStringLiteral("STORIES"),
        QStringLiteral("WAR_EVENTS"), QStringLiteral("MEDIA_CATEGORIES"), QStringLiteral("CATEGORY_VIDEOS"),
    };
    return names;
}

DatabaseHelper::DatabaseHelper(QString path, std::shared_ptr<SharedPrefHelper> prefs)
    : DatabaseHelper(std::move(path), QString())
{
    m_prefs = std::move(prefs);
}

DatabaseHelper::DatabaseHelper(QString path, QString connectOptions)
    : m_path(std::move(path)),
      m_connectOptions(std::move(connectOptions)),
      m_id(QStringLiteral("tamsel-db-%1").arg(g_nextHelperId.fetchAndAddRelaxed(1)))
{
}

std::shared_ptr<DatabaseHelper> DatabaseHelper::inMemory()
{
    const QString uri = QStringLiteral("file:tamsel-memory-%1?mode=memory&cache=shared")
                            .arg(g_nextHelperId.fetchAndAddRelaxed(1));
    return std::shared_ptr<DatabaseHelper>(new DatabaseHelper(uri, QStringLiteral("QSQLITE_OPEN_URI")));
}

DatabaseHelper::~DatabaseHelper()
{
    // Connections of other threads close when those threads end.
    if (!t_connections)
        return;
    const QString name = connectionName();
    if (t_connections->names.removeOne(name))
        closeConnection(name);
}

QString DatabaseHelper::connectionName() const
{
    return m_id + QLatin1Char('/') + QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId()), 16);
}

QSqlDatabase DatabaseHelper::database()
{
    const QString name = connectionName();
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name, false);

    // The member's bookmarks, notes and notifications are no other local user's to read.
    if (isFileDatabase())
        owner_only::makeFolder(QFileInfo(m_path).absolutePath());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(m_path);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000");
    if (!m_connectOptions.isEmpty())
        options += QLatin1Char(';') + m_connectOptions;
    db.setConnectOptions(options);
    try {
        // A directory in the file's place cannot be opened; it is set aside below like a
        // damaged file.
        if (!db.open() && (!isFileDatabase() || !QFileInfo(m_path).isDir()))
            throw sqlError(QStringLiteral("cannot open the database"), db.lastError());
        // The in-memory database (tests) shares one cache between its connections, where a
        // write locks its table against readers of other threads at once, without the busy
        // wait a file gives: a reader there reads what is written so far instead.
        if (!isFileDatabase())
            QSqlQuery(db).exec(QStringLiteral("PRAGMA read_uncommitted = 1"));
        repairIfDamaged(db);
        migrate(db);
        // SQLite makes a new file (the first, or one made after damage) with the process's
        // default rights, and its journals with the file's.
        if (isFileDatabase())
            owner_only::narrowFile(m_path);
    } catch (...) {
        db = QSqlDatabase();
        closeConnection(name);
        throw;
    }
    threadConnections().names.append(name);
    return db;
}

bool DatabaseHelper::isFileDatabase() const
{
    return !m_connectOptions.contains(QLatin1String("QSQLITE_OPEN_URI"));
}

// A file that would fail every call until removed by hand: not an SQLite database, damaged
// pages, a directory in its place, a schema newer than this build knows (an older build run
// after a newer one), or tables of its version missing. It is moved aside under a name of its
// own ("data.db.damaged-" and the time, see damaged_file.h), so that a later damage never
// replaces an earlier copy, and a new file takes its place. What can still be read of it is
// carried into the new file: the page bookmarks, the last pages read, the diary notes not yet
// sent and the battle tours exist only on this device. The preference stamps that say the
// cached lists are current go with it, so those lists are fetched again whatever was carried.
void DatabaseHelper::repairIfDamaged(QSqlDatabase &db)
{
    if (!isFileDatabase() || damageOf(db).isEmpty())
        return;
    std::lock_guard lock(m_migrationMutex);
    // Another thread may have replaced the file meanwhile: look again at what the path holds now.
    db.close();
    if (!db.open() && !QFileInfo(m_path).isDir())
        throw sqlError(QStringLiteral("cannot open the database"), db.lastError());
    const QString damage = damageOf(db);
    if (damage.isEmpty())
        return;
    db.close();
    const QString aside = damaged_file::setAside(m_path, true);
    owner_only::narrowFile(aside);
    if (aside.isEmpty()) {
        if (QFileInfo(m_path).isDir() || !QFile::remove(m_path))
            throw DatabaseError(QStringLiteral("the database file is damaged and cannot be replaced (%1)").arg(damage));
        for (const char *suffix : {"-journal", "-wal", "-shm"})
            QFile::remove(m_path + QLatin1String(suffix));
    }
    qCWarning(lcStorage).noquote() << "database file" << damage << "- moved aside as"
                                   << (aside.isEmpty() ? QStringLiteral("(nothing: removed)") : aside)
                                   << "and a new one is created";
    forgetCacheStamps();
    if (!db.open())
        throw sqlError(QStringLiteral("cannot open the database"), db.lastError());
    migrateLocked(db);
    if (!aside.isEmpty() && !QFileInfo(aside).isDir())
        carryReadableRows(db, aside);
}

// Copies every row that can still be read from the file set aside into the new one, table by
// table, in the columns both files have. A table whose pages are damaged gives what lies
// before the damage (read forwards) and after it (read backwards); a row the new schema
// refuses is left behind. Nothing here fails the repair: the new file serves either way.
void DatabaseHelper::carryReadableRows(QSqlDatabase &db, const QString &aside)
{
    const QString name = connectionName() + QStringLiteral("-aside");
    {
        QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        old.setDatabaseName(aside);
        if (old.open()) {
            const QStringList present = old.tables();
            int carried = 0;
            for (const QString &table : tableNames()) {
                if (present.contains(table))
                    carried += carryTable(old, db, table);
            }
            qCInfo(lcStorage) << "rows carried from the damaged file:" << carried;
        } else {
            qCWarning(lcStorage) << "nothing carried from the damaged file:" << old.lastError().text();
        }
        old.close();
    }
    QSqlDatabase::removeDatabase(name);
}

int DatabaseHelper::carryTable(QSqlDatabase &from, QSqlDatabase &to, const QString &table)
{
    const auto columnsOf = [&table](QSqlDatabase &db) {
        QStringList columns;
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table)))) {
            while (query.next())
                columns << query.value(1).toString();
        }
        return columns;
    };
    const QStringList had = columnsOf(from);
    QStringList columns;
    for (const QString &column : columnsOf(to)) {
        if (had.contains(column))
            columns << column;
    }
    if (columns.isEmpty())
        return 0;
    QStringList quotedColumns;
    for (const QString &column : std::as_const(columns))
        quotedColumns << quoted(column);
    const QString list = quotedColumns.join(QStringLiteral(", "));

    // By row id, forwards until the end or the first damaged page, then backwards from the
    // end down to the last row already read.
    QMap<qint64, QVariantList> rows;
    const auto read = [&](bool backwards) {
        QSqlQuery query(from);
        query.setForwardOnly(true);
        const QString sql = QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid %3")
                                .arg(list, quoted(table), backwards ? QStringLiteral("DESC") : QStringLiteral("ASC"));
        if (!query.exec(sql))
            return false;
        while (query.next()) {
            const qint64 rowid = query.value(0).toLongLong();
            if (backwards && rows.contains(rowid))
                return true;
            QVariantList values;
            values.reserve(columns.size());
            for (int i = 1; i <= columns.size(); ++i)
                values << query.value(i);
            rows.insert(rowid, std::move(values));
        }
        return !query.lastError().isValid();
    };
    if (!read(false)) {
        qCWarning(lcStorage).noquote() << "table" << table << "of the damaged file is partly unreadable";
        read(true);
    }
    if (rows.isEmpty())
        return 0;

    QString placeholders = QStringLiteral("?");
    for (qsizetype i = 1; i < columns.size(); ++i)
        placeholders += QStringLiteral(", ?");
    QSqlQuery insert(to);
    if (!to.transaction() ||
        !insert.prepare(QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)").arg(quoted(table), list, placeholders))) {
        to.rollback();
        return 0;
    }
    int carried = 0;
    for (const QVariantList &values : std::as_const(rows)) {
        for (int i = 0; i < values.size(); ++i)
            insert.bindValue(i, values.at(i));
        if (insert.exec())
            ++carried;
    }
    insert.finish();
    if (!to.commit()) {
        to.rollback();
        return 0;
    }
    return carried;
}

// Why the open file cannot serve as this build's database, or an empty text when it can.
QString DatabaseHelper::damageOf(QSqlDatabase &db) const
{
    if (QFileInfo(m_path).isDir())
        return QStringLiteral("is a directory");
    if (!isReadable(db))
        return QStringLiteral("is damaged");
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return QStringLiteral("has no readable version");
    const int version = query.value(0).toInt();
    if (version > kSchemaVersion)
        return QStringLiteral("has the newer schema version %1").arg(version);
    // Version 1 made BOOKMARKS, version 2 every other table; later versions add columns.
    const QStringList expected = version >= 2 ? tableNames()
        : version == 1                        ? QStringList{QStringLiteral("BOOKMARKS")}
                                              : QStringList{};
    if (expected.isEmpty())
        return {};
    const QStringList present = db.tables();
    QStringList missing;
    for (const QString &table : expected) {
        if (!present.contains(table))
            missing << table;
    }
    if (!missing.isEmpty())
        return QStringLiteral("at version %1 lacks the tables %2").arg(version).arg(missing.join(QStringLiteral(", ")));
    return {};
}

// The stamps that mark the cached tips, books, media and pictures as current: without them the
// next visit fetches those lists again.
void DatabaseHelper::forgetCacheStamps()
{
    if (!m_prefs)
        return;
    for (const char *key : {SharedPrefKeys::tipsCacheDate, SharedPrefKeys::booksCacheDate,
                            SharedPrefKeys::mediaCacheDate, SharedPrefKeys::picturesEditDate}) {
        try {
            m_prefs->removeValue(QLatin1String(key));
        } catch (const std::exception &e) {
            qCWarning(lcStorage) << "cannot reset the cache stamp" << key << ":" << e.what();
        }
    }
}

// True unless SQLite finds the file is not a database or is damaged (a quick check of its
// pages, once per connection).
bool DatabaseHelper::isReadable(QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA quick_check(1)"))) {
        const int code = query.lastError().nativeErrorCode().toInt() & 0xff;
        return code != 11 /* SQLITE_CORRUPT */ && code != 26 /* SQLITE_NOTADB */;
    }
    return !query.next() || query.value(0).toString() == QLatin1String("ok");
}

void DatabaseHelper::migrate(QSqlDatabase &db)
{
    std::lock_guard lock(m_migrationMutex);
    migrateLocked(db);
}

void DatabaseHelper::migrateLocked(QSqlDatabase &db)
{
    QSqlQuery query(db);
    const auto exec = [&](const QString &sql) {
        if (!query.exec(sql))
            throw sqlError(sql, query.lastError());
    };
    const auto storedVersion = [&] {
        exec(QStringLiteral("PRAGMA user_version"));
        return query.next() ? query.value(0).toInt() : 0;
    };
    if (storedVersion() >= kSchemaVersion)
        return;

    // The steps run in one transaction: a failed step leaves the file as it was. Another
    // process may have upgraded the file meanwhile, so the version is read again inside.
    exec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        const int from = storedVersion();
        if (from < kSchemaVersion) {
            const auto &steps = schemaSteps();
            for (int version = from + 1; version <= kSchemaVersion; ++version) {
                for (const char *statement : steps[size_t(version - 1)])
                    exec(QString::fromLatin1(statement));
            }
            exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
            qCInfo(lcStorage) << "database schema" << (from == 0 ? "created" : "upgraded from version")
                              << from << "to" << kSchemaVersion;
        }
        exec(QStringLiteral("COMMIT"));
    } catch (...) {
        query.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

qint64 DatabaseHelper::insertIntoDatabase(const QVariantMap &row, const QString &table)
{
    return executor().insertIntoDatabase(row, table);
}

void DatabaseHelper::insertAll(const QList<QVariantMap> &rows, const QString &table)
{
    transactionOnData([&rows, &table](DatabaseExecutor &tx) { tx.insertAll(rows, table); });
}

QList<QVariantMap> DatabaseHelper::getFromDatabase(const QString &table, const QString &where,
                                                   const QVariantList &whereArgs, const QString &orderBy)
{
    return executor().getFromDatabase(table, where, whereArgs, orderBy);
}

QList<QVariantMap> DatabaseHelper::getPageFromDatabase(const QString &table, int limit, int offset,
                                                       const QString &where, const QVariantList &whereArgs,
                                                       const QString &orderBy)
{
    return executor().getPageFromDatabase(table, limit, offset, where, whereArgs, orderBy);
}

int DatabaseHelper::updateItem(const QVariantMap &values, const QString &table, const QString &where,
                               const QVariantList &whereArgs)
{
    return executor().updateItem(values, table, where, whereArgs);
}

int DatabaseHelper::deleteRecord(const QString &table, const QVariant &id)
{
    return executor().deleteRecord(table, id);
}

void DatabaseHelper::clearTable(const QString &table)
{
    executor().clearTable(table);
}

void DatabaseHelper::clearAllTables()
{
    std::optional<DatabaseError> firstError;
    for (const QString &table : sessionTableNames()) {
        try {
            clearTable(table);
        } catch (const DatabaseError &e) {
            if (!firstError)
                firstError = e;
        }
    }
    if (firstError)
        throw *firstError;
}

void DatabaseHelper::transactionOnData(const std::function<void(DatabaseExecutor &)> &action)
{
    QSqlDatabase db = database();
    if (!db.transaction())
        throw sqlError(QStringLiteral("cannot begin a transaction"), db.lastError());
    try {
        DatabaseExecutor executor(db);
        action(executor);
    } catch (...) {
        db.rollback();
        throw;
    }
    if (!db.commit()) {
        const QSqlError error = db.lastError();
        db.rollback();
        throw sqlError(QStringLiteral("cannot commit the transaction"), error);
    }
}

QCoro::Task<> DatabaseHelper::transactionInBackground(std::function<void(DatabaseExecutor &)> action)
{
    auto work = runOffThread([this, &action] { transactionOnData(action); });
    co_await std::move(work);
}

void DatabaseHelper::printTable(const QString &table)
{
    // The table is read only for the debug log: not at all while that log is off.
    if (!lcStorage().isDebugEnabled())
        return;
    const auto rows = getFromDatabase(table);
    qCDebug(lcStorage).noquote() << "table" << table << "-" << rows.size() << "rows";
    for (const QVariantMap &row : rows)
        qCDebug(lcStorage) << row;
}

// ---- DatabaseExecutor ----

DatabaseExecutor::DatabaseExecutor(QSqlDatabase db) : m_db(std::move(db))
{
    std::shared_ptr<PreparedStatements> &slot = threadConnections().statements[m_db.connectionName()];
    if (!slot)
        slot = std::make_shared<PreparedStatements>();
    m_statements = slot;
}

std::shared_ptr<QSqlQuery> &DatabaseExecutor::prepared(const QString &sql)
{
    auto &cache = m_statements->bySql;
    auto found = cache.find(sql);
    if (found == cache.end()) {
        auto query = std::make_shared<QSqlQuery>(m_db);
        query->setForwardOnly(true);
        if (!query->prepare(sql))
            throw sqlError(sql, query->lastError());
        if (cache.size() >= PreparedStatements::kMaxStatements)
            cache.clear();
        found = cache.insert(sql, std::move(query));
    }
    return *found;
}

// Runs the statement with its values bound; on an SQL error it is finished and the error thrown.
static void execBound(QSqlQuery &query)
{
    if (!query.exec()) {
        const DatabaseError error = sqlError(query.lastQuery(), query.lastError());
        query.finish();
        throw error;
    }
}

QSqlQuery &DatabaseExecutor::run(const QString &sql, const QVariantList &args)
{
    QSqlQuery &query = *prepared(sql);
    for (qsizetype i = 0; i < args.size(); ++i)
        query.bindValue(int(i), args.at(i));
    execBound(query);
    return query;
}

namespace {

bool sameColumns(const QStringList &columns, const QVariantMap &row)
{
    if (columns.size() != row.size())
        return false;
    // Compared by their memory: QString's operator== (Qt 6.4) orders the two strings character
    // by character. Keys written as literals share their text, which makes most rows cheap.
    auto column = columns.cbegin();
    for (auto it = row.keyBegin(); it != row.keyEnd(); ++it, ++column) {
        const qsizetype size = it->size();
        if (size != column->size())
            return false;
        if (it->constData() != column->constData()
            && std::memcmp(it->constData(), column->constData(), size_t(size) * sizeof(QChar)) != 0)
            return false;
    }
    return true;
}

} // namespace

qint64 DatabaseExecutor::insertIntoDatabase(const QVariantMap &row, const QString &table)
{
    PreparedStatements::InsertShape &last = m_statements->lastInsert;
    if (last.query && !row.isEmpty() && QStringView(last.table) == QStringView(table) && sameColumns(last.columns, row)) {
        // The shape of the previous insert: the table is known and the statement prepared.
        QSqlQuery &query = *last.query;
        int i = 0;
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            query.bindValue(i++, it.value());
        execBound(query);
        const qint64 id = query.lastInsertId().toLongLong();
        query.finish();
        return id;
    }

    const QString target = requireTable(table);
    QString sql = QStringLiteral("INSERT OR REPLACE INTO ") + target;
    QVariantList values;
    if (row.isEmpty()) {
        sql += QStringLiteral(" DEFAULT VALUES");
    } else {
        values.reserve(row.size());
        sql += QStringLiteral(" (");
        for (auto it = row.cbegin(); it != row.cend(); ++it) {
            if (it != row.cbegin())
                sql += QStringLiteral(", ");
            appendQuoted(sql, it.key());
            values << it.value();
        }
        sql += QStringLiteral(") VALUES (?");
        for (qsizetype i = 1; i < row.size(); ++i)
            sql += QStringLiteral(", ?");
        sql += QLatin1Char(')');
    }
    std::shared_ptr<QSqlQuery> statement = prepared(sql);
    QSqlQuery &query = run(sql, values);
    if (!row.isEmpty())
        last = {table, row.keys(), std::move(statement)};
    const qint64 id = query.lastInsertId().toLongLong();
    query.finish();
    return id;
}

void DatabaseExecutor::insertAll(const QList<QVariantMap> &rows, const QString &table)
{
    for (const QVariantMap &row : rows)
        insertIntoDatabase(row, table);
}

QList<QVariantMap> DatabaseExecutor::readRows(const QString &sql, const QVariantList &args)
{
    QSqlQuery &query = run(sql, args);
    const QSqlRecord record = query.record();
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    QList<QVariantMap> rows;
    while (query.next()) {
        QVariantMap row;
        for (int i = 0; i < names.size(); ++i)
            row.insert(names.at(i), query.value(i));
        rows.append(std::move(row));
    }
    query.finish();
    return rows;
}

QList<QVariantMap> DatabaseExecutor::getFromDatabase(const QString &table, const QString &where,
                                                     const QVariantList &whereArgs, const QString &orderBy)
{
    QString sql = QStringLiteral("SELECT * FROM ") + requireTable(table);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    if (!orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + orderBy;
    return readRows(sql, whereArgs);
}

QList<QVariantMap> DatabaseExecutor::getPageFromDatabase(const QString &table, int limit, int offset,
                                                         const QString &where, const QVariantList &whereArgs,
                                                         const QString &orderBy)
{
    QString sql = QStringLiteral("SELECT * FROM ") + requireTable(table);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    if (!orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + orderBy;
    sql += QStringLiteral(" LIMIT ? OFFSET ?");
    QVariantList args = whereArgs;
    args << std::max(limit, 0) << std::max(offset, 0);
    return readRows(sql, args);
}

int DatabaseExecutor::updateItem(const QVariantMap &values, const QString &table, const QString &where,
                                 const QVariantList &whereArgs)
{
    const QString target = requireTable(table);
    if (values.isEmpty())
        return 0;
    QString sql = QStringLiteral("UPDATE ") + target + QStringLiteral(" SET ");
    QVariantList args;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it != values.cbegin())
            sql += QStringLiteral(", ");
        appendQuoted(sql, it.key());
        sql += QStringLiteral(" = ?");
        args << it.value();
    }
    args << whereArgs;
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    QSqlQuery &query = run(sql, args);
    const int count = query.numRowsAffected();
    query.finish();
    return count;
}

int DatabaseExecutor::deleteRecord(const QString &table, const QVariant &id)
{
    QSqlQuery &query = run(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(requireTable(table)), {id});
    const int count = query.numRowsAffected();
    query.finish();
    return count;
}

void DatabaseExecutor::clearTable(const QString &table)
{
    run(QStringLiteral("DELETE FROM ") + requireTable(table), {}).finish();
}

TAMSEL_DI_MODULE(di_order::Core, database)
{
    getIt.registerLazySingleton<DatabaseHelper>(
        [&getIt] { return std::make_shared<DatabaseHelper>(DatabaseHelper::defaultPath(), getIt.get<SharedPrefHelper>()); });
}

} // namespace tamsel
