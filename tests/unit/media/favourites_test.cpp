// The favourites: each kind loads page after page as its grid reaches its end and stops after
// the last; a refusal ends a load; a heart takes the item off before the server answers.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "features/media/presentation/favourites/favourites_cubit.h"
#include "support/doubles/url_launcher_double.h"
#include "support/network_test.h"
#include "support/state_recorder.h"

#include <QJsonArray>
#include <QTest>

using namespace tamsel;
using namespace tamsel::test;

namespace {

// Ids run on from first, so page(11, 10, true) holds 11 to 20 and successive pages never share an
// item. The more flag becomes the answer's hasMore, which decides whether the list asks again.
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
        // The order of this array is the meaning of kind: 0 articles, 1 videos, 2 sessions, the
        // same numbers that cubit->load() takes.
        PagedListModelBase *const lists[] = {cubit->articlesModel(), cubit->videosModel(), cubit->sessionsModel()};
        // Row 500 lies far past the 25 items used here, so the model sees its end reached whatever
        // has been loaded so far.
        lists[kind]->viewedAt(500, 500);
        network().waitUntilIdle();
        // An idle network does not mean the answer has been handled yet; a short turn of the event
        // loop lets the cubit take it in.
        QTest::qWait(10);
    }
};

} // namespace

TEST_F(FavouritesTest, TwentyFiveOfAKindLoadInThreePagesAndThenNoMore)
{
    // The three lists hold different item types, so each case brings its own way to count them.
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
        // The three answers are given in order, 10 + 10 + 5 items, and the last alone says that
        // nothing follows.
        network().on("GET", c.path).reply(200, page(1, 10, true)).reply(200, page(11, 10, true)).reply(200, page(21, 5, false));
        cubit->load(c.kind);
        network().waitUntilIdle();
        QTest::qWait(10);
        // Two scrolls are enough to bring pages 2 and 3. The other two would show up as a fourth
        // request if the list went on asking after hasMore turned false.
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
    // A refusal arrives with HTTP status 200 and is known by its success flag; its message becomes
    // the error text.
    network().on("GET", "/api/v2/user/favorites/video").reply(200, QJsonObject{{"success", false}, {"message", "Busy"}});
    runTask(cubit->getLikedVideos());
    EXPECT_EQ(cubit->videosStatus(), LoadStatus::Failed);
    EXPECT_EQ(cubit->videosError(), "Busy");
    EXPECT_FALSE(cubit->videosModel()->loading());

    network().on("GET", "/api/v2/user/favorites/video").reply(200, page(1, 3, false));
    runTask(cubit->getLikedVideos());
    ASSERT_EQ(cubit->videos().size(), 3);
    // The double slash belongs to the address the application asks for, so it has to be written
    // the same way here and in the count below.
    network().on("POST", "/api/v2/videos/2//like").reply(200, QJsonObject{{"success", true}});
    // The call is not run to its end as the loads above are, so the size checked next is the one
    // before any answer is handled. Of ids 1, 2 and 3 the second goes, which moves 3 up to row 1.
    cubit->unlikeVideo(2);
    EXPECT_EQ(cubit->videos().size(), 2) << "gone before the server answers";
    EXPECT_EQ(cubit->videosModel()->value(1, "videoId").toInt(), 3);
    // The request is still under way at this point; counting it before the network is idle could
    // come too early.
    network().waitUntilIdle();
    EXPECT_EQ(network().requestsTo("POST", "/api/v2/videos/2//like").size(), 1);
}

