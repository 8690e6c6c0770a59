// A like or a read mark made in one place shows in the other places that show the item: each
// reads it from its area's one store (the articles', the library's books, the played session).
#include "core/helpers/database_helper.h"
#include "features/articles/presentation/articles_cubit.h"
#include "features/articles/presentation/category_articles_cubit.h"
#include "features/library/presentation/category_books/category_books_cubit.h"
#include "features/library/presentation/library_cubit.h"
#include "features/media/presentation/record_player/record_player_cubit.h"
#include "features/media/presentation/records/records_cubit.h"
#include "support/network_test.h"

#include <QJsonArray>

using namespace tamsel;
using namespace tamsel::test;

namespace {

QJsonObject page(const QJsonArray &items, const QJsonObject &extra = {})
{
    QJsonObject data = extra;
    data.insert("items", items);
    data.insert("paginate", QJsonObject{{"hasMore", false}});
    return {{"success", true}, {"message", "ok"}, {"data", data}};
}

QJsonArray articles(const QList<int> &ids)
{
    QJsonArray list;
    for (int id : ids)
        list.append(QJsonObject{{"id", id}, {"category_id", "5"}, {"title", QStringLiteral("A%1").arg(id)}});
    return list;
}

QJsonArray books(const QList<int> &ids)
{
    QJsonArray list;
    for (int id : ids)
        list.append(QJsonObject{{"id", id}, {"title", QStringLiteral("Book %1").arg(id)}, {"is_read", false},
                                {"file", QStringLiteral("https://cdn.test/%1.pdf").arg(id)}});
    return list;
}

const QJsonObject kOk{{"success", true}, {"status", true}};

class MarksEverywhereTest : public NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        session().appLanguage = QStringLiteral("en");
        const auto db = getIt().get<DatabaseHelper>();
        for (const char *table : {"BOOKS", "BOOKS_CATEGORIES"})
            db->clearTable(QString::fromLatin1(table));
    }

public:
    // The articles holder's like, and its read mark from the article's own page (no category),
    // as a category page's list shows them.
    bool articleMarkShowsOnTheCategoryPage(bool like)
    {
        network().on("GET", "/api/v2/articles")
            .reply(200, page({QJsonObject{{"id", 5}, {"title", "Five"}, {"articles", articles({1, 2, 3})}}}));
        const auto holder = getIt().get<ArticlesCubit>();
        runTask(holder->getCategories());
        auto pages = getIt().get<CategoryArticlesCubit>();
        network().on("GET", "/api/v2/articles").reply(200, page(articles({3, 4})));
        runTask(pages->getCategoryArticles(5));
        network().on("POST", "/api/v2/articles/3//like").reply(200, kOk);
        network().on("GET", "/api/v2/read-article/3").reply(200, kOk);
        if (like)
            runTask(holder->likeArticle(3, QStringLiteral("5"), true));
        else
            runTask(holder->readArticles(3, QString()));
        const SingleArticleModel *shown = pages->category(5)->model()->find(3);
        return shown && (like ? shown->isLiked : shown->isRead);
    }

    // The library's read mark, as a category's page shows the book.
    bool bookReadShowsOnTheCategoryPage()
    {
        network().on("GET", "/api/v2/books")
            .reply(200, page({QJsonObject{{"id", 21}, {"title", "Habits"}, {"items_count", "2"}, {"books", books({1, 2})}}}));
        const auto library = getIt().get<LibraryCubit>();
        runTask(library->getLibraryCategories());
        auto category = getIt().get<CategoryBooksCubit>();
        network().on("GET", "/api/v2/books").reply(200, page(books({2, 9}), {{"category", QJsonObject{{"id", 21}}}}));
        runTask(category->getBooks(21));
        network().on("GET", "/api/v2/read-book/2").reply(200, kOk);
        runTask(library->readBook(21, 2));
        const QList<BookModel> listed = category->items();
        const auto it = std::find_if(listed.begin(), listed.end(), [](const BookModel &b) { return b.id == 2; });
        return it != listed.end() && it->isRead;
    }

    // A like from the sessions' list, as the player playing the session shows it.
    bool sessionLikeShowsInThePlayer()
    {
        network().on("GET", "/api/v2/sessions").reply(200, QJsonObject{{"success", true}, {"data", QJsonArray{
            QJsonObject{{"id", 1}, {"title", "Calm"}, {"sessions", QJsonArray{QJsonObject{
                {"id", 3}, {"category_id", 1}, {"title", "Breathing"}, {"url", "https://media.test/3.wav"}, {"is_liked", false}}}}}}}});
        const auto records = getIt().get<RecordsCubit>();
        runTask(records->getSessionsCategories());
        const auto player = getIt().get<RecordPlayerCubit>();
        player->startRecord(*records->findSession(3));
        network().on("GET", "/api/v2/like-session/3").reply(200, kOk);
        runTask(records->likeSession(3));
        const bool shown = player->currentRecord() && player->currentRecord()->isLiked
                           && player->record().value("liked").toBool();
        player->stopRecord();
        return shown;
    }
};

} // namespace

// Each list of an area kept its own copy of the items and was told of a mark by a signal (the
// category articles and books) or turned its copy itself (the player): a read from the
// article's page never reached the category's list, nor a like from the sessions' list the
// player. Each reads the item from its area's store now.
TEST_F(MarksEverywhereTest, AMarkMadeInOnePlaceShowsInTheOther)
{
    struct Case {
        const char *what;
        std::function<bool(MarksEverywhereTest &)> shows;
    };
    const Case cases[] = {
        {"an article liked", [](MarksEverywhereTest &t) { return t.articleMarkShowsOnTheCategoryPage(true); }},
        {"an article read on its own page", [](MarksEverywhereTest &t) { return t.articleMarkShowsOnTheCategoryPage(false); }},
        {"a book read", [](MarksEverywhereTest &t) { return t.bookReadShowsOnTheCategoryPage(); }},
        {"a session liked in the list", [](MarksEverywhereTest &t) { return t.sessionLikeShowsInThePlayer(); }},
    };
    for (const Case &c : cases)
        EXPECT_TRUE(c.shows(*this)) << c.what;
}
