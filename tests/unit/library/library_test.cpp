// The book library: its models, the device's copy (tables BOOKS_CATEGORIES, BOOKS,
// BOOKSLASTPAGES and the stamp "books_cache_date"), the offline rules of the repository, the
// holders' paging, read marks and downloads, the downloaded file's name, the reader's pages
// and the page bookmarks.
#include "core/config/app_config.h"
#include "core/helpers/database_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/network/download_service.h"
#include "core/platform/file_cache/file_cache.h"
#include "features/library/data/repo/bookmarks_repository.h"
#include "features/library/data/repo/library_repository.h"
#include "features/library/presentation/single_book/book_reader.h"
#include "features/library/presentation/bookmarks/bookmarks_cubit.h"
#include "features/library/presentation/category_books/category_books_cubit.h"
#include "features/library/presentation/library_cubit.h"
#include "features/library/presentation/single_book/single_book_cubit.h"
#include "support/state_recorder.h"
#include "support/test_doubles.h"
#include "unit/accounts/accounts_test.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSqlQuery>
#include <QTest>
#include <QTemporaryDir>
#include <QUrlQuery>

using namespace tamsel;
using namespace tamsel::test;

namespace {

// The cases script a fake network's replies, take a repository, cubit or cache from the getIt()
// locator, run its coroutine to the end with runTask, and then check the state, the device's
// tables and the requests sent. A reply registered again for the same method and address takes
// over from the earlier one; that is how a case goes from a first page to a second, or from online
// to offline. The JSON builders below make the answers, and the LibraryTest fixture clears the
// shared tables and the stamp, so a first answer in a case really counts as the first.
const QString kBooks = QStringLiteral("/api/v2/books");
// The preference that says a copy was kept. It is written even when the first answer held no
// books, so an empty copy can be told from none.
const QString kStamp = QStringLiteral("books_cache_date");

// The id also goes into the title and the file address: id 3 gives "Book 3" and a file ending in
// 3.pdf. The rating is a number here, though the model holds it as text.
QJsonObject bookJson(int id, bool read = false)
{
    return {{"id", id}, {"title", QStringLiteral("Book %1").arg(id)}, {"cover", "https://cdn.test/c.png"},
            {"rating", 4.5}, {"is_read", read}, {"file", QStringLiteral("https://cdn.test/%1.pdf").arg(id)}};
}

// One pair stands for one category and the ids of its embedded books: {{21, {1, 2, 3}}, {22, {4}}}
// makes two categories and four books.
QJsonObject categoriesAnswer(const QList<QPair<int, QList<int>>> &categories, bool hasMore = false)
{
    QJsonArray items;
    for (const auto &[id, books] : categories) {
        QJsonArray list;
        for (int book : books)
            list.append(bookJson(book));
        // The count is sent as text and stays "3" however many books are embedded, so a check on
        // the number of books must use the list itself.
        items.append(QJsonObject{{"id", id}, {"title", QStringLiteral("Category %1").arg(id)}, {"items_count", "3"}, {"books", list}});
    }
    return {{"success", true}, {"message", "ok"},
            {"data", QJsonObject{{"items", items}, {"paginate", QJsonObject{{"hasMore", hasMore}}}}}};
}

// The category's id stands beside the items and not inside a book, so the parser has to hand it
// down to the books.
QJsonObject booksAnswer(int categoryId, QList<int> ids, bool hasMore)
{
    QJsonArray items;
    for (int id : ids)
        items.append(bookJson(id));
    return {{"success", true},
            {"data", QJsonObject{{"category", QJsonObject{{"id", categoryId}}}, {"items", items},
                                 {"paginate", QJsonObject{{"hasMore", hasMore}}}}}};
}

// Keeps the list's order, which the cases compare. A book without an id shows as -1, so it makes a
// comparison fail instead of being dropped unseen.
QList<int> idsOf(const QList<BookModel> &books)
{
    QList<int> ids;
    for (const BookModel &b : books)
        ids << b.id.value_or(-1);
    return ids;
}

// Gives a case an empty device copy, and holds the database beside the repository so that stored
// rows can be checked apart from what the repository returns.
class LibraryTest : public AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        // With the stamp left in place, a case's first answer would be taken as a later one and
        // would not be stored.
        getIt().get<SharedPrefHelper>()->removeValue(kStamp);
        db = getIt().get<DatabaseHelper>();
        for (const char *table : {"BOOKS", "BOOKS_CATEGORIES", "BOOKSLASTPAGES", "BOOKMARKS"})
            db->clearTable(QString::fromLatin1(table));
        repository = getIt().get<LibraryRepository>();
    }
    std::shared_ptr<DatabaseHelper> db;
    std::shared_ptr<LibraryRepository> repository;
};

} // namespace

