#include "core/models/paged_loader.h"

#include <gtest/gtest.h>

#include <optional>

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
