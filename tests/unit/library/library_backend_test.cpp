// The articles and the book library against the local back end (backend/), when
// TAMSEL_BACKEND_ORIGIN names it: the categories, a read mark that sinks an article, a book's
// pages, and the reader (Qt PDF) on the back end's own 300-page book.
#include "core/helpers/database_helper.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/network/dio_factory.h"
#include "core/platform/file_cache/file_cache.h"
#include "core/platform/pdf_document/pdf_document.h"
#include "core/utilities/toast_service.h"
#include "features/articles/data/repo/articles_repository.h"
#include "features/articles/presentation/articles_cubit.h"
#include "features/library/data/repo/library_repository.h"
#include "features/library/presentation/single_book/book_reader.h"
#include "features/library/presentation/category_books/category_books_cubit.h"
#include "features/library/presentation/library_cubit.h"
#include "features/library/presentation/single_book/single_book_cubit.h"
#include "support/local_backend.h"
#include "support/run_task.h"
#include "support/test_doubles.h"

#include <QJsonObject>
#include <gtest/gtest.h>

using namespace tamsel;

namespace {

// Posts a real login to the given origin and digs the token out of the answer. Qt's JSON getters
// yield empty values for missing keys, so a refused login gives an empty string here and not an
// exception.
QString signIn(const QString &origin)
{
    const HttpResponse login = test::runTask(DioFactory(test::network()).getDio()->post(
        origin + "/api/v2/login",
        QJsonObject{{"email", "member@tamsel.test"}, {"password", "Tamsel@123"}, {"FCM", ""}, {"device_id", "library-e2e"}}));
    return login.data.toObject().value("data").toObject().value("token").toString();
}

} // namespace

TEST(LibraryBackend, ArticlesLoadAndAReadArticleSinksToTheEndOfItsCategory)
{
    const QString origin = test::LocalBackend::origin();
    if (origin.isEmpty())
        GTEST_SKIP() << "TAMSEL_BACKEND_ORIGIN is not set";
    // Held in a named variable so that it lives until the end of the test; a temporary would be
    // gone before the sign-in.
    const test::LocalBackend backend(origin);
    session().appLanguage = QStringLiteral("en");
    session().sessionToken = signIn(origin);
    ASSERT_FALSE(QString(session().sessionToken).isEmpty());

    auto cubit = std::make_shared<ArticlesCubit>(getIt().get<ArticlesRepository>(), getIt().get<FileCache>());
    test::runTask(cubit->getCategories());
    ASSERT_EQ(cubit->status(), LoadStatus::Loaded) << cubit->errorMessage().toStdString();
    ASSERT_GE(cubit->count(), 3);
    // Taken as a copy, because the read mark below reorders the cubit's own list while the id and
    // the category are still needed.
    const ArticleCategoryModel first = cubit->categoryItems().first();
    // With a single article the first would also be the last, and the check for sinking would pass
    // without any move.
    ASSERT_GE(first.articles.size(), 2);
    const int id = first.articles.first().id.value();
    test::runTask(cubit->readArticles(id, first.idText()));
    const QList<SingleArticleModel> after = cubit->embeddedArticles(first.id.value());
    EXPECT_EQ(after.last().id, id);
    EXPECT_TRUE(after.last().isRead);
    test::runTask(cubit->unreadArticles(id, first.idText())); // leaves the seed as it was
}

TEST(LibraryBackend, TheReaderOpensTheBackEndsThreeHundredPageBookAndKeepsTheLastPage)
{
    const QString origin = test::LocalBackend::origin();
    if (origin.isEmpty())
        GTEST_SKIP() << "TAMSEL_BACKEND_ORIGIN is not set";
    const test::LocalBackend backend(origin);
    session().appLanguage = QStringLiteral("en");
    session().sessionToken = signIn(origin);

    auto library = getIt().get<LibraryCubit>();
    test::runTask(library->getLibraryCategories());
    ASSERT_EQ(library->status(), LoadStatus::Loaded) << library->errorMessage().toStdString();
    auto books = getIt().get<CategoryBooksCubit>();
    test::runTask(books->getBooks(21));
    // Each call fetches the next page, so the second one adds the remaining four books to the
    // first ten.
    test::runTask(books->getBooks(21));
    ASSERT_EQ(books->items().size(), 14); // two pages of ten
    const BookModel book = books->items().first();
    ASSERT_EQ(book.id, 1901);

    // The reader with Qt PDF on the back end's file.
    auto reader = std::make_shared<SingleBookCubit>(getIt().get<LibraryRepository>(), std::make_shared<QtPdfDocument>(),
                                                   getIt().get<ToastService>());
    // The cubit has to know the book before it can load the file.
    reader->initBook(book);
    test::runTask(reader->loadBook());
    ASSERT_EQ(reader->status(), LoadStatus::Loaded);
    EXPECT_EQ(reader->totalPages(), 300);
    // Page indexes start at 0, so 299 is the last of the 300 pages; drawing it shows that the end
    // of the file can be read too.
    const QImage page = reader->reader()->pageImage(299, QSize(360, 509));
    ASSERT_FALSE(page.isNull());
    // Looks at every second pixel in both directions, about a quarter of the image, and adds one
    // for each that is dark. The alpha test matters because a fully transparent pixel can have a
    // gray value of 0 and would otherwise count as ink on a blank page.
    int ink = 0;
    for (int y = 0; y < page.height(); y += 2) {
        for (int x = 0; x < page.width(); x += 2)
            ink += qAlpha(page.pixel(x, y)) > 0 && qGray(page.pixel(x, y)) < 128;
    }
    EXPECT_GT(ink, 100) << "the page has ink";
    // Sets page 120 of 300 as the current position, and closing comes after it, so the position is
    // in place when the reader ends.
    reader->setPages(120, 300);
    reader->close();
    // Asked from the repository and not from the cubit, which proves that the page outlasts the
    // reader.
    EXPECT_EQ(getIt().get<LibraryRepository>()->lastReadPage(1901), 120);
}
