#include "core/di/injection.h"
#include "core/helpers/database_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "support/doubles/preferences_store_double.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <thread>

using namespace tamsel;

namespace {

QStringList allTables()
{
    return {"BOOKMARKS", "BOOKSLASTPAGES", "challenges", "PICTURES", "MEDIA_CATEGORIES",
            "CATEGORY_VIDEOS", "BOOKS_CATEGORIES", "BOOKS", "TIPS", "notifications",
            "FAQS", "STORIES", "NOTES", "CHAMPIONS", "WAR_EVENTS"};
}

// Runs statements on a file with a connection of the test's own.
void runOnFile(const QString &path, const QStringList &statements)
{
    const QString name = "fixture";
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const QString &sql : statements)
            ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(name);
}

// Column name -> declared type of a table.
std::map<QString, QString> columnsOf(QSqlDatabase db, const QString &table)
{
    std::map<QString, QString> columns;
    QSqlQuery q(db);
    q.exec("PRAGMA table_info(" + table + ")");
    while (q.next())
        columns[q.value("name").toString()] = q.value("type").toString();
    return columns;
}

QStringList tablesOf(QSqlDatabase db)
{
    QStringList tables = db.tables();
    tables.removeAll("sqlite_sequence");
    tables.sort();
    return tables;
}

// The fixture plus a bare table for each schema table it does not create: a file of version 2
// or later holds all fifteen (one that lacks any is set aside as damaged).
QStringList withEveryTable(QStringList fixture)
{
    for (const QString &table : allTables()) {
        if (fixture.filter(QRegularExpression("^CREATE TABLE " + table + " ")).isEmpty())
            fixture << "CREATE TABLE " + table + " (id INTEGER PRIMARY KEY AUTOINCREMENT)";
    }
    return fixture;
}

// The copies of damaged files set aside beside `file` (companion journals not counted).
QStringList asideCopies(const QString &file)
{
    const QFileInfo info(file);
    const QRegularExpression copy("^" + QRegularExpression::escape(info.fileName()) + "\\.damaged-\\d{8}-\\d{6}(-\\d+)?$");
    QStringList copies;
    for (const QString &name : QDir(info.absolutePath()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (copy.match(name).hasMatch())
            copies << info.dir().filePath(name);
    }
    return copies;
}

QByteArray bytesOf(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int userVersion(QSqlDatabase db)
{
    QSqlQuery q(db);
    q.exec("PRAGMA user_version");
    return q.next() ? q.value(0).toInt() : -1;
}

class DatabaseHelperTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath("data.db"); }
    QTemporaryDir dir;
};

TEST_F(DatabaseHelperTest, NewInstallHasTheWholeSchema)
{
    DatabaseHelper helper(path());
    QSqlDatabase db = helper.database();
    QStringList expected = allTables();
    expected.sort();
    EXPECT_EQ(tablesOf(db), expected);
    EXPECT_EQ(userVersion(db), DatabaseHelper::kSchemaVersion);

    const auto books = columnsOf(db, "BOOKS");
    EXPECT_EQ(books.at("read"), "INTEGER");
    EXPECT_EQ(books.at("book_order"), "INTEGER");
    const auto media = columnsOf(db, "MEDIA_CATEGORIES");
    EXPECT_EQ(media.at("category_id"), "INTEGER KEY");
    EXPECT_EQ(media.at("description"), "TEXT");
    EXPECT_EQ(media.at("items_count"), "TEXT");
    EXPECT_EQ(columnsOf(db, "CATEGORY_VIDEOS").count("video_order"), 1u);
    EXPECT_EQ(columnsOf(db, "BOOKS_CATEGORIES").at("items_count"), "TEXT");
    EXPECT_EQ(columnsOf(db, "notifications").count("parent_tpe"), 1u);
}

