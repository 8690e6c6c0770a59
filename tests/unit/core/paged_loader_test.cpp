#include "core/models/paged_feed.h"
#include "core/models/paged_loader.h"

#include <gtest/gtest.h>

#include <coroutine>
#include <optional>
#include <utility>

using namespace tamsel;

namespace {

struct Row {
    QString id;
};

class Rows : public PagedListModel<Row> {
public:
    Rows() : PagedListModel<Row>([](const Row &r) { return r.id; }, {{"rowId", [](const Row &r) { return r.id; }}}) {}
};

QList<Row> rows(std::initializer_list<const char *> ids)
{
    QList<Row> out;
    for (const char *id : ids)
        out.append(Row{QString::fromLatin1(id)});
    return out;
}

class PagedLoaderTest : public ::testing::Test {
protected:
    Rows list;
    PagedLoader<Row> loader{&list};
};

} // namespace

TEST_F(PagedLoaderTest, PagesFollowEachOtherOneAtATimeUntilTheLast)
{
    {
        const auto first = loader.start();
        ASSERT_TRUE(first);
        EXPECT_EQ(first.page(), 1);
        EXPECT_TRUE(list.loading());
        EXPECT_FALSE(loader.start()) << "no second page while one is on its way";
        loader.take(first, rows({"a", "b"}), true);
    }
    EXPECT_FALSE(list.loading()) << "the ticket's end ends the loading";
    EXPECT_EQ(loader.page(), 2);
    {
        const auto failed = loader.start();
        EXPECT_EQ(failed.page(), 2);
    }
    EXPECT_EQ(loader.page(), 2) << "a page that did not come is asked for again";
    {
        const auto last = loader.start();
        EXPECT_EQ(last.page(), 2);
        loader.take(last, rows({"c"}), false);
    }
    EXPECT_TRUE(loader.isEnd());
    EXPECT_FALSE(list.hasMore());
    EXPECT_FALSE(loader.start()) << "nothing after the last page";
    EXPECT_EQ(list.count(), 3);
}

// An answer asked for before a refresh landed in the refreshed list.
TEST_F(PagedLoaderTest, APageAskedForBeforeARefreshNeverLandsInTheNewList)
{
    std::optional<PagedLoader<Row>::Ticket> old{loader.start()};
    loader.take(*old, rows({"a"}), true);
    ASSERT_EQ(loader.page(), 2);

    loader.reset();
    EXPECT_EQ(loader.page(), 1);
    EXPECT_EQ(list.count(), 0);
    EXPECT_FALSE(list.loading());

    const auto fresh = loader.start();
    ASSERT_TRUE(fresh) << "the old page no longer counts as on its way";
    EXPECT_EQ(fresh.page(), 1);
    EXPECT_FALSE(loader.owns(*old));
    loader.take(*old, rows({"stale"}), true);
    old.reset();
    EXPECT_EQ(list.count(), 0);
    EXPECT_TRUE(list.loading()) << "the old ticket's end leaves the new load's flag alone";

    loader.take(fresh, rows({"x", "y"}), false);
    EXPECT_EQ(list.count(), 2);
    EXPECT_TRUE(loader.isEnd());
}

TEST(Paging, TheEndOfAListIsReachedAtItsLastPositionOrWhenItCannotScroll)
{
    struct Case {
        qreal position;
        qreal maxExtent;
        bool atEnd;
    };
    for (const Case &c : {Case{100, 500, false}, Case{499.6, 500, true}, Case{520, 500, true}, Case{0, 0, true},
                          Case{0, -200, true}}) {
        SCOPED_TRACE(testing::Message() << c.position << " of " << c.maxExtent);
        EXPECT_EQ(paging::isAtEnd(c.position, c.maxExtent), c.atEnd);
    }
    EXPECT_TRUE(paging::isPulledToRefresh(-64));
    EXPECT_FALSE(paging::isPulledToRefresh(-63));
}

namespace {

// Holds a page's answer until the test lets it through (co_await gate.pass()).
struct Gate {
    struct Pass {
        Gate *gate;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) const noexcept { gate->waiting = handle; }
        void await_resume() const noexcept {}
    };
    Pass pass() { return Pass{this}; }
    void open()
    {
        ASSERT_TRUE(waiting) << "no answer waits";
        std::exchange(waiting, {}).resume();
    }
    std::coroutine_handle<> waiting;
};

// A server of pages: page n holds `perPage` rows named "n.i"; pages up to `last`; a page in
// `failing` fails. With `hold`, each answer waits at the gate.
class PagedFeedTest : public ::testing::Test {
protected:
    QCoro::Task<FetchedPage<Row>> fetch(int page)
    {
        asked.append(page);
        if (hold)
            co_await gate.pass();
        if (failing.contains(page))
            co_return FetchedPage<Row>::failed(QStringLiteral("page %1 failed").arg(page));
        FetchedPage<Row> fetched;
        for (int i = 0; i < perPage; ++i)
            fetched.items.append(Row{QStringLiteral("%1.%2").arg(page).arg(i)});
        fetched.hasMore = page < last;
        co_return fetched;
    }

