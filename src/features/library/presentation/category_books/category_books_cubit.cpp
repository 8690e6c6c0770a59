/*
 * Pages through one category's books and falls back on the books embedded in the library's list
 * when the first page fails. The feed drives the loading: it calls fetchBooks for a page number,
 * takes the page into the model and then runs the landing callback, which emits the closing state.
 * Status and count come from the model and are passed on as this cubit's signals. When the library
 * moves a read book, the same book moves to the end here.
 */
#include "features/library/presentation/category_books/category_books_cubit.h"

#include "core/bloc/run_detached.h"
#include "core/models/paged_loader.h"
#include "features/library/data/repo/library_repository.h"
#include "features/library/presentation/library_cubit.h"

namespace tamsel {

using namespace library;

// With a library, the list is built on that library's book store; without one it makes a store of
// its own.
CategoryBooksCubit::CategoryBooksCubit(std::shared_ptr<LibraryRepository> repository, std::shared_ptr<LibraryCubit> library)
    : Cubit(std::make_shared<const CategoryBooksInitial>())
    , m_repository(std::move(repository))
    , m_library(std::move(library))
    , m_model(new BookListModel(m_library ? m_library->bookStore() : BookListModel::makeStore(), this))
    , m_feed(
          m_model, [this] { return begin(); }, [this](int page) { return fetchBooks(page); }, "category books")
{
    connect(m_model, &PagedListModelBase::countChanged, this, &CategoryBooksCubit::countChanged);
    connect(m_model, &PagedListModelBase::statusChanged, this, &CategoryBooksCubit::statusChanged);
    // An embedded page lands like any other, so m_embedded is what tells the two apart: books are
    // on show, yet the state is still GetBooksError.
    m_feed.onLanded([this] {
        if (m_embedded)
            emitNew<GetBooksError>();
        else
            emitNew<GetBooksSuccess>();
    });
    if (m_library) {
        connect(m_library.get(), &LibraryCubit::bookMoved, this, &CategoryBooksCubit::moveReadBookToBottom);
    }
}

CategoryBooksCubit::~CategoryBooksCubit() = default;

QCoro::Task<void> CategoryBooksCubit::getBooks(int categoryId)
{
    // Must be set before the load starts, because the feed hands fetchBooks a page number and
    // nothing else.
    m_categoryId = categoryId;
    return m_feed.load();
}

QCoro::Task<FetchedPage<BookModel>> CategoryBooksCubit::fetchBooks(int page)
{
    const auto op = begin();
    emitNew<GetBooksLoading>();
    auto result = co_await m_repository->getBooks(m_categoryId, page);
    // Cleared on each answer, so a fallback from an earlier load does not turn a later success
    // into an error state.
    m_embedded = false;
    if (result.isSuccess() && result.data().success && result.data().data)
        co_return FetchedPage<BookModel>{std::move(*result.data().data).itemsOrEmpty(), result.data().data->hasMore(), {}};
    // A failed first page shows the category's books from the library's list, and the
    // paging ends; a failed later page keeps what is shown (the view's end asks again).
    if (m_model->count() == 0 && m_library) {
        // Returned as an ordinary page with no error and nothing more to come, which ends the
        // paging.
        m_embedded = true;
        co_return FetchedPage<BookModel>{m_library->embeddedBooks(m_categoryId), false, {}};
    }
    emitNew<GetBooksError>();
    co_return FetchedPage<BookModel>::failed(QString());
}

void CategoryBooksCubit::moveReadBookToBottom(int bookId)
{
    // The signal names a book that this list may not hold; the state is emitted only when a row
    // really moved.
    if (m_model->moveToEnd(bookId))
        emitNew<MoveBook>();
}

void CategoryBooksCubit::scroll(qreal position, qreal maxExtent)
{
    // Nothing to page before the first page has listed a book.
    if (m_model->count() > 0 && paging::isAtEnd(position, maxExtent))
        runDetached(getBooks(m_categoryId), "category books");
}

void CategoryBooksCubit::open(int categoryId)
{
    // A list that already has rows is kept as it is, so coming back to the page does not fetch
    // again.
    if (m_model->count() == 0)
        runDetached(getBooks(categoryId), "category books");
}

} // namespace tamsel