TEST_F(DatabaseHelperTest, UpgradesRunOnlyTheMissingSteps)
{
    const QString bookmarks = "CREATE TABLE BOOKMARKS (id INTEGER PRIMARY KEY AUTOINCREMENT, book_id INTEGER, "
                              "title TEXT, page INTEGER UNIQUE, file_url TEXT)";
    const QString booksV2 = "CREATE TABLE BOOKS (id INTEGER PRIMARY KEY AUTOINCREMENT, book_id INTEGER, "
                            "categoryId INTEGER, book_title TEXT, file_url TEXT NULL, cover TEXT NULL, "
                            "cover_extension TEXT NULL, free INTEGER)";
    const QString mediaV2 = "CREATE TABLE MEDIA_CATEGORIES (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                            "category_id INTEGER KEY, image TEXT NULL, image_extension TEXT NULL, title TEXT NULL)";
    const QString videosV2 = "CREATE TABLE CATEGORY_VIDEOS (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                             "video_id INTEGER UNIQUE, video_title TEXT, category_id INTEGER)";
    const QString bookCategoriesV2 = "CREATE TABLE BOOKS_CATEGORIES (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                     "categoryId INTEGER KEY, image TEXT NULL, title TEXT NULL)";
    const QString mark = "INSERT INTO BOOKMARKS (book_id, page) VALUES (7, 70)";

    struct Column { QString table, column; };
    struct Case {
        int version;
        QStringList fixture;           // the old file (only what the later steps touch)
        std::vector<Column> added;     // must exist afterwards
        std::vector<Column> notAdded;  // proves an earlier step did not run again
    };
    const std::vector<Case> cases = {
        {1, {bookmarks, mark},
         {{"BOOKS", "read"}, {"BOOKS", "book_order"}, {"CATEGORY_VIDEOS", "is_watched"},
          {"MEDIA_CATEGORIES", "items_count"}, {"BOOKS_CATEGORIES", "items_count"}},
         {}},
        {2, {bookmarks, mark, booksV2, mediaV2, videosV2, bookCategoriesV2},
         {{"BOOKS", "read"}, {"BOOKS", "book_order"}, {"MEDIA_CATEGORIES", "description"},
          {"CATEGORY_VIDEOS", "video_order"}, {"MEDIA_CATEGORIES", "items_count"}, {"BOOKS_CATEGORIES", "items_count"}},
         {}},
        // At version 3 BOOKS has no "read" here: step 3 must not run (it would add it).
        {3, {bookmarks, mark, booksV2, mediaV2 , "ALTER TABLE MEDIA_CATEGORIES ADD COLUMN description TEXT NULL",
             bookCategoriesV2},
         {{"MEDIA_CATEGORIES", "items_count"}, {"BOOKS_CATEGORIES", "items_count"}},
         {{"BOOKS", "read"}}},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE("from version " + std::to_string(c.version));
        QTemporaryDir caseDir;
        const QString file = caseDir.filePath("data.db");
        QStringList fixture = c.version >= 2 ? withEveryTable(c.fixture) : c.fixture;
        fixture << QString("PRAGMA user_version = %1").arg(c.version);
        runOnFile(file, fixture);

        DatabaseHelper helper(file);
        QSqlDatabase db = helper.database();
        EXPECT_EQ(userVersion(db), DatabaseHelper::kSchemaVersion);
        for (const Column &col : c.added)
            EXPECT_EQ(columnsOf(db, col.table).count(col.column), 1u) << col.table.toStdString() << "." << col.column.toStdString();
        for (const Column &col : c.notAdded)
            EXPECT_EQ(columnsOf(db, col.table).count(col.column), 0u) << col.table.toStdString() << "." << col.column.toStdString();
        EXPECT_EQ(tablesOf(db).size(), 15);
        EXPECT_EQ(helper.getFromDatabase("BOOKMARKS", "page = ?", {70}).size(), 1); // data kept
    }
}

TEST_F(DatabaseHelperTest, AFailedUpgradeLeavesTheFileAsItWas)
{
    // Version 3 whose MEDIA_CATEGORIES already has items_count: the second statement of
    // step 4 fails after the first one ran.
    runOnFile(path(), withEveryTable({"CREATE TABLE BOOKS_CATEGORIES (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                      "categoryId INTEGER KEY, image TEXT NULL, title TEXT NULL)",
                                      "CREATE TABLE MEDIA_CATEGORIES (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                      "items_count TEXT NULL)",
                                      "PRAGMA user_version = 3"}));
    {
        DatabaseHelper helper(path());
        EXPECT_THROW(helper.database(), DatabaseError);
    }
    runOnFile(path(), {}); // the file still opens
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
    db.setDatabaseName(path());
    ASSERT_TRUE(db.open());
    EXPECT_EQ(userVersion(db), 3);
    EXPECT_EQ(columnsOf(db, "BOOKS_CATEGORIES").count("items_count"), 0u);
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("check");
}

