/*
 * Turns books and categories into the named values a view reads. A book list either keeps its
 * books to itself or shares a store with other lists, and both kinds use the same key and roles.
 * Books embedded in a category have no model of their own, so they travel as a list of maps with
 * the same names as the roles.
 */
#include "features/library/presentation/category_books/book_list_model.h"

namespace tamsel {

namespace {

// The map counterpart of bookListRoles: a role added or renamed in one must be changed in the
// other, or embedded books and listed books stop looking alike to a delegate.
QVariantMap bookRoles(const BookModel &b)
{
    return {{QStringLiteral("bookId"), b.id.value_or(0)},
            {QStringLiteral("title"), b.title.value_or(QString())},
            {QStringLiteral("cover"), b.cover.value_or(QString())},
            {QStringLiteral("categoryId"), b.categoryId.value_or(0)},
            {QStringLiteral("read"), b.isRead},
            {QStringLiteral("book"), b.toVariantMap()}};
}

// Absent optional fields become 0 or an empty string, so a delegate does not meet an undefined
// value.
PagedListModel<BookModel, int>::Roles bookListRoles()
{
    return {{"bookId", [](const BookModel &b) { return QVariant(b.id.value_or(0)); }},
           {"title", [](const BookModel &b) { return QVariant(b.title.value_or(QString())); }},
           {"cover", [](const BookModel &b) { return QVariant(b.cover.value_or(QString())); }},
           {"categoryId", [](const BookModel &b) { return QVariant(b.categoryId.value_or(0)); }},
           {"read", [](const BookModel &b) { return QVariant(b.isRead); }},
           {"book", [](const BookModel &b) { return QVariant(b.toVariantMap()); }}};
}

} // namespace

BookListModel::BookListModel(QObject *parent)
    : MarkedListModel<BookModel, int>(&BookListModel::keyOf, bookListRoles(), parent)
{
}

// No key function is passed here, because the store already brings the one it was made with.
BookListModel::BookListModel(std::shared_ptr<BookStore> store, QObject *parent)
    : MarkedListModel<BookModel, int>(std::move(store), bookListRoles(), parent)
{
}

// Uses the same keyOf as an unshared list, so setRead and moveToEnd find a book by the same id in
// either kind.
std::shared_ptr<BookStore> BookListModel::makeStore()
{
    return std::make_shared<BookStore>(&BookListModel::keyOf);
}

QVariantList BookListModel::toMaps(const QList<BookModel> &books)
{
    QVariantList list;
    for (const BookModel &book : books)
        list << bookRoles(book);
    return list;
}

LibraryCategoryListModel::LibraryCategoryListModel(QObject *parent)
    : PagedListModel<LibraryCategoryModel, int>(
          [](const LibraryCategoryModel &c) { return c.id.value_or(0); },
          {{"categoryId", [](const LibraryCategoryModel &c) { return QVariant(c.id.value_or(0)); }},
           {"title", [](const LibraryCategoryModel &c) { return QVariant(c.title.value_or(QString())); }},
           {"image", [](const LibraryCategoryModel &c) { return QVariant(c.image.value_or(QString())); }},
           {"itemsCount", [](const LibraryCategoryModel &c) { return QVariant(c.itemsCount.value_or(QString())); }},
           {"books", [](const LibraryCategoryModel &c) {
                // The maps are built anew whenever this role is read; a category without books
                // gives an empty list.
                return QVariant(BookListModel::toMaps(c.books.value_or(QList<BookModel>{})));
            }}},
          parent)
{
}

} // namespace tamsel
