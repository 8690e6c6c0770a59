// The articles: the category and article models, the client's paths and the list model of
// articles that every list of them uses.
#include "features/articles/presentation/article_list_model.h"
#include "core/platform/file_cache/file_cache.h"
#include "features/articles/data/models/article_category_model.h"
#include "features/articles/data/repo/articles_repository.h"
#include "features/articles/presentation/articles_cubit.h"
#include "features/articles/presentation/category_articles_cubit.h"
#include "support/network_test.h"
#include "support/state_recorder.h"

#include <QJsonArray>
#include <QTest>
#include <QUrlQuery>

using namespace tamsel;
using namespace tamsel::test;

namespace {

// Builds the smallest article the list tests need. The category is text here although category ids
// are numbers, and the flags keep their defaults.
SingleArticleModel article(int id, const QString &category = QStringLiteral("5"))
{
    SingleArticleModel a;
    a.id = id;
    a.categoryId = category;
    a.title = QStringLiteral("Article %1").arg(id);
    return a;
}

} // namespace

TEST(ArticleModels, ACategoryWithOnlyIdAndTitleHasNoArticlesAndNoCount)
{
    const auto response = AllArticlesResponse::fromJson(QJsonObject{
        {"success", true},
        {"data", QJsonObject{{"items", QJsonArray{QJsonObject{{"id", 3}, {"title", "Habits"}}}}}}});
    // Both optionals are checked before use, since going on without them would dereference an
    // empty value.
    ASSERT_TRUE(response.data && response.data->items);
    ASSERT_EQ(response.data->items->size(), 1);
    const ArticleCategoryModel &category = response.data->items->first();
    EXPECT_TRUE(category.articles.isEmpty());
    EXPECT_FALSE(category.itemsCount.has_value());
    // The number 3 comes back as text, the form in which articles name their category.
    EXPECT_EQ(category.idText(), "3");
}

TEST(ArticleModels, AnArticleWithoutFlagsIsNeitherLikedNorReadAndWritesFalse)
{
    const auto a = SingleArticleModel::fromJson(QJsonObject{{"id", 1}});
    EXPECT_FALSE(a.isLiked);
    EXPECT_FALSE(a.isRead);
    EXPECT_EQ(a.toJson().value("is_liked"), QJsonValue(false));
    EXPECT_EQ(a.toJson().value("is_read"), QJsonValue(false));
    // QJsonObject gives an undefined value for an absent key, and that is not null. The check thus
    // also proves that the title key is written when the article has no title.
    EXPECT_TRUE(a.toJson().value("title").isNull());
}

TEST(ArticleModels, TheOfflineCopyReadsBackWhatItWrote)
{
    ArticleCategoryModel category;
    category.id = 12;
    category.title = QStringLiteral("العادات");
    category.articles = {article(1, "12"), article(2, "12")};
    OfflineArticlesResponse offline;
    offline.arabicArticles = {category};
    const QJsonObject json = offline.toJson();
    EXPECT_TRUE(json.contains("arabic_articles"));
    // The key is written even though no English category was set, so an empty language still has
    // its list in the copy.
    EXPECT_TRUE(json.contains("english_articles"));
    const auto back = OfflineArticlesResponse::fromJson(json);
    ASSERT_EQ(back.arabicArticles.size(), 1);
    // Compares the whole category, so an article or a title lost on the way through JSON fails
    // here, including the non-Latin text.
    EXPECT_EQ(back.arabicArticles.first(), category);
    EXPECT_TRUE(back.englishArticles.isEmpty());
}

TEST(ArticleModels, AValueOfTheWrongTypeFailsTheAnswer)
{
    // The bad id sits three levels down, and the error must pass all the way out instead of the
    // item being dropped from the list.
    EXPECT_THROW(AllArticlesResponse::fromJson(QJsonObject{
                     {"success", true},
                     {"data", QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "three"}}}}}}}),
                 JsonTypeError);
    // An object where a list belongs is an error too, unlike a missing list, which reads as empty.
    EXPECT_THROW(ArticleCategoryModel::fromJson(QJsonObject{{"articles", QJsonObject{}}}), JsonTypeError);
}