// A missing rating becomes "0.0", the numbers 3 and 4.5 become "3" and "4.5", and a rating that is
// text already passes unchanged: "4.0" is not shortened to "4".
TEST(BookModels, ReadTheRatingAsTextAndTheCategoryFromTheCaller)
{
    struct Case {
        QJsonValue rating;
        QString expected;
    } cases[] = {{QJsonValue::Undefined, "0.0"}, {3, "3"}, {4.5, "4.5"}, {"4.0", "4.0"}};
    for (const Case &c : cases) {
        QJsonObject json{{"id", 1}};
        // Undefined stands for a key that is left out altogether, which is a different input from
        // a null value.
        if (!c.rating.isUndefined())
            json.insert("rating", c.rating);
        EXPECT_EQ(BookModel::fromJson(json, 9).rating, c.expected);
    }
    // The books in this answer name no category; the 5 expected on them comes from the category
    // object next to the items.
    const auto answer = BooksResponse::fromJson(booksAnswer(5, {1, 2}, false));
    ASSERT_TRUE(answer.data && answer.data->items);
    for (const BookModel &book : *answer.data->items)
        EXPECT_EQ(book.categoryId, 5);
}

TEST(BookModels, AnAnswerWithoutItsRequiredValuesFails)
{
    // Without the success flag the answer cannot be judged, so parsing throws instead of assuming
    // a value.
    EXPECT_THROW(LibraryResponse::fromJson(QJsonObject{{"message", "no success"}}), JsonTypeError);
    // The list is there, though empty, but the category and the paging are not; an empty list does
    // not excuse them.
    EXPECT_THROW(BooksResponse::fromJson(QJsonObject{{"success", true}, {"data", QJsonObject{{"items", QJsonArray{}}}}}),
                 JsonTypeError);
    // The flag alone is enough for a refusal: message and data may both be absent.
    EXPECT_NO_THROW(LibraryResponse::fromJson(QJsonObject{{"success", false}}));
}

// Separators, reserved characters, line breaks and tabs become spaces, and leading dots and spaces
// go: "../../etc/passwd" turns into ".. .. etc passwd" and ends as "etc passwd.pdf". When nothing
// is left, the id makes the name, here "book-7.pdf". An ending .PDF is replaced, not doubled, and
// a title of 300 letters is cut to 100 before the extension is added. Letters outside Latin stay
// as they are.
TEST(BookFileName, IsAPlainNameInTheDocumentsFolderWithAFallback)
{
    struct Case {
        QString title;
        QString expected;
    } cases[] = {
        {"The first ninety days", "The first ninety days.pdf"},
        {"../../etc/passwd", "etc passwd.pdf"},
        {". hidden", "hidden.pdf"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a b c d e f g h i j.pdf"},
        {"line\nbreak\ttab", "line break tab.pdf"},
        {"", "book-7.pdf"},
        {"...", "book-7.pdf"},
        {"  /  ", "book-7.pdf"},
        {"Already.PDF", "Already.pdf"},
        {"التسعون يوما الأولى", "التسعون يوما الأولى.pdf"},
        {QString(300, QLatin1Char('x')), QString(100, QLatin1Char('x')) + ".pdf"},
    };
    for (const Case &c : cases) {
        const QString name = LibraryRepository::bookFileName(c.title, 7);
        EXPECT_EQ(name, c.expected) << c.title.toStdString();
        EXPECT_FALSE(name.contains('/') || name.contains('\\'));
        // Confined to the documents folder.
        const QString path = QFileInfo(DownloadService::localFile(name)).absoluteFilePath();
        // The parent folders are compared because a separator left in the name would move the file
        // into another folder, for example "a/b.pdf" into a subfolder "a".
        EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(DownloadService::localPath()).absoluteFilePath());
    }
}

