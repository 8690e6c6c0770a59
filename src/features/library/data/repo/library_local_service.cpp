/*
 * Keeps the library on the device in two tables that are linked by categoryId, and the last page
 * read of each book in a third. A refill replaces both library tables together and then writes a
 * time stamp to the preferences; that stamp, not the tables, answers whether a copy exists.
 * Reading goes category by category and rebuilds the nested models, while order and read marks are
 * changed in place on the book rows.
 */
#include "features/library/data/repo/library_local_service.h"

#include "core/helpers/database_helper.h"
#include "core/helpers/shared_pref_helper.h"

#include <QDateTime>

namespace tamsel {

namespace {
const QString kCategories = QStringLiteral("BOOKS_CATEGORIES");
const QString kBooks = QStringLiteral("BOOKS");
const QString kLastPages = QStringLiteral("BOOKSLASTPAGES");

// An empty optional becomes a null QVariant that still carries its type, so the column gets NULL
// and not a made-up value. An optional holding an empty string stays an empty string, which keeps
// "no title" and "blank title" apart.
QVariant typedOrNull(const std::optional<QString> &value)
{
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<QString>());
}

QVariant typedOrNull(const std::optional<int> &value)
{
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<int>());
}
} // namespace

// Runs one query for the categories and one more per category for its books. Empty tables give a
// successful answer with an empty list, so a caller that must tell "never stored" from "empty" has
// to ask isLibraryCached too.
LibraryResponse LibraryLocalService::getLibraryData()
{
    m_db->printTable(kCategories);
    m_db->printTable(kBooks);
    LibraryResponse response;
    response.success = true;
    response.message = QStringLiteral("Success");
    QList<LibraryCategoryModel> categories;
    for (const QVariantMap &row : m_db->getFromDatabase(kCategories, {}, {}, QStringLiteral("id"))) {
        LibraryCategoryModel category;
        const QVariant id = row.value(QStringLiteral("categoryId"));
        // The null tests restore the optionals as they were stored; without them a NULL id would
        // come back as 0 and a NULL title as an empty string.
        if (!id.isNull())
            category.id = id.toInt();
        if (!row.value(QStringLiteral("image")).isNull())
            category.image = row.value(QStringLiteral("image")).toString();
        if (!row.value(QStringLiteral("title")).isNull())
            category.title = row.value(QStringLiteral("title")).toString();
        if (!row.value(QStringLiteral("items_count")).isNull())
            category.itemsCount = row.value(QStringLiteral("items_count")).toString();
        QList<BookModel> books;
        // Books with the same book_order are sorted by id: ids 8 and 3, both with order 1, come
        // out as 3, 8.
        for (const QVariantMap &bookRow :
             m_db->getFromDatabase(kBooks, QStringLiteral("categoryId = ?"), {id}, QStringLiteral("book_order ASC, id ASC")))
            books << BookModel::fromDatabase(bookRow);
        category.books = books;
        categories << category;
    }
    LibraryData data;
    data.items = categories;
    response.data = data;
    return response;
}

void LibraryLocalService::insertBooksInDatabase(const QList<LibraryCategoryModel> &categories)
{
    // Clearing and refilling share one transaction, so an exception halfway does not leave the
    // tables empty or half filled.
    m_db->transactionOnData([&categories](DatabaseExecutor &tx) {
        tx.clearTable(kCategories);
        tx.clearTable(kBooks);
        for (const LibraryCategoryModel &category : categories) {
            tx.insertIntoDatabase({{QStringLiteral("categoryId"), typedOrNull(category.id)},
                                   {QStringLiteral("image"), typedOrNull(category.image)},
                                   {QStringLiteral("title"), typedOrNull(category.title)},
                                   {QStringLiteral("items_count"), typedOrNull(category.itemsCount)}},
                                  kCategories);
            // A category without a book list still gets its own row; it just adds no book rows.
            for (const BookModel &book : category.books.value_or(QList<BookModel>{})) {
                // The link is the book's own categoryId, not the id of the category around it.
                // getLibraryData finds a book again only when the two are equal.
                tx.insertIntoDatabase({{QStringLiteral("book_id"), typedOrNull(book.id)},
                                       {QStringLiteral("book_title"), typedOrNull(book.title)},
                                       {QStringLiteral("categoryId"), typedOrNull(book.categoryId)},
                                       {QStringLiteral("file_url"), typedOrNull(book.file)},
                                       {QStringLiteral("cover"), typedOrNull(book.cover)},
                                       {QStringLiteral("cover_extension"), typedOrNull(book.coverExtension)},
                                       {QStringLiteral("read"), 0}},
                                      kBooks);
            }
        }
    });
    // Stamped after the transaction: if that throws, this line is not reached and no new stamp
    // claims a copy that was not written.
    m_prefs->setString(QString::fromLatin1(SharedPrefKeys::booksCacheDate),
                       QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
}

void LibraryLocalService::clearLibraryTables()
{
    m_db->clearTable(kCategories);
    m_db->clearTable(kBooks);
}

// Only the presence of the stamp counts. Its age is not compared and the tables are not looked at.
bool LibraryLocalService::isLibraryCached() const
{
    return m_prefs->getString(QString::fromLatin1(SharedPrefKeys::booksCacheDate)).has_value();
}

// Matches by book_id alone, so a book stored under two categories gets the new order in both rows.
void LibraryLocalService::updateBookOrder(int bookId, int order)
{
    m_db->updateItem({{QStringLiteral("book_order"), order}}, kBooks, QStringLiteral("book_id = ?"), {bookId});
}

void LibraryLocalService::updateBookRead(int bookId, bool isRead)
{
    m_db->updateItem({{QStringLiteral("read"), isRead ? 1 : 0}}, kBooks, QStringLiteral("book_id = ?"), {bookId});
}

// Inserts without looking for an earlier row, and lastReadPage takes the first match without
// sorting, so the two agree only while the table holds one row per book.
void LibraryLocalService::saveLastReadPage(int bookId, int page)
{
    m_db->insertIntoDatabase({{QStringLiteral("book_id"), bookId}, {QStringLiteral("page"), page}}, kLastPages);
}

std::optional<int> LibraryLocalService::lastReadPage(int bookId)
{
    const QList<QVariantMap> rows = m_db->getFromDatabase(kLastPages, QStringLiteral("book_id = ?"), {bookId});
    // No row gives nullopt and not 0, because 0 is a valid page index.
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first().value(QStringLiteral("page")).toInt();
}

} // namespace tamsel