// Regression: the page of a bookmark was unique over the whole table, so a bookmark on page
// 70 of one book replaced another book's bookmark on page 70. A version 4 file keeps its
// bookmarks through the upgrade, and afterwards a page is unique per book only.
TEST_F(DatabaseHelperTest, BookmarksOnTheSamePageOfTwoBooksBothStayAfterTheUpgrade)
{
    runOnFile(path(), withEveryTable({"CREATE TABLE BOOKMARKS (id INTEGER PRIMARY KEY AUTOINCREMENT, book_id INTEGER, "
                                      "title TEXT, page INTEGER UNIQUE, file_url TEXT)",
                                      "INSERT INTO BOOKMARKS (id, book_id, title, page, file_url) "
                                      "VALUES (3, 7, 'Seven', 70, 'https://books.test/7.pdf')",
                                      "INSERT INTO BOOKMARKS (id, book_id, title, page, file_url) "
                                      "VALUES (5, 8, 'Eight', 12, 'https://books.test/8.pdf')",
                                      "PRAGMA user_version = 4"}));
    DatabaseHelper helper(path());
    EXPECT_EQ(userVersion(helper.database()), DatabaseHelper::kSchemaVersion);
    const auto rows = helper.getFromDatabase("BOOKMARKS", {}, {}, "id");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value("id").toInt(), 3);
    EXPECT_EQ(rows[0].value("title").toString(), "Seven");
    EXPECT_EQ(rows[1].value("file_url").toString(), "https://books.test/8.pdf");

    helper.insertIntoDatabase({{"book_id", 8}, {"title", "Eight"}, {"page", 70}, {"file_url", "u"}}, "BOOKMARKS");
    EXPECT_EQ(helper.getFromDatabase("BOOKMARKS", "page = ?", {70}).size(), 2); // another book: both stay
    helper.insertIntoDatabase({{"book_id", 7}, {"title", "Seven"}, {"page", 70}, {"file_url", "u"}}, "BOOKMARKS");
    EXPECT_EQ(helper.getFromDatabase("BOOKMARKS", "book_id = ? AND page = ?", {7, 70}).size(), 1); // same page: one
    EXPECT_EQ(helper.getFromDatabase("BOOKMARKS").size(), 3);
}

// Regression: a file that was not a database (or had damaged pages) failed every call with
// "file is not a database" until the user deleted it by hand.
TEST_F(DatabaseHelperTest, ADamagedFileIsMovedAsideAndReplacedByANewDatabase)
{
    const auto notADatabase = [](const QString &file) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("this is a text file, not SQLite\n").repeated(200));
    };
    const auto damagedPages = [](const QString &file) {
        {
            DatabaseHelper helper(file);
            for (int i = 0; i < 1500; ++i)
                helper.insertIntoDatabase({{"tip_id", i}, {"description", QString(60, QChar('a' + i % 26))}}, "TIPS");
        }
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_GT(f.size(), 8 * 4096);
        f.seek(f.size() - 3 * 4096); // leaf pages of the tips, the header stays intact
        f.write(QByteArray(2 * 4096, '\xA5'));
    };
    for (const auto &damage : {std::function<void(const QString &)>(notADatabase), std::function<void(const QString &)>(damagedPages)}) {
        QTemporaryDir fresh;
        const QString file = fresh.filePath("data.db");
        damage(file);
        if (::testing::Test::HasFatalFailure())
            return;
        const QByteArray damagedBytes = [&] {
            QFile f(file);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();

        DatabaseHelper helper(file);
        EXPECT_NO_THROW(helper.insertIntoDatabase({{"picture_url", "https://x.test/1.png"}}, "PICTURES"));
        EXPECT_EQ(helper.getFromDatabase("PICTURES").size(), 1);
        EXPECT_LT(helper.getFromDatabase("TIPS").size(), 1500);
        EXPECT_EQ(userVersion(helper.database()), DatabaseHelper::kSchemaVersion);

        const QStringList aside = asideCopies(file);
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(bytesOf(aside.first()), damagedBytes); // kept as it was, for a later look
    }
}

