#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "core/models/paged_feed.h"
#include "features/library/presentation/category_books/book_list_model.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class LibraryCubit;
class LibraryRepository;

namespace library {
TAMSEL_SIMPLE_STATE(CategoryBooksInitial)
TAMSEL_SIMPLE_STATE(GetBooksLoading)
TAMSEL_SIMPLE_STATE(GetBooksSuccess)
TAMSEL_SIMPLE_STATE(GetBooksError)
TAMSEL_SIMPLE_STATE(MoveBook)
} // namespace library

// One category's books, ten a page, for the category books page. A failed first page shows
// the books the library's list embeds in the category; a read book moves to the end.
class CategoryBooksCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(PagedListModelBase *books READ booksList CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    // The first page failed: the books shown are the library's copy, an empty grid if none.
    Q_PROPERTY(bool embedded READ embedded NOTIFY statusChanged)

public:
    CategoryBooksCubit(std::shared_ptr<LibraryRepository> repository, std::shared_ptr<LibraryCubit> library);
    ~CategoryBooksCubit() override;

    // The category's next page (the first after open()).
    QCoro::Task<void> getBooks(int categoryId);
    void moveReadBookToBottom(int bookId);

    // For the view.
    Q_INVOKABLE void open(int categoryId);
    // Where the books grid stands after a scroll and the largest position it can take: at its
    // end (or too short to scroll), the category's next page (none while one is on its way or
    // after the last).
    Q_INVOKABLE void scroll(qreal position, qreal maxExtent);

    const QList<BookModel> &items() const { return m_model->items(); }
    PagedListModelBase *booksList() const { return m_model; }
    int count() const { return m_model->count(); }
    LoadStatus status() const { return m_model->status(); }
    bool embedded() const { return m_embedded; }

signals:
    void countChanged();
    void statusChanged();

private:
    QCoro::Task<FetchedPage<BookModel>> fetchBooks(int page);

    std::shared_ptr<LibraryRepository> m_repository;
    std::shared_ptr<LibraryCubit> m_library;
    BookListModel *m_model;
    PagedFeed<BookModel, int> m_feed;
    int m_categoryId = 0;
    bool m_embedded = false; // the page that landed is the library's copy of a failed first page
};

} // namespace tamsel