// Follows the copy through its life: stored from the first answer, left alone by the second,
// changed by local marks and order, and read back when the network fails.
TEST_F(LibraryTest, TheFirstAnswerIsKeptOnceAndAnswersOffline)
{
    network().on("GET", kBooks).reply(200, categoriesAnswer({{21, {1, 2, 3}}, {22, {4}}}));
    ASSERT_TRUE(runTask(repository->getLibraryCategories(1)).isSuccess());
    EXPECT_TRUE(getIt().get<SharedPrefHelper>()->getString(kStamp).has_value());
    // Three books of category 21 and one of category 22 share the one table.
    EXPECT_EQ(db->getFromDatabase("BOOKS").size(), 4);

    // A later answer does not replace the copy.
    network().on("GET", kBooks).reply(200, categoriesAnswer({{23, {9}}}));
    ASSERT_TRUE(runTask(repository->getLibraryCategories(1)).isSuccess());
    // Replacing the copy would leave one category here, and adding to it would leave three.
    EXPECT_EQ(db->getFromDatabase("BOOKS_CATEGORIES").size(), 2);

    // Offline: the copy, with the read marks and the order kept in it.
    repository->updateLocalBookRead(1, true);
    // The order numbers are given by book: book 2 gets 1, book 3 gets 2 and book 1 gets 3, so
    // sorting by them reads 2, 3, 1.
    repository->updateLocalBookOrder(1, 3);
    repository->updateLocalBookOrder(2, 1);
    repository->updateLocalBookOrder(3, 2);
    network().on("GET", kBooks).fail(QNetworkReply::HostNotFoundError);
    const auto offline = runTask(repository->getLibraryCategories(1));
    ASSERT_TRUE(offline.isSuccess());
    // The reference points into the result, so the named result has to outlive the checks below.
    const auto &items = *offline.data().data->items;
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(idsOf(*items[0].books), (QList<int>{2, 3, 1}));
    EXPECT_TRUE(items[0].books->last().isRead);
    // No last page was saved for this book, and the model then carries 0 where the repository's
    // own lookup would give no value.
    EXPECT_EQ(items[0].books->last().lastPage, 0);
    EXPECT_EQ(items[0].books->first().categoryId, 21);
}

// With no stamp there is nothing to fall back on, so the caller gets the network's own failure and
// not an empty library.
TEST_F(LibraryTest, OfflineWithoutACopyIsTheConnectionFailure)
{
    network().on("GET", kBooks).fail(QNetworkReply::HostNotFoundError);
    const auto result = runTask(repository->getLibraryCategories(1));
    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(result.error().kind(), NetworkExceptions::Case::noInternetConnection);
}

// A successful answer without data still counts as the first one: the stamp is written with no
// rows, and going offline then gives a success with an empty list.
TEST_F(LibraryTest, AFirstAnswerWithoutDataKeepsAnEmptyCopy)
{
    network().on("GET", kBooks).reply(200, QJsonObject{{"success", true}, {"message", "ok"}});
    ASSERT_TRUE(runTask(repository->getLibraryCategories(1)).isSuccess());
    EXPECT_TRUE(getIt().get<SharedPrefHelper>()->getString(kStamp).has_value());
    network().on("GET", kBooks).fail(QNetworkReply::HostNotFoundError);
    const auto offline = runTask(repository->getLibraryCategories(1));
    ASSERT_TRUE(offline.isSuccess());
    EXPECT_TRUE(offline.data().data->items->isEmpty());
}

TEST_F(LibraryTest, TheLastPageIsKeptOncePerBook)
{
    repository->saveLastReadPage(7, 4);
    // The second save for a book takes the place of the first: one row remains for book 7 and it
    // holds 9, while book 8 keeps its own.
    repository->saveLastReadPage(7, 9);
    repository->saveLastReadPage(8, 1);
    EXPECT_EQ(db->getFromDatabase("BOOKSLASTPAGES", "book_id = ?", {7}).size(), 1);
    EXPECT_EQ(repository->lastReadPage(7), 9);
    EXPECT_EQ(repository->lastReadPage(8), 1);
    // A book never saved gives no value, which keeps it apart from one left on page index 0.
    EXPECT_FALSE(repository->lastReadPage(9).has_value());
}

// Regression: an answer with success false was taken as an empty library and the page
// showed "no data" instead of the server's message.
TEST_F(LibraryTest, AnAnswerWithSuccessFalseEndsTheLoadWithItsMessage)
{
    // The HTTP status is 200, so the failure can come from the body's flag alone.
    network().on("GET", kBooks).reply(200, QJsonObject{{"success", false}, {"message", "Library closed"}});
    auto cubit = getIt().get<LibraryCubit>();
    runTask(cubit->getLibraryCategories());
    EXPECT_EQ(cubit->status(), LoadStatus::Failed);
    EXPECT_EQ(cubit->errorMessage(), "Library closed");
    EXPECT_FALSE(cubit->categoriesList()->loading());
}

