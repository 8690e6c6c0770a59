// The favourites: each kind loads page after page as its grid reaches its end and stops after
// the last; a refusal ends a load; a heart takes the item off before the server answers.
#include "core/di/injection.h"
#include "features/media/presentation/favourites_cubit.h"
#include "support/network_test.h"

#include <QJsonArray>
#include <QTest>

using namespace tamsel;
using namespace tamsel::test;

namespace {

QJsonObject page(int first, int count, bool more)
{
    QJsonArray items;
    for (int i = 0; i < count; ++i)
        items.append(QJsonObject{{"id", first + i}, {"category_id", 1}, {"title", QStringLiteral("Item %1").arg(first + i)}});
    return {{"success", true}, {"data", QJsonObject{{"items", items}, {"paginate", QJsonObject{{"hasMore", more}}}}}};
}

class FavouritesTest : public NetworkTest {
protected:
    std::shared_ptr<FavouritesCubit> cubit;
    void SetUp() override
    {
        NetworkTest::SetUp();
        cubit = getIt().get<FavouritesCubit>();
    }
    // The grid at its end, then every answer in.
    void scrollToEnd(int kind)
    {
        cubit->scroll(kind, 500, 500);
        network().waitUntilIdle();
        QTest::qWait(10);
    }
};

} // namespace

TEST_F(FavouritesTest, TwentyFiveOfAKindLoadInThreePagesAndThenNoMore)
{
    struct Case {
        const char *name;
        int kind;
        QString path;
        std::function<qsizetype(const FavouritesCubit &)> count;
    };
    const QList<Case> cases{
        {"articles", 0, "/api/v2/user/favorites/article", [](const FavouritesCubit &c) { return c.articles().size(); }},
        {"videos", 1, "/api/v2/user/favorites/video", [](const FavouritesCubit &c) { return c.videos().size(); }},
        // Each page of sessions adds to those shown (never replaces them).
        {"sessions", 2, "/api/v2/user/favorites/sessions", [](const FavouritesCubit &c) { return c.sessions().size(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        network().on("GET", c.path).reply(200, page(1, 10, true)).reply(200, page(11, 10, true)).reply(200, page(21, 5, false));
        cubit->load(c.kind);
        network().waitUntilIdle();
        QTest::qWait(10);
        for (int i = 0; i < 4; ++i)
            scrollToEnd(c.kind);
        EXPECT_EQ(c.count(*cubit), 25);
        const auto asked = network().requestsTo("GET", c.path);
        ASSERT_EQ(asked.size(), 3) << "no request after the last page";
        EXPECT_TRUE(asked.last().url.query().contains("page=3"));
        EXPECT_TRUE(asked.last().url.query().contains("per_page=10"));
    }
}

TEST_F(FavouritesTest, ARefusalEndsTheLoadAndAHeartRemovesTheItemBeforeTheAnswer)
{
    network().on("GET", "/api/v2/user/favorites/video").reply(200, QJsonObject{{"success", false}, {"message", "Busy"}});
    runTask(cubit->getLikedVideos());
    EXPECT_EQ(cubit->videosStatus(), LoadStatus::Failed);
    EXPECT_EQ(cubit->videosError(), "Busy");
    EXPECT_FALSE(cubit->videosModel()->loading());

    network().on("GET", "/api/v2/user/favorites/video").reply(200, page(1, 3, false));
    runTask(cubit->getLikedVideos());
    ASSERT_EQ(cubit->videos().size(), 3);
    network().on("POST", "/api/v2/videos/2//like").reply(200, QJsonObject{{"success", true}});
    cubit->unlikeVideo(2);
    EXPECT_EQ(cubit->videos().size(), 2) << "gone before the server answers";
    EXPECT_EQ(cubit->videosModel()->value(1, "videoId").toInt(), 3);
    network().waitUntilIdle();
    EXPECT_EQ(network().requestsTo("POST", "/api/v2/videos/2//like").size(), 1);
}
