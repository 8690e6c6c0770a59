/*
 * Drives a keyed list model through paging, single-item edits, moves, refreshes and block inserts,
 * and checks both the resulting order and the signals sent on the way. Each test gets its own
 * fixture, whose list is watched by Qt's model tester and by three signal spies from before the
 * first change. Expected orders are compared as id strings, and several tests also look up each
 * row's key again, since a list can show the right order while its key index points at old rows.
 */
#include "core/models/paged_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tamsel;

namespace {

// Built as an aggregate, so trailing fields may be left out: Post{"a"} has an empty body and 0
// likes.
struct Post {
    QString id;
    QString body;
    int likes = 0;
};

// The first constructor argument gives the key that decides whether an item is new or replaces a
// listed one; the table after it names the roles that value() reads by name.
class PostList : public PagedListModel<Post> {
public:
    PostList()
        : PagedListModel<Post>([](const Post &p) { return p.id; },
                               {{"postId", [](const Post &p) { return p.id; }},
                                {"body", [](const Post &p) { return p.body; }},
                                {"likes", [](const Post &p) { return p.likes; }}})
    {
    }
};

// Ids run from first up to, but not including, first + count: page(10, 2) gives "10" and "11",
// with bodies "post 10" and "post 11".
QList<Post> page(int first, int count)
{
    QList<Post> out;
    for (int i = first; i < first + count; ++i)
        out.append(Post{QString::number(i), QStringLiteral("post %1").arg(i)});
    return out;
}

QStringList ids(const PostList &list)
{
    QStringList out;
    for (const Post &p : list.items())
        out << p.id;
    return out;
}

// Every test runs the list under Qt's model checker, which fails on any signal that does
// not match the rows it announces.
class PagedListModelTest : public ::testing::Test {
protected:
    // Must stay the first member: the tester and the spies take its address, and as members are
    // destroyed in reverse order they are gone before the list is.
    PostList list;
    QAbstractItemModelTester tester{&list, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QSignalSpy resets{&list, &QAbstractItemModel::modelReset};
    QSignalSpy inserts{&list, &QAbstractItemModel::rowsInserted};
    QSignalSpy changes{&list, &QAbstractItemModel::dataChanged};
};

} // namespace

TEST_F(PagedListModelTest, PagesAppendOnlyTheirNewRowsAndShiftedDuplicatesReplaceInPlace)
{
    list.appendPage(page(0, 3), true);
    // Overlaps the first page by one key: "2" is replaced in row 2, while "3" and "4" are new and
    // go in as rows 3 to 4, giving one change and one further insert.
    list.appendPage({Post{"2", "edited"}, Post{"3", "post 3"}, Post{"4", "post 4"}}, false);

    EXPECT_EQ(ids(list), (QStringList{"0", "1", "2", "3", "4"}));
    EXPECT_EQ(list.value(2, "body"), "edited");
    EXPECT_EQ(inserts.count(), 2);
    // The arguments of rowsInserted are parent, first row and last row, so at(1).at(1) is the
    // first row of the second insert.
    ASSERT_EQ(inserts.at(1).at(1).toInt(), 3) << "the second page inserts from row 3";
    EXPECT_EQ(inserts.at(1).at(2).toInt(), 4);
    EXPECT_EQ(changes.count(), 1) << "the repeated item changes its row";
    EXPECT_EQ(resets.count(), 0);
    EXPECT_FALSE(list.hasMore());
    EXPECT_EQ(list.count(), 5);
}

TEST_F(PagedListModelTest, OneItemChangesOneRowAndNeverResets)
{
    list.appendPage(page(0, 5), true);
    changes.clear();

    // The key is already listed, so the item stays in row 3 and that row is returned.
    EXPECT_EQ(list.insertOrReplace(Post{"3", "new text", 7}), 3);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toModelIndex().row(), 3);
    EXPECT_EQ(list.value(3, "likes"), 7);

    EXPECT_EQ(list.insertOrReplace(Post{"new", "at the top"}, 0), 0) << "a new key is inserted";
    EXPECT_EQ(list.indexOf("3"), 4) << "keys after an insert follow their rows";

    // The insert above moved "0" to row 1; update() finds it by key and lets the callback edit it,
    // raising likes from 0 to 1. An unknown key returns false.
    EXPECT_TRUE(list.update("0", [](Post &p) { ++p.likes; }));
    EXPECT_EQ(list.find("0")->likes, 1);
    EXPECT_FALSE(list.update("missing", [](Post &) {}));