// Each load of the categories starts from an empty list: the page that comes is the list.
TEST_F(LibraryTest, EachLoadOfTheCategoriesEmptiesTheListFirst)
{
    // More pages are announced on purpose: even so, the next load starts over and does not append.
    network().on("GET", kBooks).reply(200, categoriesAnswer({{21, {1}}}, true));
    auto cubit = getIt().get<LibraryCubit>();
    runTask(cubit->getLibraryCategories());
    ASSERT_EQ(cubit->count(), 1);
    network().on("GET", kBooks).reply(200, categoriesAnswer({{22, {2}}}));
    QList<int> counts;
    QObject::connect(cubit.get(), &LibraryCubit::countChanged, [&counts, &cubit] { counts << cubit->count(); });
    runTask(cubit->getLibraryCategories());
    // The first change is the emptying and the second the new page. Appending to the old list
    // would have ended at 2.
    EXPECT_EQ(counts, (QList<int>{0, 1}));
    ASSERT_EQ(cubit->count(), 1);
    EXPECT_EQ(cubit->categoryItems().first().id, 22);
}

TEST_F(LibraryTest, ABookReadMovesToTheEndAndTheCopyKeepsTheOrderEvenOffline)
{
    network().on("GET", kBooks).reply(200, categoriesAnswer({{21, {1, 2, 3}}}));
    auto cubit = getIt().get<LibraryCubit>();
    runTask(cubit->getLibraryCategories());
    // The server never hears of this read. The move and the stored row must come about all the
    // same; the list's own mark waits for the confirmation.
    network().on("GET", "/api/v2/read-book/1").fail(QNetworkReply::HostNotFoundError);
    StateRecorder states(*cubit);
    runTask(cubit->readBook(21, 1));
    EXPECT_TRUE(states.names.contains("ChangeReadStatusError"));
    EXPECT_TRUE(states.names.contains("MoveBookState"));
    EXPECT_EQ(idsOf(*cubit->categoryItems().first().books), (QList<int>{2, 3, 1}));
    EXPECT_FALSE(cubit->categoryItems().first().books->last().isRead); // not confirmed
    // Sorted by the stored order, so the last row is the book that was moved: book 1, now with
    // order 3 and marked read although the request failed.
    const auto rows = db->getFromDatabase("BOOKS", {}, {}, "book_order");
    EXPECT_EQ(rows.last().value("book_id").toInt(), 1);
    EXPECT_EQ(rows.last().value("read").toInt(), 1);
    EXPECT_EQ(rows.last().value("book_order").toInt(), 3);

    // With the server's confirmation the book moved to the end, now book 2, is marked in the list
    // as well.
    network().on("GET", "/api/v2/read-book/2").reply(200, QJsonObject{{"success", true}});
    runTask(cubit->readBook(21, 2));
    EXPECT_TRUE(cubit->categoryItems().first().books->last().isRead);
}

TEST_F(LibraryTest, CategoryBooksPageOnAndFallBackToTheEmbeddedBooks)
{
    auto cubit = getIt().get<CategoryBooksCubit>();
    network().on("GET", kBooks).reply(200, booksAnswer(21, {1, 2}, true));
    runTask(cubit->getBooks(21));
    // Both pages come from the same address; the page number in the query is what tells the
    // requests apart.
    network().on("GET", kBooks).reply(200, booksAnswer(21, {3}, false));
    runTask(cubit->getBooks(21));
    EXPECT_EQ(idsOf(cubit->items()), (QList<int>{1, 2, 3}));
    EXPECT_EQ(QUrlQuery(network().last().url).queryItemValue("page"), "2");
    network().clearRequests();
    runTask(cubit->getBooks(21)); // the last page came: nothing asked
    EXPECT_TRUE(network().requests().isEmpty());

    // A failed first page: the books the library's list embeds.
    network().on("GET", kBooks).reply(200, categoriesAnswer({{22, {7, 8}}}));
    // The fallback reads the library's loaded list, so that list has to be filled before the
    // category's request fails. Books 7 and 8 are found later although no handle to this cubit is
    // kept here.
    runTask(getIt().get<LibraryCubit>()->getLibraryCategories());
    auto other = getIt().get<CategoryBooksCubit>();
    network().on("GET", kBooks).fail(QNetworkReply::HostNotFoundError);
    runTask(other->getBooks(22));
    EXPECT_EQ(idsOf(other->items()), (QList<int>{7, 8}));
    EXPECT_TRUE(other->embedded());

    // A failed first page of a category the list does not hold: the empty grid of its
    // embedded books, not the empty notice.
    auto unknown = getIt().get<CategoryBooksCubit>();
    runTask(unknown->getBooks(99));
    EXPECT_EQ(unknown->count(), 0);
    EXPECT_TRUE(unknown->embedded());
    network().on("GET", kBooks).reply(200, booksAnswer(99, {}, false));
    auto empty = getIt().get<CategoryBooksCubit>();
    // An answer that came but holds no books is not a failure, so the fallback stays off.
    runTask(empty->getBooks(99));
    EXPECT_FALSE(empty->embedded()) << "an empty answer is the empty notice";
}