// Regression: a file with a newer schema (an older build run after a newer one), one lacking
// tables of its version, or a directory in its place failed on every start; and after a
// damaged file was set aside, the pictures and tips stayed empty because the preference
// stamps still called the (now empty) cached lists current.
TEST_F(DatabaseHelperTest, AnUnusableFileIsSetAsideAndTheCachedListsAreFetchedAgain)
{
    const auto prefs = std::make_shared<SharedPrefHelper>(std::make_shared<InMemoryPreferencesStore>());
    const QStringList stamps = {SharedPrefKeys::tipsCacheDate, SharedPrefKeys::booksCacheDate,
                                SharedPrefKeys::mediaCacheDate, SharedPrefKeys::picturesEditDate};
    const auto fullDatabase = [](const QString &file, const QStringList &then) {
        {
            DatabaseHelper helper(file);
            helper.insertIntoDatabase({{"tip_id", 1}, {"description", "kept?"}}, "TIPS");
        }
        runOnFile(file, then);
    };
    const struct {
        const char *name;
        std::function<void(const QString &)> make;
        bool damaged;
    } cases[] = {
        {"a sound file", [&](const QString &f) { fullDatabase(f, {}); }, false},
        {"not a database",
         [](const QString &f) {
             QFile file(f);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(QByteArray("plain text, not SQLite\n").repeated(100));
         },
         true},
        {"a newer schema version",
         [&](const QString &f) {
             fullDatabase(f, {QString("PRAGMA user_version = %1").arg(DatabaseHelper::kSchemaVersion + 1)});
         },
         true},
        {"a table of its version missing", [&](const QString &f) { fullDatabase(f, {"DROP TABLE PICTURES"}); }, true},
        {"version 1 without its table", [](const QString &f) { runOnFile(f, {"PRAGMA user_version = 1"}); }, true},
        {"a directory",
         [](const QString &f) {
             ASSERT_TRUE(QDir().mkpath(f));
             QFile inside(f + "/stray");
             ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
         },
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir fresh;
        const QString file = fresh.filePath("data.db");
        c.make(file);
        if (::testing::Test::HasFatalFailure())
            return;
        for (const QString &key : stamps)
            prefs->setString(key, "2026-01-01T00:00:00.000");
        prefs->setString(SharedPrefKeys::journeyStartDate, "2025-06-01");

        DatabaseHelper helper(file, prefs);
        EXPECT_NO_THROW(helper.insertIntoDatabase({{"picture_url", "https://x.test/1.png"}}, "PICTURES"));
        EXPECT_EQ(userVersion(helper.database()), DatabaseHelper::kSchemaVersion);
        EXPECT_EQ(tablesOf(helper.database()), [] { QStringList t = allTables(); t.sort(); return t; }());
        EXPECT_EQ(asideCopies(file).size(), c.damaged ? 1 : 0);
        for (const QString &key : stamps)
            EXPECT_EQ(prefs->getString(key).has_value(), !c.damaged) << key.toStdString();
        EXPECT_TRUE(prefs->getString(SharedPrefKeys::journeyStartDate).has_value());
    }
}

// Regression: a readable file set aside (newer schema, a table missing, a damaged table) took
// with it what only this device has: the page bookmarks, the last pages read, the diary notes
// not yet sent. Every row that can be read is carried into the new file.
TEST_F(DatabaseHelperTest, RowsThatCanBeReadAreCarriedIntoTheNewFile)
{
    // What only this device holds, and a long cached list whose last pages get damaged.
    const auto filled = [](const QString &file, const QStringList &then) {
        {
            DatabaseHelper helper(file);
            helper.insertIntoDatabase({{"id", "local-1"}, {"title", "Day one"}, {"content", "kept"}, {"synced", 0}}, "NOTES");
            helper.insertIntoDatabase({{"book_id", 7}, {"title", "Seven"}, {"page", 70}, {"file_url", "u"}}, "BOOKMARKS");
            helper.insertIntoDatabase({{"book_id", 7}, {"page", 71}}, "BOOKSLASTPAGES");
            helper.insertAll([] {
                QList<QVariantMap> tips;
                for (int i = 0; i < 1500; ++i)
                    tips << QVariantMap{{"tip_id", i}, {"description", QString(60, QChar('a' + i % 26))}};
                return tips;
            }(), "TIPS");
        }
        runOnFile(file, then);
    };
    const auto damageLastPages = [](const QString &file) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(f.size() - 3 * 4096); // leaf pages of the tips, written last
        f.write(QByteArray(2 * 4096, '\xA5'));
    };
    enum class Tips { All, Some, None };
    const struct {
        const char *name;
        std::function<void(const QString &)> make;
        bool deviceRowsKept;
        Tips tips;
    } cases[] = {
        {"a newer schema version, with a column of its own",
         [&](const QString &f) {
             filled(f, {"ALTER TABLE NOTES ADD COLUMN mood TEXT",
                        QString("PRAGMA user_version = %1").arg(DatabaseHelper::kSchemaVersion + 1)});
         },
         true, Tips::All},
        {"a table missing", [&](const QString &f) { filled(f, {"DROP TABLE PICTURES"}); }, true, Tips::All},
        {"a damaged table among good ones",
         [&](const QString &f) {
             filled(f, {});
             damageLastPages(f);
         },
         true, Tips::Some},
        {"an unreadable file",
         [](const QString &f) {
             QFile file(f);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(QByteArray("plain text, not SQLite\n").repeated(300));
         },
         false, Tips::None},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir fresh;
        const QString file = fresh.filePath("data.db");
        c.make(file);
        if (::testing::Test::HasFatalFailure())
            return;
        const QByteArray damagedBytes = bytesOf(file);

        DatabaseHelper helper(file);
        EXPECT_EQ(userVersion(helper.database()), DatabaseHelper::kSchemaVersion);
        const auto notes = helper.getFromDatabase("NOTES");
        const auto bookmarks = helper.getFromDatabase("BOOKMARKS");
        const auto lastPages = helper.getFromDatabase("BOOKSLASTPAGES");
        ASSERT_EQ(notes.size(), c.deviceRowsKept ? 1 : 0);
        ASSERT_EQ(bookmarks.size(), c.deviceRowsKept ? 1 : 0);
        ASSERT_EQ(lastPages.size(), c.deviceRowsKept ? 1 : 0);
        if (c.deviceRowsKept) {
            EXPECT_EQ(notes[0].value("id").toString(), "local-1");
            EXPECT_EQ(notes[0].value("content").toString(), "kept");
            EXPECT_EQ(notes[0].value("synced").toInt(), 0);
            EXPECT_EQ(bookmarks[0].value("page").toInt(), 70);
            EXPECT_EQ(lastPages[0].value("page").toInt(), 71);
        }
        const qsizetype tips = helper.getFromDatabase("TIPS").size();
        switch (c.tips) {
        case Tips::All: EXPECT_EQ(tips, 1500); break;
        case Tips::Some: EXPECT_GT(tips, 0); EXPECT_LT(tips, 1500); break;
        case Tips::None: EXPECT_EQ(tips, 0); break;
        }
        // The new file works, and the copy set aside is the damaged file as it was.
        EXPECT_NO_THROW(helper.insertIntoDatabase({{"id", "local-2"}, {"synced", 0}}, "NOTES"));
        const QStringList aside = asideCopies(file);
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(bytesOf(aside.first()), damagedBytes);
    }
}