TEST_F(NetworkTest, TheArticleCallsGoToTheirPaths)
{
    // The doubled slash is part of the path the client sends; a request to a tidied path would not
    // match this answer.
    network().on("POST", "/api/v2/articles/7//like").reply(200, QJsonObject{{"success", true}, {"message", "ok"}});
    network().on("GET", "/api/v2/read-article/7").reply(200, QJsonObject{{"success", true}});
    network().on("GET", "/api/v2/unread-article/7").reply(200, QJsonObject{{"success", true}});
    network().on("GET", "/api/v2/articles").reply(200, QJsonObject{{"success", true}, {"data", QJsonObject{}}});
    ArticlesRepository repository(getIt().get<ArticlesService>(), getIt().get<CacheArticlesService>());
    EXPECT_TRUE(runTask(repository.likeArticle(7)).isSuccess());
    EXPECT_TRUE(runTask(repository.readArticle(7)).isSuccess());
    EXPECT_TRUE(runTask(repository.unreadArticle(7)).isSuccess());
    EXPECT_TRUE(runTask(repository.getCategoryArticles(12, 3)).isSuccess());
    // Each call is run to its end before the next starts, so the last recorded request is the
    // category page.
    const QUrl url = network().last().url;
    EXPECT_EQ(url.path(), "/api/v2/articles");
    EXPECT_EQ(QUrlQuery(url).queryItemValue("category"), "12");
    EXPECT_EQ(QUrlQuery(url).queryItemValue("page"), "3");
    // The page size is not an argument of the call; the client adds it.
    EXPECT_EQ(QUrlQuery(url).queryItemValue("per_page"), "20");
    // A call that went to some other path would turn up among the unmatched requests.
    EXPECT_TRUE(network().unmatched().isEmpty());
}

TEST(ArticleListModel, MarksAndMovesOnlyTheListedArticle)
{
    ArticleListModel list;
    list.appendPage({article(1), article(2), article(3)}, false);
    EXPECT_TRUE(list.setRead(1, true));
    // The order goes from 1, 2, 3 to 2, 3, 1, which is why the moved article is looked up at index
    // 2 and the first row shows Article 2 at the end of the test.
    EXPECT_TRUE(list.moveToEnd(1));
    EXPECT_EQ(list.at(2).id, 1);
    EXPECT_TRUE(list.at(2).isRead);
    EXPECT_TRUE(list.setLiked(3, true));
    EXPECT_TRUE(list.find(3)->isLiked);
    // An id that is not listed is answered with false and must leave the rows alone.
    EXPECT_FALSE(list.setRead(9, true));
    EXPECT_FALSE(list.moveToEnd(9));
    EXPECT_EQ(list.value(0, "title").toString(), "Article 2");
}

namespace {

// Category 5 carries articles 1 to 5 and category 6 has no articles key at all, which gives tests
// both a filled and an empty fallback. With success false the categories are still present, so a
// test can tell whether the flag or the data decides.
QJsonObject categoriesAnswer(bool success = true)
{
    QJsonArray five;
    for (int id = 1; id <= 5; ++id)
        five.append(QJsonObject{{"id", id}, {"category_id", "5"}, {"title", QStringLiteral("A%1").arg(id)}});
    return {{"success", success},
            {"message", success ? "ok" : "Closed for maintenance"},
            {"data", QJsonObject{{"items", QJsonArray{QJsonObject{{"id", 5}, {"title", "Five"}, {"articles", five}},
                                                      QJsonObject{{"id", 6}, {"title", "Six"}}}},
                                 {"paginate", QJsonObject{{"hasMore", false}}}}}};
}

QList<int> articleIds(const QList<SingleArticleModel> &articles)
{
    QList<int> ids;
    // An article without an id shows as -1, so it still takes up its place in a compared order.
    for (const SingleArticleModel &a : articles)
        ids << a.id.value_or(-1);
    return ids;
}

class ArticlesCubitTest : public NetworkTest {
protected:
    // A copy kept by an earlier test would turn an expected failure into a loaded list, so it is
    // removed before each test. The language is set as well, because both the copy shown and the
    // wording of the offline message depend on it.
    void SetUp() override
    {
        NetworkTest::SetUp();
        session().appLanguage = QStringLiteral("en");
        getIt().get<FileCache>()->removeFile(ArticlesCubit::offlineCopyKey());
    }
    // Every call makes a cubit with no list in memory, as after reopening the app. A copy kept
    // through one is still found by the next, which the offline test relies on.
    std::shared_ptr<ArticlesCubit> fresh()
    {
        return std::make_shared<ArticlesCubit>(getIt().get<ArticlesRepository>(), getIt().get<FileCache>());
    }
};

} // namespace