// The grid's scrolling asks for the next page at its end only: once while it loads, never
// after the last.
TEST_F(LibraryTest, CategoryBooksScrollAsksForTheNextPageAtTheEndOnly)
{
    auto cubit = getIt().get<CategoryBooksCubit>();
    network().on("GET", kBooks).reply(200, booksAnswer(21, {1, 2}, true));
    runTask(cubit->getBooks(21));
    network().clearRequests();
    // The delay holds the page back long enough for the second scroll to the end to arrive while
    // the first request is still open.
    network().on("GET", kBooks).reply(200, booksAnswer(21, {3}, false)).after(std::chrono::milliseconds(100));
    cubit->scroll(120, 400); // short of the end
    // Gives a request sent by mistake the time to show up before the check that there is none.
    QTest::qWait(50);
    EXPECT_TRUE(network().requests().isEmpty());
    cubit->scroll(400, 400);
    cubit->scroll(400, 400); // while the page loads
    // Runs the event loop until the third book is in; the delayed reply could not arrive without
    // it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cubit->count() == 3; }));
    EXPECT_EQ(network().requests().size(), 1);
    EXPECT_EQ(QUrlQuery(network().last().url).queryItemValue("page"), "2");
    cubit->scroll(500, 500); // the last page came
    QTest::qWait(200);
    EXPECT_EQ(network().requests().size(), 1);
}

TEST_F(LibraryTest, OneDownloadAtATimeAndACancelledOneIsNotKept)
{
    const QByteArray pdf = "%PDF-1.4 a book";
    // The delay keeps the first download open while the second is tried.
    network().on("GET", "/api/v2/books/7/download").replyRaw(200, pdf, "application/pdf").after(std::chrono::milliseconds(100));
    auto cubit = getIt().get<LibraryCubit>();
    StateRecorder states(*cubit);
    // Called without runTask, the coroutine runs up to its first wait and returns, so the download
    // is under way when the next line looks at it.
    QCoro::Task<void> first = cubit->startDownload(QStringLiteral("A/B"), 7);
    EXPECT_TRUE(cubit->downloading());
    runTask(cubit->startDownload(QStringLiteral("Other"), 7)); // ignored
    // A task can be moved but not copied, so the one already started is handed over to be
    // finished.
    runTask(std::move(first));
    EXPECT_EQ(states.names.count("StartDownload"), 1);
    EXPECT_TRUE(states.names.contains("DownloadSuccess"));
    // The separator in the title "A/B" has become a space in the saved name.
    const QString saved = DownloadService::localFile(QStringLiteral("A B.pdf")).fileName();
    EXPECT_TRUE(QFile::exists(saved));
    EXPECT_EQ(network().requestsTo("GET", "/api/v2/books/7/download").size(), 1);
    // The documents folder outlasts the case, so the file is taken away again.
    QFile::remove(saved);

}

