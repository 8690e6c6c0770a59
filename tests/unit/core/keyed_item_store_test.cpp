#include "core/models/keyed_item_store.h"
#include "core/models/paged_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

using namespace tamsel;

namespace {

struct StoredPost {
    int id = 0;
    QString body;
    int likes = 0;
};

using StoredPostStore = KeyedItemStore<StoredPost, int>;
using StoredPostList = PagedListModel<StoredPost, int>;

StoredPostList::Roles storedPostRoles()
{
    return {{"postId", [](const StoredPost &p) { return p.id; }},
            {"body", [](const StoredPost &p) { return p.body; }},
            {"likes", [](const StoredPost &p) { return p.likes; }}};
}

QList<StoredPost> storedPage(std::initializer_list<int> ids)
{
    QList<StoredPost> out;
    for (int id : ids)
        out.append(StoredPost{id, QStringLiteral("post %1").arg(id)});
    return out;
}

// One list over the store, under Qt's model checker, with what it told its view.
struct WatchedList {
    explicit WatchedList(std::shared_ptr<StoredPostStore> store) : list(std::move(store), storedPostRoles()) {}
    StoredPostList list;
    QAbstractItemModelTester tester{&list, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QSignalSpy resets{&list, &QAbstractItemModel::modelReset};
    QSignalSpy changes{&list, &QAbstractItemModel::dataChanged};
    QSignalSpy removals{&list, &QAbstractItemModel::rowsRemoved};

    // The rows repainted since the last call, in order.
    QList<int> repainted()
    {
        QList<int> rows;
        for (const QList<QVariant> &signal : std::as_const(changes)) {
            const auto from = signal.at(0).value<QModelIndex>(), to = signal.at(1).value<QModelIndex>();
            for (int row = from.row(); row <= to.row(); ++row)
                rows << row;
        }
        changes.clear();
        return rows;
    }
    int likesAt(int row) const { return list.data(list.index(row), Qt::UserRole + 3).toInt(); }
};

// A feed and a member's list over one store: the feed shows 1, 2, 3; the member's list 3, 1.
class KeyedItemStoreTest : public ::testing::Test {
public:
    void SetUp() override
    {
        feed.list.appendPage(storedPage({1, 2, 3}), true);
        member.list.resetItems(storedPage({3, 1}), false);
        feed.repainted();
        member.repainted();
        member.resets.clear();
    }
    std::shared_ptr<StoredPostStore> store = std::make_shared<StoredPostStore>([](const StoredPost &p) { return p.id; });
    WatchedList feed{store};
    WatchedList member{store};
};

} // namespace

TEST_F(KeyedItemStoreTest, EachItemIsHeldOnceAndCountsTheListsThatShowIt)
{
    EXPECT_EQ(store->size(), 3);
    EXPECT_EQ(store->holders(1), 2);
    EXPECT_EQ(store->holders(2), 1);
    EXPECT_EQ(feed.list.find(1), member.list.find(1)) << "both lists read the one copy";
    EXPECT_EQ(member.list.keys(), (QList<int>{3, 1}));
    EXPECT_EQ(member.list.items().at(1).body, "post 1");
}

// A store that grows (a feed of thousands of posts) leaves the items it holds where they are:
// before, each growth moved every post, and a found item's address went stale.
TEST_F(KeyedItemStoreTest, AGrowingStoreNeverMovesTheItemsItHolds)
{
    const StoredPost *first = store->find(1);
    ASSERT_NE(first, nullptr);
    for (int page = 0; page < 40; ++page) {
        QList<StoredPost> posts;
        for (int i = 0; i < 25; ++i)
            posts.append(StoredPost{100 + page * 25 + i, QStringLiteral("post")});
        feed.list.appendPage(std::move(posts), true);
    }
    EXPECT_EQ(store->size(), 1003);
    EXPECT_EQ(store->find(1), first);
    EXPECT_EQ(first->body, "post 1");
}

// Items that come and go (a member's list opened and closed again and again) leave the items
// others hold where they are, and a newcomer takes a forgotten item's room with nothing of it.
TEST_F(KeyedItemStoreTest, ItemsThatComeAndGoLeaveTheOthersWhereTheyAre)
{
    const StoredPost *first = store->find(1);
    for (int round = 0; round < 3; ++round) {
        WatchedList saved{store};
        QList<StoredPost> posts;
        for (int i = 0; i < 100; ++i)
            posts.append(StoredPost{1000 + round * 100 + i, QStringLiteral("round %1").arg(round), round == 0 ? 7 : 0});
        saved.list.appendPage(std::move(posts), false);
        EXPECT_EQ(store->size(), 103);
        EXPECT_EQ(saved.list.at(99).body, QStringLiteral("round %1").arg(round));
        EXPECT_EQ(saved.list.at(99).likes, round == 0 ? 7 : 0) << "nothing of a forgotten item stays";
    }
    EXPECT_EQ(store->size(), 3);
    EXPECT_EQ(store->find(1), first);
    EXPECT_EQ(first->body, "post 1");
    EXPECT_EQ(feed.list.at(0).body, "post 1");
}

// Whatever changes an item, every row that shows it is repainted, and only those rows.
TEST_F(KeyedItemStoreTest, AChangeRepaintsTheItemsRowsInEveryListAndNoOtherRow)
{
    struct Case {
        const char *name;
        std::function<void(KeyedItemStoreTest &)> change;
        QList<int> feedRows;
        QList<int> memberRows;
        int likesOf1;
    };
    const Case cases[] = {
        {"update through the feed", [](KeyedItemStoreTest &t) { t.feed.list.update(1, [](StoredPost &p) { p.likes = 4; }); }, {0}, {1}, 4},
        {"update through the member's list", [](KeyedItemStoreTest &t) { t.member.list.update(1, [](StoredPost &p) { p.likes = 5; }); }, {0}, {1}, 5},
        {"update through the store", [](KeyedItemStoreTest &t) { t.store->update(1, [](StoredPost &p) { p.likes = 6; }); }, {0}, {1}, 6},
        {"a newer copy in a page", [](KeyedItemStoreTest &t) { t.member.list.appendPage({StoredPost{1, "edited", 7}}, false); }, {0}, {1}, 7},
        {"a newer copy inserted", [](KeyedItemStoreTest &t) { t.feed.list.insertOrReplace(StoredPost{1, "edited", 8}); }, {0}, {1}, 8},
        {"an item only the feed shows", [](KeyedItemStoreTest &t) { t.store->update(2, [](StoredPost &p) { p.likes = 9; }); }, {1}, {}, 8},
        {"a key no list shows", [](KeyedItemStoreTest &t) { t.store->update(40, [](StoredPost &p) { p.likes = 9; }); }, {}, {}, 8},
    };
    for (const Case &c : cases) {
        c.change(*this);
        EXPECT_EQ(feed.repainted(), c.feedRows) << c.name;
        EXPECT_EQ(member.repainted(), c.memberRows) << c.name;
        EXPECT_EQ(feed.likesAt(0), c.likesOf1) << c.name;
        EXPECT_EQ(member.likesAt(1), c.likesOf1) << c.name;
    }
    EXPECT_EQ(member.resets.size(), 0) << "a change never resets a list";
    EXPECT_EQ(feed.resets.size(), 0);
    EXPECT_EQ(member.list.count(), 2) << "a newer copy of a listed item adds no row";
}

TEST_F(KeyedItemStoreTest, ARemovalLeavesEveryListButALetGoLeavesOnlyItsOwn)
{
    // The member's list stops showing 3: the feed keeps it.
    EXPECT_TRUE(member.list.removeByKey(3));
    EXPECT_EQ(member.list.keys(), (QList<int>{1}));
    EXPECT_EQ(feed.list.count(), 3);
    EXPECT_EQ(store->holders(3), 1);

    // 1 is deleted: it leaves both lists and the store.
    EXPECT_TRUE(store->remove(1));
    EXPECT_EQ(member.list.count(), 0);
    EXPECT_EQ(feed.list.keys(), (QList<int>{2, 3}));
    EXPECT_FALSE(store->contains(1));
    EXPECT_EQ(feed.list.indexOf(3), 1) << "the rows after it are found at their new places";
    EXPECT_FALSE(store->remove(1));

    // An item no list shows any more is forgotten.
    EXPECT_TRUE(feed.list.removeByKey(2));
    EXPECT_FALSE(store->contains(2));
}

TEST_F(KeyedItemStoreTest, ARefreshKeepsTheItemsItStillShowsAndForgetsTheOthers)
{
    feed.list.resetItems({StoredPost{3, "newer", 2}, StoredPost{4, "post 4"}}, true);
    EXPECT_EQ(feed.list.keys(), (QList<int>{3, 4}));
    EXPECT_FALSE(store->contains(2));
    EXPECT_EQ(store->holders(1), 1) << "the member's list still shows it";
    EXPECT_EQ(member.list.at(0).body, "newer") << "the refresh's copy reaches the other list";
    EXPECT_EQ(member.repainted(), (QList<int>{0}));
}

TEST_F(KeyedItemStoreTest, AListDroppedWhileTheStoreLivesLetsGoOfItsItems)
{
    {
        WatchedList saved{store};
        saved.list.appendPage(storedPage({2, 5}), false);
        EXPECT_EQ(store->holders(2), 2);
    }
    EXPECT_EQ(store->holders(2), 1);
    EXPECT_FALSE(store->contains(5));
    feed.repainted();
    // The store tells no dropped list about a later change.
    store->update(2, [](StoredPost &p) { p.likes = 1; });
    EXPECT_EQ(feed.repainted(), (QList<int>{1}));
}

TEST_F(KeyedItemStoreTest, MovesAndRunsKeepRowsAndKeysInStep)
{
    feed.list.insertRun(1, {StoredPost{7, "seven"}, StoredPost{8, "eight"}});
    EXPECT_EQ(feed.list.keys(), (QList<int>{1, 7, 8, 2, 3}));
    EXPECT_TRUE(feed.list.move(4, 0));
    EXPECT_EQ(feed.list.keys(), (QList<int>{3, 1, 7, 8, 2}));
    EXPECT_EQ(feed.list.indexOf(2), 4);
    feed.list.update(3, [](StoredPost &p) { p.likes = 3; });
    EXPECT_EQ(feed.repainted(), (QList<int>{0}));
    EXPECT_EQ(member.repainted(), (QList<int>{0}));
}

// A run of items given at once (a busy room's batch) keeps its new items where they came; a
// copy of an item another list shows replaces that item, and once the run's list goes, its
// room goes to the next items held one by one, with nothing of what it held.
TEST_F(KeyedItemStoreTest, ARunKeepsItsNewItemsInPlaceAndReplacesAKnownOne)
{
    const StoredPost *two = store->find(2);
    const StoredPost *seven = nullptr;
    {
        WatchedList room{store};
        room.list.insertRun(0, {StoredPost{7, "seven", 1}, StoredPost{2, "two again", 5}, StoredPost{8, "eight", 1}});
        EXPECT_EQ(room.list.keys(), (QList<int>{7, 2, 8}));
        EXPECT_EQ(store->holders(2), 2);
        EXPECT_EQ(store->find(2), two) << "the known item is replaced where it is";
        EXPECT_EQ(feed.list.at(1).body, "two again");
        EXPECT_EQ(feed.repainted(), (QList<int>{1}));
        seven = store->find(7);
        for (int i = 0; i < 100; ++i)
            feed.list.insertRun(feed.list.rowCount(), {StoredPost{100 + 2 * i, "more"}, StoredPost{101 + 2 * i, "more"}});
        EXPECT_EQ(store->find(7), seven);
        EXPECT_EQ(room.list.at(0).body, "seven");
    }
    EXPECT_FALSE(store->contains(7));
    EXPECT_EQ(store->holders(2), 1);
    EXPECT_EQ(feed.list.at(1).body, "two again");
    feed.list.appendPage({StoredPost{900, "new"}, StoredPost{901, "new"}, StoredPost{902, "new"}}, true);
    for (int key : {900, 901, 902}) {
        EXPECT_EQ(store->find(key)->body, "new");
        EXPECT_EQ(store->find(key)->likes, 0) << "nothing of a forgotten item stays";
    }
    EXPECT_EQ(store->size(), 3 + 200 + 3);
}

namespace {

// An item that counts how many of it exist.
struct CountedItem {
    static inline int alive = 0;
    int id = 0;
    CountedItem() { ++alive; }
    explicit CountedItem(int i) : id(i) { ++alive; }
    CountedItem(const CountedItem &other) : id(other.id) { ++alive; }
    CountedItem(CountedItem &&other) noexcept : id(other.id) { ++alive; }
    CountedItem &operator=(const CountedItem &) = default;
    CountedItem &operator=(CountedItem &&) noexcept = default;
    ~CountedItem() { --alive; }
};

} // namespace

// Regression: a run's block stayed for the rest of the store's life after every item of it was
// forgotten, so a room that reloaded its history and kept receiving batches grew without end.
TEST(KeyedItemStoreRuns, RegressionARunGoesWithTheLastOfItsItems)
{
    KeyedItemStore<CountedItem, int> store([](const CountedItem &item) { return item.id; });
    const int before = CountedItem::alive;
    for (int round = 0; round < 3; ++round) {
        QList<CountedItem> run;
        QList<int> keys;
        for (int i = 0; i < 50; ++i) {
            run.append(CountedItem(round * 100 + i));
            keys.append(round * 100 + i);
        }
        const QList<const CountedItem *> held = store.holdRun(std::move(run), keys);
        EXPECT_EQ(held.at(49)->id, round * 100 + 49);
        for (int i = 0; i < 49; ++i)
            store.release(round * 100 + i);
        EXPECT_EQ(store.find(round * 100 + 49), held.at(49)) << "the last item stays where it is";
        store.release(round * 100 + 49);
        EXPECT_EQ(store.size(), 0);
        EXPECT_EQ(CountedItem::alive, before) << "round " << round << ": the run's block went with its last item";
    }
}

// The first list over a store keeps its rows in the store, the others keep their own. When
// the keeping list goes while the store lives, its rows go with it: the next list made over
// the store keeps its rows there and lists only what it was given.
TEST(KeyedItemStoreRows, TheRowsGoToTheNextListWhenTheListKeepingThemGoes)
{
    auto store = std::make_shared<StoredPostStore>([](const StoredPost &p) { return p.id; });
    auto first = std::make_unique<WatchedList>(store);
    WatchedList member{store};
    first->list.appendPage(storedPage({1, 2, 3}), true);
    member.list.resetItems(storedPage({3, 1}), false);

    first->list.insertRun(1, storedPage({7}));
    EXPECT_EQ(first->list.indexOf(3), 3);
    EXPECT_EQ(member.list.indexOf(3), 0);
    EXPECT_FALSE(member.list.contains(7)) << "another list's row is not this list's";

    first.reset();
    EXPECT_EQ(member.list.indexOf(1), 1);
    EXPECT_TRUE(store->contains(3));

    WatchedList next{store};
    next.list.appendPage(storedPage({2, 1}), false);
    EXPECT_FALSE(next.list.contains(3)) << "no row is left of the list that went";
    EXPECT_EQ(next.list.indexOf(1), 1);
    EXPECT_TRUE(next.list.removeByKey(2));
    EXPECT_EQ(next.list.indexOf(1), 0);
    EXPECT_EQ(member.list.keys(), (QList<int>{3, 1}));
    EXPECT_EQ(member.list.indexOf(1), 1);
}
