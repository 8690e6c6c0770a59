#pragma once

#include "core/models/marked_list_model.h"
#include "features/library/data/models/book_model.h"

namespace tamsel {

// Each book of the library held once for the lists that show it (the category pages), so that a
// read mark written there shows in every one of them.
using BookStore = KeyedItemStore<BookModel, int>;

// Books as a view reads them, keyed by id. Roles: bookId, title, cover, categoryId, read and
// book (the model as it travels to the reader).
class BookListModel : public MarkedListModel<BookModel, int> {
public:
    explicit BookListModel(QObject *parent = nullptr);
    // A list whose books are held in `store`, shared with the library's other lists.
    explicit BookListModel(std::shared_ptr<BookStore> store, QObject *parent = nullptr);

    static std::shared_ptr<BookStore> makeStore();
    static int keyOf(const BookModel &book) { return book.id.value_or(0); }

    static QVariantList toMaps(const QList<BookModel> &books);
    bool setRead(int bookId, bool read) { return setMark(bookId, &BookModel::isRead, read); }
};

// The library's categories as a view reads them, keyed by id. Roles: categoryId, title,
// image, itemsCount and books (the embedded books, as BookListModel's roles in maps).
class LibraryCategoryListModel : public PagedListModel<LibraryCategoryModel, int> {
public:
    explicit LibraryCategoryListModel(QObject *parent = nullptr);
};

} // namespace tamsel