TEST_F(LibraryTest, TheReaderOpensAtTheLastPageAndKeepsItOnlyWhenMoved)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("book.pdf");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("pages=300");
    }
    const QString url = QStringLiteral("https://books.test/7.pdf");
    // The cache is filled under the book's address beforehand, so no reply has to be scripted. The
    // fake document takes its page count from this text.
    getIt().get<FileCache>()->putFile(url, "pages=300");
    BookModel book;
    book.id = 7;
    book.title = QStringLiteral("Seven");
    book.file = url;
    {
        auto cubit = getIt().get<SingleBookCubit>();
        cubit->initBook(book);
        runTask(cubit->loadBook());
        ASSERT_EQ(cubit->status(), LoadStatus::Loaded);
        EXPECT_EQ(cubit->totalPages(), 300);
        cubit->close(); // left where it opened: nothing kept
        EXPECT_FALSE(repository->lastReadPage(7).has_value());
    }
    auto cubit = getIt().get<SingleBookCubit>();
    QList<int> requested;
    QObject::connect(cubit.get(), &SingleBookCubit::pageRequested, [&requested](int page) { requested << page; });
    cubit->initBook(book);
    runTask(cubit->loadBook());
    // The view reports where it stands: page index 41 of 300. Indices run from 0 to 299.
    cubit->setPages(41, 300);
    EXPECT_TRUE(cubit->controlsShown());
    cubit->goToPage(300); // one past the last page: the last one
    EXPECT_EQ(requested.last(), 299);
    // Typed numbers from 0 to the page count of 300 are taken, so 301 is the first one refused,
    // and so is an empty entry.
    EXPECT_FALSE(cubit->jumpToTyped(QStringLiteral("301")));
    EXPECT_FALSE(cubit->jumpToTyped(QStringLiteral("")));
    EXPECT_TRUE(cubit->jumpToTyped(QStringLiteral("12"))); // a page index
    EXPECT_EQ(requested.last(), 12);
    EXPECT_TRUE(cubit->jumpToTyped(QStringLiteral("0")));
    EXPECT_EQ(requested.last(), 0);
    EXPECT_TRUE(cubit->jumpToTyped(QStringLiteral("300"))); // the page count: the last page
    EXPECT_EQ(requested.last(), 299);
    cubit->close();
    // The page reported by setPages is kept, not 299, the last one asked for. A jump is a request
    // to the view and does not move the reader's position until the view reports it.
    EXPECT_EQ(repository->lastReadPage(7), 41);

    auto again = getIt().get<SingleBookCubit>();
    QList<int> reopened;
    // Connected before the load so that the request to go to page 41 cannot be missed.
    QObject::connect(again.get(), &SingleBookCubit::pageRequested, [&reopened](int page) { reopened << page; });
    again->initBook(book);
    runTask(again->loadBook());
    EXPECT_TRUE(reopened.isEmpty()); // once the view has laid its pages out
    EXPECT_TRUE(QTest::qWaitFor([&reopened] { return !reopened.isEmpty(); }, 1000));
    EXPECT_EQ(reopened, QList<int>{41});
}

// Regression: a cached book file that could not be read stayed in the cache, so every later
// opening failed on it, also once the server's file was corrected.
TEST_F(LibraryTest, AnUnreadableCachedBookIsDroppedAndTheNextOpeningFetchesItAgain)
{
    const QString url = QStringLiteral("https://books.test/8.pdf");
    auto cache = getIt().get<FileCache>();
    // The cache holds something, so the reader does not ask the server, but the content cannot be
    // opened as a book.
    cache->putFile(url, "<html>not a book</html>");
    network().on("GET", url).replyRaw(200, "pages=12", "application/pdf");
    BookModel book;
    book.id = 8;
    book.title = QStringLiteral("Eight");
    book.file = url;
    auto cubit = getIt().get<SingleBookCubit>();
    cubit->initBook(book);

    runTask(cubit->loadBook());
    EXPECT_EQ(cubit->status(), LoadStatus::Failed);
    EXPECT_TRUE(cubit->fileUnreadable());
    EXPECT_FALSE(cache->getFileFromCache(url).has_value()) << "the broken copy is dropped";
    EXPECT_TRUE(network().requestsTo("GET", url).isEmpty()) << "the cached copy was tried first";

    // The same cubit loads again without another initBook; with the cache entry gone, this attempt
    // goes to the network.
    runTask(cubit->loadBook()); // opened again
    EXPECT_EQ(cubit->status(), LoadStatus::Loaded);
    EXPECT_FALSE(cubit->fileUnreadable());
    EXPECT_EQ(cubit->totalPages(), 12);
    EXPECT_EQ(network().requestsTo("GET", url).size(), 1);
    cubit->close();
}