// Regression: every damage set its file aside under the one name "data.db.damaged", so the
// second damage replaced the copy of the first.
TEST_F(DatabaseHelperTest, TwoDamagesInARowKeepTwoCopies)
{
    QList<QByteArray> damaged;
    for (int round = 0; round < 2; ++round) {
        {
            QFile f(path());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray("damage number ") + QByteArray::number(round) + QByteArray(4000, 'x'));
        }
        damaged << bytesOf(path());
        DatabaseHelper helper(path());
        EXPECT_NO_THROW(helper.getFromDatabase("NOTES"));
    }
    const QStringList aside = asideCopies(path());
    ASSERT_EQ(aside.size(), 2);
    QList<QByteArray> kept;
    for (const QString &copy : aside)
        kept << bytesOf(copy);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, damaged);
}

// Regression: data.db (bookmarks, cached notifications) was 0644 in a 0755 folder, so any local
// user could read it. The folder and the file are the owner's, the file made after damage and
// the damaged copy set aside too.
TEST_F(DatabaseHelperTest, TheFolderAndTheFileAreTheOwnersAloneAlsoAfterARebuild)
{
    const auto modeOf = [](const QString &file) { return int(QFileInfo(file).permissions() & 0x7077); };
    const QFile::Permissions ownerFile = QFile::ReadOwner | QFile::WriteOwner;
    const QFile::Permissions ownerFolder = ownerFile | QFile::ExeOwner;
    const QFile::Permissions wideFile = ownerFile | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions wideFolder = ownerFolder | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    const QString folder = dir.filePath("data");
    const QString file = folder + "/data.db";
    {
        DatabaseHelper helper(file);
        helper.insertIntoDatabase({{"book_id", 1}, {"title", "Bookmark"}, {"page", 3}, {"file_url", ""}}, "BOOKMARKS");
    }
    EXPECT_EQ(modeOf(folder), int(ownerFolder));
    EXPECT_EQ(modeOf(file), int(ownerFile));

    // An earlier run's wide folder and file are narrowed as the file opens.
    ASSERT_TRUE(QFile::setPermissions(folder, wideFolder));
    ASSERT_TRUE(QFile::setPermissions(file, wideFile));
    {
        DatabaseHelper helper(file);
        EXPECT_EQ(helper.getFromDatabase("BOOKMARKS").size(), 1);
    }
    EXPECT_EQ(modeOf(folder), int(ownerFolder));
    EXPECT_EQ(modeOf(file), int(ownerFile));

    // A damaged wide file: the new one and the copy set aside are the owner's.
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("damage").repeated(1000));
    }
    ASSERT_TRUE(QFile::setPermissions(file, wideFile));
    DatabaseHelper helper(file);
    EXPECT_NO_THROW(helper.getFromDatabase("NOTES"));
    ASSERT_EQ(asideCopies(file).size(), 1);
    EXPECT_EQ(modeOf(asideCopies(file).first()), int(ownerFile));
    EXPECT_EQ(modeOf(file), int(ownerFile));
}