    Rows list;
    PagedFeed<Row> feed{&list, [] { return Cubit::Operation(); }, [this](int page) { return fetch(page); }, "rows"};
    QList<int> asked;
    QList<int> failing;
    int perPage = 2;
    int last = 3;
    bool hold = false;
    Gate gate;
};

} // namespace

// The next page is wanted only where the view stands at its end (or cannot scroll at all): a
// view that builds every row at once does not load the whole list through Qt's fetchMore.
TEST_F(PagedFeedTest, TheNextPageIsAskedForOnlyWhileTheViewStandsAtItsEnd)
{
    EXPECT_FALSE(list.canFetchMore({})) << "the first page is the page's to ask for";
    list.fetchMore({});
    EXPECT_TRUE(asked.isEmpty());

    feed.open();
    EXPECT_EQ(asked, QList<int>{1});
    EXPECT_EQ(list.status(), LoadStatus::Loaded);
    EXPECT_FALSE(list.canFetchMore({})) << "the view has not said where it stands";
    list.fetchMore({});
    EXPECT_EQ(asked, QList<int>{1});

    list.viewedAt(100, 500);
    EXPECT_EQ(asked, QList<int>{1});
    list.viewedAt(499.6, 500);
    EXPECT_EQ(asked, (QList<int>{1, 2}));
    list.viewedAt(0, -20); // a short page: nothing to scroll
    EXPECT_EQ(asked, (QList<int>{1, 2, 3}));
    EXPECT_EQ(list.count(), 6);
    EXPECT_FALSE(list.hasMore());
    list.viewedAt(0, 0);
    EXPECT_EQ(asked, (QList<int>{1, 2, 3})) << "nothing after the last page";
    EXPECT_FALSE(list.canFetchMore({}));

    feed.reload();
    EXPECT_EQ(asked, (QList<int>{1, 2, 3, 1}));
    EXPECT_FALSE(list.canFetchMore({})) << "the refreshed list's view has not said where it stands";
}

TEST_F(PagedFeedTest, OnePageIsOnItsWayAtATime)
{
    hold = true;
    feed.open();
    EXPECT_EQ(list.status(), LoadStatus::Loading);
    EXPECT_TRUE(list.loading());
    feed.open();
    list.viewedAt(0, 0);
    EXPECT_EQ(asked, QList<int>{1});
    gate.open();
    EXPECT_FALSE(list.loading());
    list.viewedAt(0, 0);
    EXPECT_EQ(asked, (QList<int>{1, 2}));
    list.viewedAt(0, 0);
    EXPECT_EQ(asked, (QList<int>{1, 2}));
    gate.open();
    EXPECT_EQ(list.count(), 4);
}

// A failed page shows its text and lists nothing; the same page is asked for again, by a
// reload of the first page or by the view at its end for a further one.
TEST_F(PagedFeedTest, AFailedPageKeepsTheListAndIsAskedForAgain)
{
    failing = {1};
    feed.open();
    EXPECT_EQ(list.status(), LoadStatus::Failed);
    EXPECT_EQ(list.errorMessage(), "page 1 failed");
    feed.open();
    EXPECT_EQ(asked, QList<int>{1}) << "a failure waits for a reload";
    failing = {2};
    feed.reload();
    EXPECT_EQ(list.status(), LoadStatus::Loaded);
    list.viewedAt(0, 0);
    EXPECT_EQ(list.status(), LoadStatus::Failed);
    EXPECT_EQ(list.count(), 2);
    failing.clear();
    list.viewedAt(0, 0);
    EXPECT_EQ(asked, (QList<int>{1, 1, 2, 2}));
    EXPECT_EQ(list.status(), LoadStatus::Loaded);
    EXPECT_EQ(list.count(), 4);
}

TEST_F(PagedFeedTest, APageAskedForBeforeAReloadNeverLands)
{
    hold = true;
    feed.open();
    Gate first = std::exchange(gate, Gate{});
    feed.reload();
    EXPECT_EQ(asked, (QList<int>{1, 1}));
    first.open(); // the answer to the first request
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.status(), LoadStatus::Loading);
    gate.open();
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.status(), LoadStatus::Loaded);
}

// The copy a device keeps, shown offline: the first and last page at once, without a request;
// the page asked for before it never lands, and nothing further is asked for.
TEST_F(PagedFeedTest, ItemsShownWithoutAskingAreTheLastPageAndDropThePageOnItsWay)
{
    int landed = 0;
    feed.onLanded([&] { ++landed; });
    hold = true;
    feed.open();
    feed.showOnly(rows({"kept.0", "kept.1", "kept.2"}));
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.status(), LoadStatus::Loaded);
    EXPECT_FALSE(list.loading());
    EXPECT_FALSE(list.hasMore());
    EXPECT_TRUE(feed.isEnd());
    EXPECT_EQ(landed, 1);
    gate.open(); // the answer to the request made before
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.value(0, "rowId"), "kept.0");
    EXPECT_EQ(landed, 1);
    list.viewedAt(0, 0);
    EXPECT_EQ(asked, QList<int>{1});

    hold = false;
    feed.reload();
    EXPECT_EQ(asked, (QList<int>{1, 1}));
    EXPECT_EQ(list.value(0, "rowId"), "1.0");
}