// The liked sessions read every answer as a page but one that succeeds without data: a
// refusal with items lists them, one without any ends the list.
TEST_F(FavouritesTest, LikedSessionsReadEveryAnswerButASuccessWithoutDataAsAPage)
{
    // The copy is changed on its own: it keeps items 5 and 6 and hasMore true, and only the
    // success flag says refused.
    QJsonObject refusedWithItems = page(5, 2, true);
    refusedWithItems["success"] = false;
    const struct {
        const char *name;
        QJsonObject answer;
        int listed;
        bool failed;
        bool more;
    } cases[] = {
        {"refused, with items", refusedWithItems, 2, false, true},
        {"refused, without data", QJsonObject{{"success", false}, {"message", "No"}}, 0, false, false},
        {"success without data", QJsonObject{{"success", true}, {"message", "Empty"}}, 0, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new cubit for each answer keeps the items and states of one case out of the next. The
        // recorder is attached before the load so that it sees the load's states.
        auto fresh = getIt().get<FavouritesCubit>();
        StateRecorder states(*fresh);
        network().on("GET", "/api/v2/user/favorites/sessions").reply(200, c.answer);
        runTask(fresh->getLikedSessions());
        EXPECT_EQ(fresh->sessions().size(), c.listed);
        EXPECT_EQ(states.names.contains("GetLikedSessionsError"), c.failed);
        EXPECT_EQ(states.names.contains("GetLikedSessionsSuccess"), !c.failed);
        if (c.failed)
            EXPECT_EQ(fresh->sessionsError(), "Empty");
        else
            EXPECT_EQ(fresh->sessionsModel()->hasMore(), c.more);
    }
}

// A liked video opened outside the application; it now plays in the page's dialog, in the
// video service's embedded player on the configured host. An id that is not the service's
// gives no address, and the player never wanders off its host: other links go outside.
TEST_F(FavouritesTest, ALikedVideoPlaysInTheEmbeddedPlayerAndLinksOffItGoOutside)
{
    // The configuration is one instance for the whole process. The test changes a copy and its
    // last line puts the saved one back for the tests that follow.
    const AppConfig saved = AppConfig::instance();
    AppConfig config = saved;
    // The trailing slash is deliberate: the expected player address has a single slash before
    // embed, so the host's own has to be dropped.
    config.videoEmbedHost = QStringLiteral("http://127.0.0.1:4567/");
    AppConfig::setInstance(config);

    QJsonObject answer = page(1, 3, false);
    QJsonObject data = answer["data"].toObject();
    QJsonArray items = data["items"].toArray();
    // One id of the accepted form, one that would climb out of the embed path and add a query, and
    // an empty entry, for which the loop leaves the key out of the item.
    const QStringList ids{QStringLiteral("tmsl-v_1102"), QStringLiteral("../../x?y=1"), QString()};
    for (int i = 0; i < items.size(); ++i) {
        QJsonObject item = items[i].toObject();
        if (!ids[i].isEmpty())
            item["youtube_id"] = ids[i];
        // Qt's JSON getters return copies, so each changed piece is written back into its parent:
        // item into items, items into data, data into answer.
        items[i] = item;
    }
    data["items"] = items;
    answer["data"] = data;
    network().on("GET", "/api/v2/user/favorites/video").reply(200, answer);
    runTask(cubit->getLikedVideos());
    ASSERT_EQ(cubit->videos().size(), 3);
    EXPECT_EQ(cubit->videosModel()->value(0, "playerAddress").toString(), "http://127.0.0.1:4567/embed/tmsl-v_1102");
    EXPECT_EQ(cubit->videosModel()->value(1, "playerAddress").toString(), "");
    EXPECT_EQ(cubit->videosModel()->value(2, "playerAddress").toString(), "");

    // Scheme, host and port all have to match the configured host, while the path is free. Port
    // 4568 and https on the same machine are therefore already outside.
    const struct {
        const char *url;
        bool keeps;
    } cases[] = {
        {"http://127.0.0.1:4567/embed/other", true},
        {"http://127.0.0.1:4567/s/player.js", true},
        {"http://127.0.0.1:4568/embed/other", false},
        {"https://127.0.0.1:4567/embed/other", false},
        {"https://www.example.com/watch?v=1", false},
        {"file:///etc/passwd", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cubit->playerKeeps(QUrl(QString::fromLatin1(c.url))), c.keeps) << c.url;

    // Matching the configured host is not enough when that host is a file address: a link below it
    // is still not kept in the player.
    config.videoEmbedHost = QStringLiteral("file:///tmp");
    AppConfig::setInstance(config);
    EXPECT_FALSE(cubit->playerKeeps(QUrl(QStringLiteral("file:///tmp/embed/x"))));
    AppConfig::setInstance(saved);
}