TEST_F(DatabaseHelperTest, InsertReplacesARowThatBreaksAUniqueColumn)
{
    DatabaseHelper helper(path());
    helper.insertIntoDatabase({{"picture_url", "https://x/a.png"}}, "PICTURES");
    helper.insertIntoDatabase({{"picture_url", "https://x/a.png"}}, "PICTURES");
    EXPECT_EQ(helper.getFromDatabase("PICTURES").size(), 1);

    helper.insertIntoDatabase({{"book_id", 1}, {"page", 5}}, "BOOKSLASTPAGES");
    helper.insertIntoDatabase({{"book_id", 1}, {"page", 9}}, "BOOKSLASTPAGES");
    const auto pages = helper.getFromDatabase("BOOKSLASTPAGES");
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].value("page").toInt(), 9);
}

TEST_F(DatabaseHelperTest, ValuesAreBoundAndOnlySchemaTablesAreAccepted)
{
    DatabaseHelper helper(path());
    const QString hostile = "x'); DROP TABLE BOOKS; --";
    helper.insertIntoDatabase({{"title", hostile}, {"page", 1}}, "BOOKMARKS");
    helper.insertIntoDatabase({{"title", "plain"}, {"page", 2}}, "BOOKMARKS");

    const auto found = helper.getFromDatabase("BOOKMARKS", "title = ?", {hostile});
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].value("title").toString(), hostile);
    EXPECT_EQ(helper.updateItem({{"title", "renamed"}}, "BOOKMARKS", "page = ?", {2}), 1);
    EXPECT_EQ(helper.getFromDatabase("BOOKMARKS", {}, {}, "page DESC")[0].value("title").toString(), "renamed");
    EXPECT_EQ(helper.deleteRecord("BOOKMARKS", found[0].value("id")), 1);
    EXPECT_EQ(helper.getFromDatabase("BOOKMARKS").size(), 1);
    EXPECT_TRUE(helper.database().tables().contains("BOOKS"));

    for (const char *table : {"sqlite_master", "BOOKS; DROP TABLE TIPS", "bookmarks"})
        EXPECT_THROW(helper.getFromDatabase(table), DatabaseError) << table;
    EXPECT_THROW(helper.insertIntoDatabase({{"no_such_column", 1}}, "TIPS"), DatabaseError);
}