    // Takes out row 2 of six, so "4" moves up from row 5 to row 4, which indexOf must follow. The
    // second call finds no such key and returns false.
    EXPECT_TRUE(list.removeByKey("1"));
    EXPECT_FALSE(list.removeByKey("1"));
    EXPECT_EQ(ids(list), (QStringList{"new", "0", "2", "3", "4"}));
    EXPECT_EQ(list.indexOf("4"), 4);
    EXPECT_EQ(resets.count(), 0);
}

TEST_F(PagedListModelTest, MovesInBothDirectionsKeepTheKeysRight)
{
    list.appendPage(page(0, 5), true);
    QSignalSpy moves(&list, &QAbstractItemModel::rowsMoved);

    // The second argument is the row the item ends up in, counted after it has left its old place:
    // "0" lands in row 3, behind "1", "2" and "3".
    EXPECT_TRUE(list.move(0, 3));
    EXPECT_EQ(ids(list), (QStringList{"1", "2", "3", "0", "4"}));
    EXPECT_TRUE(list.move(4, 0));
    EXPECT_EQ(ids(list), (QStringList{"4", "1", "2", "3", "0"}));
    // With five rows the last valid target is 4, so this is refused and leaves the count of move
    // signals at 2.
    EXPECT_FALSE(list.move(0, 5));
    EXPECT_EQ(moves.count(), 2);
    for (int row = 0; row < list.count(); ++row)
        EXPECT_EQ(list.indexOf(list.at(row).id), row);
}

TEST_F(PagedListModelTest, RefreshStartsOverAndReportsLoadingAndMore)
{
    QSignalSpy loading(&list, &PagedListModelBase::loadingChanged);
    QSignalSpy more(&list, &PagedListModelBase::hasMoreChanged);
    // Of the three setLoading calls, the repeated true changes nothing, which leaves two
    // notifications. The more flag also turns twice: to false with the appended page and back to
    // true with the reset.
    list.setLoading(true);
    list.setLoading(true);
    list.appendPage(page(0, 4), false);
    list.setLoading(false);
    list.resetItems({Post{"9", "a"}, Post{"9", "b"}}, true);

    EXPECT_EQ(loading.count(), 2) << "only real changes notify";
    EXPECT_EQ(more.count(), 2);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(ids(list), QStringList{"9"}) << "a key listed twice keeps one row";
    EXPECT_EQ(list.value(0, "body"), "b");
    // An unknown role name yields an invalid QVariant.
    EXPECT_FALSE(list.value(0, "unknown").isValid());
    EXPECT_EQ(list.roleNames().values().size(), 3);
}