// Regression: an answer with success false was appended as an empty page and the page stayed
// on its spinner with nothing to show.
// Whatever its flag, an answer is the page; any failure ends in the copy or the offline word.
TEST_F(ArticlesCubitTest, EveryAnswerIsThePageAndEveryFailureTheOfflineWord)
{
    struct Case {
        const char *name;
        int status;
        QJsonObject body;
        LoadStatus expected;
        int count;
    };
    // The failing case comes last and expects no categories, so it also needs the two answers
    // before it to leave no copy that could be shown in its place.
    const QList<Case> cases{
        {"refusal with categories", 200, categoriesAnswer(false), LoadStatus::Loaded, 2},
        {"no data", 200, QJsonObject{{"success", true}, {"message", "ok"}}, LoadStatus::Loaded, 0},
        {"server error", 500, QJsonObject{{"success", false}, {"message", "Server busy"}}, LoadStatus::Failed, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        network().on("GET", "/api/v2/articles").reply(c.status, c.body);
        auto cubit = fresh();
        runTask(cubit->getCategories());
        EXPECT_EQ(cubit->status(), c.expected);
        EXPECT_EQ(cubit->count(), c.count);
        EXPECT_FALSE(cubit->categoriesList()->loading());
        if (c.expected == LoadStatus::Failed) {
            // The server's own text, "Server busy", is not what the user sees.
            EXPECT_EQ(cubit->errorMessage(), "You must open the internet once to be able to use articles offline");
        }
    }
}

TEST_F(ArticlesCubitTest, OfflineTheCopyOfTheLanguageIsShownElseTheMessageAndNoRetryOnReopening)
{
    network().on("GET", "/api/v2/articles").fail(QNetworkReply::HostNotFoundError);
    auto empty = fresh();
    runTask(empty->getCategories());
    EXPECT_EQ(empty->errorMessage(), "You must open the internet once to be able to use articles offline");
    network().clearRequests();
    // Opening the page again on the same cubit after a failure must not start another request by
    // itself.
    empty->pageOpened();
    EXPECT_TRUE(network().requests().isEmpty());

    network().on("GET", "/api/v2/articles").reply(200, categoriesAnswer());
    runTask(fresh()->getCategories()); // keeps the English copy
    network().on("GET", "/api/v2/articles").fail(QNetworkReply::HostNotFoundError);
    auto offline = fresh();
    // The request fails as before, but now the copy from the previous cubit supplies the two
    // categories and the status ends as loaded.
    runTask(offline->getCategories());
    EXPECT_EQ(offline->status(), LoadStatus::Loaded);
    EXPECT_EQ(offline->count(), 2);
    // Opened with a copy, the page shows it at once while the list is asked for.
    network().on("GET", "/api/v2/articles").reply(200, categoriesAnswer()).after(std::chrono::milliseconds(30));
    auto opened = fresh();
    opened->pageOpened();
    // These two checks run before the delayed answer arrives, so the two categories can only come
    // from the copy while the status still says loading.
    EXPECT_EQ(opened->count(), 2);
    EXPECT_EQ(opened->status(), LoadStatus::Loading);
    network().waitUntilIdle();
    // The load started by opening the page has no task to wait for, so the event loop gets a turn
    // to let the cubit take in the finished answer.
    QTest::qWait(0);
    EXPECT_EQ(opened->status(), LoadStatus::Loaded);
    // Still two and not four: the answer replaces the rows from the copy instead of being added to
    // them.
    EXPECT_EQ(opened->count(), 2);
    network().on("GET", "/api/v2/articles").fail(QNetworkReply::HostNotFoundError);
    // Only an English list was kept, so the Arabic reader gets the message and not articles in the
    // wrong language.
    session().appLanguage = QStringLiteral("ar");
    auto arabic = fresh();
    runTask(arabic->getCategories());
    EXPECT_EQ(arabic->errorMessage(), "يجب عليك فتح الانترنت مرة واحدة لتتمكن من تصفح المقالات بدون انترنت");
}

TEST_F(ArticlesCubitTest, AReadArticleSinksToTheEndOfItsCategoryAndUnreadKeepsTheOrder)
{
    network().on("GET", "/api/v2/articles").reply(200, categoriesAnswer());
    network().on("GET", "/api/v2/read-article/2").reply(200, QJsonObject{{"success", true}});
    network().on("GET", "/api/v2/unread-article/2").reply(200, QJsonObject{{"success", true}});
    auto cubit = fresh();
    runTask(cubit->getCategories());
    // Attached after loading, so only the states of the read mark are recorded.
    StateRecorder states(*cubit);
    runTask(cubit->readArticles(2, QStringLiteral("5")));
    // The move is announced before the read mark, and listeners see the two as separate states.
    EXPECT_EQ(states.names, (QStringList{"MoveArticleState", "ReadState"}));
    EXPECT_EQ(articleIds(cubit->embeddedArticles(5)), (QList<int>{1, 3, 4, 5, 2}));
    EXPECT_TRUE(cubit->embeddedArticles(5).last().isRead);
    runTask(cubit->unreadArticles(2, QStringLiteral("5")));
    // Unread clears the flag only; article 2 stays last and does not return to its old second
    // place.
    EXPECT_EQ(articleIds(cubit->embeddedArticles(5)), (QList<int>{1, 3, 4, 5, 2}));
    EXPECT_FALSE(cubit->embeddedArticles(5).last().isRead);
}

TEST_F(ArticlesCubitTest, ALikeTappedTwiceSendsOneRequest)
{
    network().on("GET", "/api/v2/articles").reply(200, categoriesAnswer());
    network().on("POST", "/api/v2/articles/3//like").reply(200, QJsonObject{{"success", true}}).after(std::chrono::milliseconds(50));
    auto cubit = fresh();
    runTask(cubit->getCategories());
    // A QCoro task starts running when it is called, so the first like is already waiting on its
    // delayed answer when the second tap comes.
    QCoro::Task<void> first = cubit->likeArticle(3, QStringLiteral("5"), true);
    runTask(cubit->likeArticle(3, QStringLiteral("5"), true));
    // The first task has to finish before the test ends and before its result is checked; it is
    // moved because a task cannot be copied.
    runTask(std::move(first));
    EXPECT_EQ(network().requestsTo("POST", "/api/v2/articles/3//like").size(), 1);
    // The second tap does not undo the first: article 3, at index 2, ends up liked.
    EXPECT_TRUE(cubit->embeddedArticles(5).at(2).isLiked);
}

TEST_F(ArticlesCubitTest, ACategoryPagesOnUntilTheLastPageAndATabFallsBackToTheEmbeddedArticles)
{
    network().on("GET", "/api/v2/articles").reply(200, categoriesAnswer());
    auto articles = fresh();
    runTask(articles->getCategories());
    // Gets the loaded categories cubit as well, because the articles embedded there are what a tab
    // falls back to.
    CategoryArticlesCubit pages(getIt().get<ArticlesRepository>(), articles);
    QJsonArray page;
    // Ids 100 to 119 make a full page of twenty; the single article of the next answer brings the
    // total to 21.
    for (int id = 100; id < 120; ++id)
        page.append(QJsonObject{{"id", id}, {"category_id", "5"}});
    network().on("GET", "/api/v2/articles").reply(200, QJsonObject{{"success", true},
        {"data", QJsonObject{{"items", page}, {"paginate", QJsonObject{{"hasMore", true}}}}}});
    runTask(pages.getCategoryArticles(5));
    network().on("GET", "/api/v2/articles").reply(200, QJsonObject{{"success", true},
        {"data", QJsonObject{{"items", QJsonArray{QJsonObject{{"id", 200}}}}, {"paginate", QJsonObject{{"hasMore", false}}}}}});
    runTask(pages.getCategoryArticles(5));
    // The caller passes only the category; the cubit itself moves on to page 2.
    EXPECT_EQ(QUrlQuery(network().last().url).queryItemValue("page"), "2");
    EXPECT_EQ(pages.category(5)->count(), 21);
    network().clearRequests();
    // The last answer said there is no more, so asking again must send nothing.
    runTask(pages.getCategoryArticles(5));
    EXPECT_TRUE(network().requests().isEmpty());

    network().on("GET", "/api/v2/articles").fail(QNetworkReply::HostNotFoundError);
    runTask(pages.getCategoryArticles(6, true)); // no embedded articles: an empty list, ended
    EXPECT_EQ(pages.category(6)->count(), 0);
    EXPECT_EQ(pages.category(6)->status(), LoadStatus::Loaded);
    // A new cubit is needed here, since the first already holds 21 articles for category 5 and has
    // reached its end.
    CategoryArticlesCubit tab(getIt().get<ArticlesRepository>(), articles);
    runTask(tab.getCategoryArticles(5, true));
    EXPECT_EQ(tab.category(5)->count(), 5);
    runTask(tab.getCategoryArticles(5, false)); // the tab's paging ended
    CategoryArticlesCubit page2(getIt().get<ArticlesRepository>(), articles);
    runTask(page2.getCategoryArticles(5, false));
    // Passing false rules out the fallback: the same failure that gave the tab five articles
    // leaves the category page failed.
    EXPECT_EQ(page2.category(5)->status(), LoadStatus::Failed);
    network().clearRequests();
    page2.open(5, false); // the category page opened again asks again
    network().waitUntilIdle();
    EXPECT_FALSE(network().requests().isEmpty());
}

// An answer whose data holds no list says nothing: no event after the loading one, the list
// waits as it was, and shown anew it asks for the same page again.
TEST_F(ArticlesCubitTest, ACategoryAnswerWithoutItsListEmitsNothing)
{
    CategoryArticlesCubit pages(getIt().get<ArticlesRepository>(), fresh());
    network().on("GET", "/api/v2/articles").reply(200, QJsonObject{{"success", true}, {"data", QJsonObject{}}});
    StateRecorder states(pages);
    runTask(pages.getCategoryArticles(5));
    EXPECT_EQ(states.names, QStringList{"GetCategoryArticlesLoading"});
    // Stalled marks a list that is neither ended nor failed, which lets the next opening ask
    // again.
    EXPECT_TRUE(pages.category(5)->stalled());
    EXPECT_EQ(pages.category(5)->count(), 0);
    network().clearRequests();
    pages.open(5, false);
    network().waitUntilIdle();
    ASSERT_EQ(network().requests().size(), 1);
    // The page number did not advance, so the repeated request is for page 1 and no articles are
    // skipped.
    EXPECT_EQ(QUrlQuery(network().last().url).queryItemValue("page"), "1");
}

TEST(ArticleBody, LosesEveryLeftToRightMarkAlsoWhereARemovalJoinsANewOne)
{
    EXPECT_EQ(articleBodyHtml(QStringLiteral("<p dir=\"ltr\">a</p>")), "<p >a</p>");
    // Taking out the inner mark joins the pieces around it into dir="ltr" again, so one pass is
    // not enough: the removal has to repeat until no mark is left, and then only x remains.
    EXPECT_EQ(articleBodyHtml(QStringLiteral("dir=\"ldir=\"ltr\"tr\"x")), "x");
    // The right-to-left direction is kept, as it carries meaning for Arabic text.
    EXPECT_EQ(articleBodyHtml(QStringLiteral("<p dir=\"rtl\">b</p>")), "<p dir=\"rtl\">b</p>");
}