// A run of inserts of one shape reuses the statement of the first: a row of the same columns
// for another table, or of other columns for the same table, must still land where it is
// meant to, and each insert gives its own row id.
TEST_F(DatabaseHelperTest, RowsOfOneShapeInARowLandInTheirOwnTableAndColumns)
{
    DatabaseHelper helper(path());
    helper.transactionOnData([](DatabaseExecutor &tx) {
        EXPECT_EQ(tx.insertIntoDatabase({{"tip_id", 1}, {"description", "a"}}, "TIPS"), 1);
        EXPECT_EQ(tx.insertIntoDatabase({{"tip_id", 2}, {"description", "b"}}, "TIPS"), 2);
        tx.insertIntoDatabase({{"id", 7}}, "TIPS");
        tx.insertIntoDatabase({{"id", 7}}, "FAQS"); // the same columns, another table
        tx.insertIntoDatabase({{"tip_id", 3}}, "TIPS"); // fewer columns
        EXPECT_THROW(tx.insertIntoDatabase({{"tip_id", 4}, {"no_such_column", 1}}, "TIPS"), DatabaseError);
        EXPECT_EQ(tx.insertIntoDatabase({{"tip_id", 5}, {"description", "e"}}, "TIPS"), 9);
    });
    const auto tips = helper.getFromDatabase("TIPS", {}, {}, "id");
    ASSERT_EQ(tips.size(), 5);
    EXPECT_EQ(tips[1].value("description").toString(), "b");
    EXPECT_EQ(tips[2].value("id").toInt(), 7);
    EXPECT_EQ(tips[3].value("tip_id").toInt(), 3);
    EXPECT_TRUE(tips[3].value("description").isNull());
    EXPECT_EQ(tips[4].value("description").toString(), "e");
    const auto faqs = helper.getFromDatabase("FAQS");
    ASSERT_EQ(faqs.size(), 1);
    EXPECT_EQ(faqs[0].value("id").toInt(), 7);
}

TEST_F(DatabaseHelperTest, ClearAllTablesKeepsTheCachedLibraryAndTips)
{
    DatabaseHelper helper(path());
    for (const QString &table : allTables())
        helper.insertIntoDatabase({}, table);

    helper.clearAllTables();

    const std::set<QString> kept = {"TIPS", "BOOKS", "BOOKS_CATEGORIES", "PICTURES", "FAQS", "CHAMPIONS"};
    for (const QString &table : allTables())
        EXPECT_EQ(helper.getFromDatabase(table).size(), kept.count(table) ? 1 : 0) << table.toStdString();
}

TEST_F(DatabaseHelperTest, TransactionCommitsOrRollsBack)
{
    DatabaseHelper helper(path());
    helper.transactionOnData([](DatabaseExecutor &tx) {
        tx.insertIntoDatabase({{"tip_id", 1}, {"description", "a"}}, "TIPS");
        tx.insertIntoDatabase({{"tip_id", 2}, {"description", "b"}}, "TIPS");
    });
    EXPECT_EQ(helper.getFromDatabase("TIPS").size(), 2);

    // A failing statement and an exception of the action itself both undo the whole action.
    EXPECT_THROW(helper.transactionOnData([](DatabaseExecutor &tx) {
        tx.clearTable("TIPS");
        tx.insertIntoDatabase({{"no_such_column", 3}}, "TIPS");
    }), DatabaseError);
    EXPECT_THROW(helper.transactionOnData([](DatabaseExecutor &tx) {
        tx.clearTable("TIPS");
        throw std::runtime_error("parse failed");
    }), std::runtime_error);
    EXPECT_EQ(helper.getFromDatabase("TIPS").size(), 2);
}

TEST_F(DatabaseHelperTest, EachThreadHasItsOwnConnection)
{
    DatabaseHelper helper(path());
    helper.insertIntoDatabase({{"tip_id", 1}}, "TIPS");
    QString workerConnection;
    // join() returns once the thread's own ends have run (QThread::wait() may return before),
    // so the connection's closing is seen here.
    std::thread worker([&] {
        helper.insertIntoDatabase({{"tip_id", 2}}, "TIPS");
        workerConnection = helper.database().connectionName();
    });
    worker.join();

    EXPECT_EQ(helper.getFromDatabase("TIPS").size(), 2);
    EXPECT_NE(workerConnection, helper.database().connectionName());
    EXPECT_FALSE(QSqlDatabase::contains(workerConnection)); // closed when its thread ended
}

TEST(DatabaseHelperInMemory, ThreadsShareOneDatabase)
{
    auto helper = DatabaseHelper::inMemory();
    helper->insertIntoDatabase({{"tip_id", 1}}, "TIPS");
    int seen = -1;
    std::unique_ptr<QThread> worker(QThread::create([&] { seen = int(helper->getFromDatabase("TIPS").size()); }));
    worker->start();
    worker->wait();
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(DatabaseHelper::inMemory()->getFromDatabase("TIPS").size(), 0); // another instance, another database
}

} // namespace