// A chat message is listed under its local id until the server answers with its own id.
TEST_F(PagedListModelTest, AnUpdateThatChangesTheKeyReindexesTheRow)
{
    // The field changedRow is the row's place after the update, when a duplicate above it may
    // already have gone.
    struct Case {
        const char *name;
        QList<Post> listed;
        QString key;
        QString newKey;
        QStringList after;
        int changedRow;
    };
    // In the third case "server", "a", "local" stand in rows 0 to 2; renaming "local" drops row 0,
    // so the renamed row ends in row 1. In the second the duplicate lies below, and the renamed
    // row stays in row 0.
    const QList<Case> cases{
        {"a new key", page(0, 3), "1", "server-1", {"0", "server-1", "2"}, 1},
        {"the new key listed below: that row goes", {{"local"}, {"a"}, {"server"}}, "local", "server",
         {"server", "a"}, 0},
        {"the new key listed above: that row goes", {{"server"}, {"a"}, {"local"}}, "local", "server",
         {"a", "server"}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        list.resetItems(c.listed, true);
        // Cleared after the reset, so that the count below belongs to this case's update alone.
        changes.clear();

        ASSERT_TRUE(list.update(c.key, [&](Post &p) {
            p.id = c.newKey;
            p.body = QStringLiteral("sent");
        }));

        EXPECT_EQ(ids(list), c.after);
        EXPECT_FALSE(list.contains(c.key)) << "the old key no longer finds the row";
        EXPECT_EQ(list.indexOf(c.newKey), c.changedRow);
        EXPECT_EQ(list.value(c.changedRow, "body"), "sent");
        for (int row = 0; row < list.count(); ++row)
            EXPECT_EQ(list.indexOf(list.at(row).id), row);
        ASSERT_EQ(changes.count(), 1);
        // The spy keeps the index as it was when sent, and a plain QModelIndex does not follow
        // later removals. Row 1 in the third case therefore requires the duplicate to be removed
        // before the change is announced.
        EXPECT_EQ(changes.at(0).at(0).toModelIndex().row(), c.changedRow);
        EXPECT_FALSE(list.update(c.key, [](Post &) {}));
    }
}

// Rows after an insert in the middle are renumbered when next looked up, not at once: after
// any run of inserts, removals, moves and pages every key still finds its own row, and a key
// change still drops the right duplicate.
TEST_F(PagedListModelTest, KeysFindTheirRowsAfterARunOfInsertsRemovalsAndMoves)
{
    const auto everyKeyFindsItsRow = [this] {
        for (int row = 0; row < list.count(); ++row)
            EXPECT_EQ(list.indexOf(list.at(row).id), row) << list.at(row).id.toStdString();
    };
    list.appendPage(page(0, 6), false);
    list.insertOrReplace(Post{"a"}, 1);
    list.insertOrReplace(Post{"b"}, 3);
    // A lookup between two inserts: the rows are renumbered here, and the insert at row 0 below
    // makes those numbers old again.
    EXPECT_EQ(list.indexOf("b"), 3);
    list.insertOrReplace(Post{"c"}, 0);
    EXPECT_TRUE(list.removeByKey("2"));
    // The list is now c, 0, a, 1, b, 3, 4, 5, so row 5 holds "3", which goes to row 1. The page
    // that follows replaces it there and appends only "d".
    EXPECT_TRUE(list.move(5, 1));
    list.appendPage({Post{"d"}, Post{"3", "again"}}, false);
    EXPECT_EQ(ids(list), QStringList({"c", "3", "0", "a", "1", "b", "4", "5", "d"}));
    EXPECT_EQ(list.value(1, "body"), "again");
    everyKeyFindsItsRow();

    list.insertOrReplace(Post{"local"}, 2);
    list.insertOrReplace(Post{"server"});
    list.insertOrReplace(Post{"e"}, 0);
    // "local" went in at row 2 and was pushed to row 3 by "e". Taking the key "server" keeps it
    // there, and the separate "server" row goes.
    ASSERT_TRUE(list.update("local", [](Post &p) { p.id = QStringLiteral("server"); }));
    EXPECT_EQ(ids(list), QStringList({"e", "c", "3", "server", "0", "a", "1", "b", "4", "5", "d"}));
    EXPECT_FALSE(list.contains("local"));
    everyKeyFindsItsRow();
}

// A run of new items goes in as one block of rows wherever it is put; the rows after it are
// still found under their keys.
TEST_F(PagedListModelTest, ARunInsertsOneBlockAndTheRowsAfterItKeepTheirKeys)
{
    list.appendPage(page(0, 4), false);
    struct Case {
        int row;
        QList<Post> run;
        QStringList expected;
        int first, last;
    };
    // The cases build on each other, as the list is not reset between them. Row 7 in the third
    // equals the count by then (4 + 2 + 1), so the run goes at the end; two more rows make 9, the
    // row where the last case lands.
    const Case cases[] = {
        {2, page(10, 2), {"0", "1", "10", "11", "2", "3"}, 2, 3},
        {0, page(20, 1), {"20", "0", "1", "10", "11", "2", "3"}, 0, 0},
        {7, page(30, 2), {"20", "0", "1", "10", "11", "2", "3", "30", "31"}, 7, 8},
        {-1, page(40, 1), {"20", "0", "1", "10", "11", "2", "3", "30", "31", "40"}, 9, 9}, // out of range: the end
    };
    for (const Case &c : cases) {
        inserts.clear();
        list.insertRun(c.row, c.run);
        EXPECT_EQ(ids(list), c.expected);
        ASSERT_EQ(inserts.count(), 1);
        EXPECT_EQ(inserts.at(0).at(1).toInt(), c.first);
        EXPECT_EQ(inserts.at(0).at(2).toInt(), c.last);
        for (int row = 0; row < list.count(); ++row)
            EXPECT_EQ(list.indexOf(list.at(row).id), row);
    }
    inserts.clear();
    // An empty run has no first and last row to announce, so no signal may be sent.
    list.insertRun(3, {});
    EXPECT_EQ(inserts.count(), 0);
    EXPECT_EQ(resets.count(), 0);
}