// The reader opens the file cache's copy of the book's address; a copy downloaded into the
// documents folder is the person's file, not the reader's.
TEST_F(LibraryTest, TheReaderOpensTheBookThroughTheFileCacheOnly)
{
    const QString url = QStringLiteral("https://books.test/10.pdf");
    BookModel book;
    book.id = 10;
    book.title = QStringLiteral("Ten");
    book.file = url;
    // Placed where a download of this book would go, with 5 pages against the server's 12, so the
    // page count shows which file was opened.
    QFile downloaded = DownloadService::localFile(LibraryRepository::bookFileName(*book.title, 10));
    ASSERT_TRUE(downloaded.open(QIODevice::WriteOnly));
    downloaded.write("pages=5");
    downloaded.close();
    network().on("GET", url).replyRaw(200, "pages=12", "application/pdf");
    auto cubit = getIt().get<SingleBookCubit>();
    cubit->initBook(book);
    runTask(cubit->loadBook());
    EXPECT_EQ(cubit->status(), LoadStatus::Loaded);
    EXPECT_EQ(cubit->totalPages(), 12);
    EXPECT_EQ(network().requestsTo("GET", url).size(), 1);
    EXPECT_TRUE(getIt().get<FileCache>()->getFileFromCache(url).has_value());
    cubit->close();
    downloaded.remove();
}

// A book over the size a file may have is not opened; the reader says what it says of any
// book it cannot open.
TEST_F(LibraryTest, ABookOverTheSizeLimitIsNotOpened)
{
    // The configuration is shared by the whole process. The destructor puts it back even when a
    // failed ASSERT leaves the case early.
    struct RestoreConfig {
        const AppConfig saved = AppConfig::instance();
        ~RestoreConfig() { AppConfig::setInstance(saved); }
    } restore;
    AppConfig config = restore.saved;
    config.downloadMaxBytes = 64;
    AppConfig::setInstance(config);
    const QString url = QStringLiteral("https://books.test/9.pdf");
    // The body has 8 bytes of text and 100 spaces, 108 in all against a limit of 64. Its content
    // would be readable, so size alone is the reason for the failure.
    network().on("GET", url).replyRaw(200, "pages=12" + QByteArray(100, ' '), "application/pdf");
    BookModel book;
    book.id = 9;
    book.title = QStringLiteral("Nine");
    book.file = url;
    auto cubit = getIt().get<SingleBookCubit>();
    cubit->initBook(book);
    runTask(cubit->loadBook());
    EXPECT_EQ(cubit->status(), LoadStatus::Failed);
    EXPECT_TRUE(cubit->fileTooLarge());
    EXPECT_FALSE(cubit->fileUnreadable());
    for (const auto &[language, text] :
         {std::pair{"en", "Open the book once with an internet connection to be able to open it later without an internet connection"},
          std::pair{"ar", "قم بتشغيل الكتاب مرة واحدة بانترنت لتتمكن من فتحه لاحقاً بدون انترنت"}}) {
        // The text is worked out when asked for, so one failed load gives the sentence in either
        // language without loading again.
        session().appLanguage = QString::fromLatin1(language);
        EXPECT_EQ(cubit->failureText(), QString::fromUtf8(text));
    }
    session().appLanguage = QStringLiteral("en");

    // Within the limit again, the same reader opens it and says nothing.
    AppConfig::setInstance(restore.saved);
    runTask(cubit->loadBook());
    EXPECT_EQ(cubit->status(), LoadStatus::Loaded);
    EXPECT_FALSE(cubit->fileTooLarge());
    EXPECT_TRUE(cubit->failureText().isEmpty());
    cubit->close();
}

TEST_F(LibraryTest, TheReaderDrawsOnlyThePagesAskedForAndKeepsFew)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("book.pdf");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("pages=300");
    f.close();
    auto document = std::make_shared<FakePdfDocument>();
    BookReader reader(document);
    ASSERT_TRUE(reader.open(file));
    // Opening reads the document but draws no page; drawing starts with the first pageImage call.
    EXPECT_TRUE(document->rendered.isEmpty());
    for (int page = 0; page < 300; ++page)
        reader.pageImage(page, QSize(60, 80));
    EXPECT_EQ(document->rendered.size(), 300);
    // After 300 pages the cache stands exactly at its limit, so older images were dropped as new
    // ones came.
    EXPECT_EQ(reader.cachedPages(), BookReader::kCachedPages);
    reader.pageImage(299, QSize(60, 80)); // kept: not drawn again
    EXPECT_EQ(document->rendered.size(), 300);
    // The last index is 299, so 300 lies past the end and gives a null image.
    EXPECT_TRUE(reader.pageImage(300, QSize(60, 80)).isNull());
    EXPECT_FALSE(reader.open(dir.filePath("missing.pdf")));
}

