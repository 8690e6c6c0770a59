// The articles: the category and article models, the client's paths and the list model of
// articles that every list of them uses.
#include "core/models/article_list_model.h"
#include "features/articles/data/models/article_category_model.h"
#include "features/articles/data/repo/articles_repository.h"
#include "support/network_test.h"

#include <QJsonArray>
#include <QUrlQuery>

using namespace tamsel;
using namespace tamsel::test;

namespace {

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
    ASSERT_TRUE(response.data && response.data->items);
    ASSERT_EQ(response.data->items->size(), 1);
    const ArticleCategoryModel &category = response.data->items->first();
    EXPECT_TRUE(category.articles.isEmpty());
    EXPECT_FALSE(category.itemsCount.has_value());
    EXPECT_EQ(category.idText(), "3");
}

TEST(ArticleModels, AnArticleWithoutFlagsIsNeitherLikedNorReadAndWritesFalse)
{
    const auto a = SingleArticleModel::fromJson(QJsonObject{{"id", 1}});
    EXPECT_FALSE(a.isLiked);
    EXPECT_FALSE(a.isRead);
    EXPECT_EQ(a.toJson().value("is_liked"), QJsonValue(false));
    EXPECT_EQ(a.toJson().value("is_read"), QJsonValue(false));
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
    EXPECT_TRUE(json.contains("english_articles"));
    const auto back = OfflineArticlesResponse::fromJson(json);
    ASSERT_EQ(back.arabicArticles.size(), 1);
    EXPECT_EQ(back.arabicArticles.first(), category);
    EXPECT_TRUE(back.englishArticles.isEmpty());
}

TEST(ArticleModels, AValueOfTheWrongTypeFailsTheAnswer)
{
    EXPECT_THROW(AllArticlesResponse::fromJson(QJsonObject{
                     {"success", true},
                     {"data", QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "three"}}}}}}}),
                 JsonTypeError);
    EXPECT_THROW(ArticleCategoryModel::fromJson(QJsonObject{{"articles", QJsonObject{}}}), JsonTypeError);
}

TEST_F(NetworkTest, TheArticleCallsGoToTheirPaths)
{
    network().on("POST", "/api/v2/articles/7//like").reply(200, QJsonObject{{"success", true}, {"message", "ok"}});
    network().on("GET", "/api/v2/read-article/7").reply(200, QJsonObject{{"success", true}});
    network().on("GET", "/api/v2/unread-article/7").reply(200, QJsonObject{{"success", true}});
    network().on("GET", "/api/v2/articles").reply(200, QJsonObject{{"success", true}, {"data", QJsonObject{}}});
    ArticlesRepository repository(getIt().get<ArticlesService>());
    EXPECT_TRUE(runTask(repository.likeArticle(7)).isSuccess());
    EXPECT_TRUE(runTask(repository.readArticle(7)).isSuccess());
    EXPECT_TRUE(runTask(repository.unreadArticle(7)).isSuccess());
    EXPECT_TRUE(runTask(repository.getCategoryArticles(12, 3)).isSuccess());
    const QUrl url = network().last().url;
    EXPECT_EQ(url.path(), "/api/v2/articles");
    EXPECT_EQ(QUrlQuery(url).queryItemValue("category"), "12");
    EXPECT_EQ(QUrlQuery(url).queryItemValue("page"), "3");
    EXPECT_EQ(QUrlQuery(url).queryItemValue("per_page"), "20");
    EXPECT_TRUE(network().unmatched().isEmpty());
}

TEST(ArticleListModel, MarksAndMovesOnlyTheListedArticle)
{
    ArticleListModel list;
    list.appendPage({article(1), article(2), article(3)}, false);
    EXPECT_TRUE(list.setRead(1, true));
    EXPECT_TRUE(list.moveToEnd(1));
    EXPECT_EQ(list.at(2).id, 1);
    EXPECT_TRUE(list.at(2).isRead);
    EXPECT_TRUE(list.setLiked(3, true));
    EXPECT_TRUE(list.find(3)->isLiked);
    EXPECT_FALSE(list.setRead(9, true));
    EXPECT_FALSE(list.moveToEnd(9));
    EXPECT_EQ(list.value(0, "title").toString(), "Article 2");
}
