#pragma once

#include "core/models/marked_list_model.h"
#include "features/library/data/models/book_model.h"

namespace tamsel {

// Books as a view reads them, keyed by id. Roles: bookId, title, cover, categoryId, read and
// book (the model as it travels to the reader).
class BookListModel : public MarkedListModel<BookModel, int> {
public:
    explicit BookListModel(QObject *parent = nullptr);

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
