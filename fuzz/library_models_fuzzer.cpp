// The content library's JSON models: the article categories and articles, one article, the
// book categories, a category's books, and the name a downloaded book's file gets. Oracles:
// an answer either reads or throws a std::exception; a category that reads writes JSON that
// reads back as the same category; every book carries the id of the category it was read
// under; a book travels to the reader and back unchanged; and the file name made from any
// title is a plain name (no separator, not "." or "..", no control character) ending in
// ".pdf".
#include "core/models/category_articles_response.h"
#include "features/articles/data/models/article_category_model.h"
#include "features/library/data/models/book_model.h"
#include "fuzz_support.h"

#include <QJsonDocument>

#include <exception>

using namespace tamsel;

namespace {

template <class F> void readOrThrow(F read)
{
    try {
        read();
    } catch (const std::exception &) {
    }
}

void checkFileName(const QString &title)
{
    const QString name = bookDownloadFileName(title, 42);
    FUZZ_CHECK(name.endsWith(QLatin1String(".pdf")));
    FUZZ_CHECK(name.size() <= 104 || name == QLatin1String("book-42.pdf"));
    FUZZ_CHECK(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')));
    FUZZ_CHECK(!name.startsWith(QLatin1Char('.')));
    for (const QChar c : name)
        FUZZ_CHECK(c.category() != QChar::Other_Control && c.category() != QChar::Other_Format);
    FUZZ_CHECK(QString::fromUtf8(name.toUtf8()) == name); // no lone surrogate
}

void checkArticles(const QJsonObject &json)
{
    readOrThrow([&] {
        const AllArticlesResponse answer = AllArticlesResponse::fromJson(json);
        if (!answer.data)
            return;
        for (const ArticleCategoryModel &category : answer.data->itemsOrEmpty())
            FUZZ_CHECK(ArticleCategoryModel::fromJson(category.toJson()) == category);
    });
    readOrThrow([&] { CategoryArticlesResponse::fromJson(json); });
    readOrThrow([&] {
        const SingleArticleResponse answer = SingleArticleResponse::fromJson(json);
        if (answer.data && answer.data->article)
            FUZZ_CHECK(SingleArticleModel::fromJson(answer.data->article->toJson()) == *answer.data->article);
    });
}

void checkBooks(const QJsonObject &json)
{
    readOrThrow([&] {
        const LibraryResponse answer = LibraryResponse::fromJson(json);
        if (!answer.data)
            return;
        for (const LibraryCategoryModel &category : answer.data->itemsOrEmpty()) {
            for (const BookModel &book : category.books.value_or(QList<BookModel>{}))
                FUZZ_CHECK(book.categoryId == category.id);
        }
    });
    readOrThrow([&] {
        const BooksResponse answer = BooksResponse::fromJson(json);
        if (!answer.data)
            return;
        for (const BookModel &book : answer.data->itemsOrEmpty()) {
            FUZZ_CHECK(book.categoryId == answer.data->categoryId);
            const BookModel back = BookModel::fromVariantMap(book.toVariantMap());
            FUZZ_CHECK(back.id == book.id && back.title == book.title && back.file == book.file);
            FUZZ_CHECK(back.categoryId == book.categoryId && back.isRead == book.isRead);
            if (book.title)
                checkFileName(*book.title);
        }
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    checkFileName(fuzz::text(data, size));
    const QJsonDocument document = QJsonDocument::fromJson(input);
    if (!document.isObject())
        return 0;
    checkArticles(document.object());
    checkBooks(document.object());
    return 0;
}