TEST_F(LibraryTest, BookmarksAreUniquePerBookAndPageAndListedByBook)
{
    auto cubit = getIt().get<BookmarksCubit>();
    cubit->saveBookmark(7, "Seven", "https://books.test/7.pdf", 4);
    cubit->saveBookmark(3, "Three", "https://books.test/3.pdf", 4); // the same page of another book
    cubit->saveBookmark(7, "Seven", "https://books.test/7.pdf", 4); // the same page again: one row
    // Written straight into the table, past the cubit, to have a row with an empty file address.
    db->insertIntoDatabase({{"book_id", 9}, {"title", "no file"}, {"page", 1}, {"file_url", ""}}, "BOOKMARKS");

    // No book id means the bookmarks of all books. Of the three rows stored, the one without a
    // file is removed by this listing, which leaves two.
    cubit->getBookmarks(std::nullopt);
    ASSERT_EQ(cubit->count(), 2);
    EXPECT_EQ(cubit->items()[0].bookId, 3); // lower book ids first
    EXPECT_EQ(cubit->items()[1].page, 4);
    EXPECT_TRUE(db->getFromDatabase("BOOKMARKS", "book_id = ?", {9}).isEmpty()); // a row without file goes

    cubit->getBookmarks(7);
    ASSERT_EQ(cubit->count(), 1);
    QList<QPair<int, int>> chosen;
    QObject::connect(cubit.get(), &BookmarksCubit::pageChosen, [&chosen](int book, int page) { chosen.append({book, page}); });
    // With true the choice is sent out as a signal carrying book and page; with false, below, the
    // reader's page is opened through the navigator.
    cubit->choose(0, true);
    EXPECT_EQ(chosen, (QList<QPair<int, int>>{{7, 4}}));

    cubit->choose(0, false);
    ASSERT_FALSE(navigator.calls.isEmpty());
    EXPECT_EQ(navigator.calls.last().location, "/single-book");
    const BookModel opened = BookModel::fromVariantMap(navigator.calls.last().extra.toMap());
    EXPECT_EQ(opened.id, 7);
    // The bookmark's page travels as the book's last page, 4 here.
    EXPECT_EQ(opened.lastPage, 4);
    EXPECT_EQ(opened.file, "https://books.test/7.pdf");

    StateRecorder states(*cubit);
    // Read before the delete, because the item leaves the list at once.
    const int id = cubit->items()[0].id.value();
    cubit->deleteBookmark(id);
    EXPECT_EQ(cubit->count(), 0); // out of the list at once
    EXPECT_EQ(db->getFromDatabase("BOOKMARKS", "id = ?", {id}).size(), 1); // the table follows
    // Lets the event loop run once; the row is deleted there and not inside the call above.
    QTest::qWait(0);
    EXPECT_TRUE(db->getFromDatabase("BOOKMARKS", "id = ?", {id}).isEmpty());
    cubit->getBookmarks(std::nullopt);
    EXPECT_EQ(cubit->count(), 1);
    // A delete that cannot be started changes nothing.
    cubit->deleteBookmark(0);
    EXPECT_EQ(cubit->count(), 1);
    EXPECT_EQ(states.names.mid(0, 2), (QStringList{"DeleteBookmarkLoading", "DeleteBookmarkSuccess"}));
    EXPECT_EQ(states.names.last(), "DeleteBookmarkError");
}

// "Bookmark added successfully" showed when the bookmark could not be stored.
TEST_F(LibraryTest, ABookmarkThatCannotBeSavedSaysSoAndNotSuccess)
{
    auto cubit = getIt().get<BookmarksCubit>();
    auto &toasts = *getIt().get<ToastService>();
    // Empties the queue of messages left from before, so the one taken below belongs to this case.
    while (toasts.takeNext()) {
    }
    session().appLanguage = QStringLiteral("en");
    // Without its table the insert has to fail, which brings about the storage error.
    QSqlQuery(db->database()).exec(QStringLiteral("DROP TABLE BOOKMARKS"));
    StateRecorder states(*cubit);

    cubit->addBookmark(7, "Seven", "https://books.test/7.pdf", 4);

    EXPECT_EQ(states.names.last(), "SaveBookmarkError");
    const std::optional<Toast> shown = toasts.takeNext();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->state, ToastStates::error);
    EXPECT_EQ(shown->message, "The bookmark could not be saved");
    // The error is the single message: no success follows it.
    EXPECT_FALSE(toasts.takeNext());
}
