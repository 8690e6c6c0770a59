/*
 * Pages through one category's books with a loader that hands out a ticket for each page. getBooks
 * asks for a ticket, awaits the repository and gives the ticket back with the rows; without a
 * ticket it ends at once, so repeated scroll events do no harm. The status is kept here and set by
 * hand beside each state. The list has its own copies of the books, so read marks and moves made
 * in the library reach it through signals.
 */
#include "features/library/presentation/category_books_cubit.h"

#include "core/bloc/run_detached.h"
#include "features/library/data/repo/library_repository.h"
#include "features/library/presentation/library_cubit.h"

namespace tamsel {

using namespace library;

CategoryBooksCubit::CategoryBooksCubit(std::shared_ptr<LibraryRepository> repository, std::shared_ptr<LibraryCubit> library)
    : Cubit(std::make_shared<const CategoryBooksInitial>())
    , m_repository(std::move(repository))
    , m_library(std::move(library))
    , m_model(new BookListModel(this))
    , m_loader(m_model)
{
    connect(m_model, &PagedListModelBase::countChanged, this, &CategoryBooksCubit::countChanged);
    if (m_library) {
        // Both connections have this cubit as receiver, so Qt drops them when it is destroyed,
        // even if the library lives on.
        connect(m_library.get(), &LibraryCubit::bookMoved, this, &CategoryBooksCubit::moveReadBookToBottom);
        connect(m_library.get(), &LibraryCubit::bookRead, this, [this](int bookId, bool read) { m_model->setRead(bookId, read); });
    }
}

CategoryBooksCubit::~CategoryBooksCubit() = default;

QCoro::Task<void> CategoryBooksCubit::getBooks(int categoryId)
{
    const auto op = begin();
    // Remembered for scroll, which gets no category from the view.
    m_categoryId = categoryId;
    // The ticket also fixes the page number, so the request and the rows taken later belong to the
    // same page.
    const auto ticket = m_loader.start();
    if (!ticket)
        co_return; // a page is on its way, or the last one has come
    setStatus(m_status, LoadStatus::Loading, &CategoryBooksCubit::statusChanged);
    emitNew<GetBooksLoading>();
    const auto result = co_await m_repository->getBooks(categoryId, ticket.page());
    if (result.isSuccess() && result.data().success && result.data().data) {
        // Rows go in before the status and the state change, so whoever reacts to either finds
        // them in the list.
        m_loader.take(ticket, result.data().data->itemsOrEmpty(), result.data().data->hasMore());
        setStatus(m_status, LoadStatus::Loaded, &CategoryBooksCubit::statusChanged);
        emitNew<GetBooksSuccess>();
        co_return;
    }
    // A failed first page shows the category's books from the library's list, and the
    // paging ends; a failed later page keeps what is shown (the next scroll asks again).
    if (m_model->count() == 0 && m_library) {
        // The status becomes Loaded because there is a list to show, though the state emitted
        // below is still GetBooksError; false for more pages stops the loader from asking again.
        m_loader.take(ticket, m_library->embeddedBooks(categoryId), false);
        setStatus(m_status, LoadStatus::Loaded, &CategoryBooksCubit::statusChanged);
    } else {
        // The ticket is not handed to take on this path, so no rows are added.
        setStatus(m_status, LoadStatus::Failed, &CategoryBooksCubit::statusChanged);
    }
    emitNew<GetBooksError>();
}

void CategoryBooksCubit::moveReadBookToBottom(int bookId)
{
    // False for a book this list has not loaded, and then no state is emitted.
    if (m_model->moveToEnd(bookId))
        emitNew<MoveBook>();
}

void CategoryBooksCubit::open(int categoryId)
{
    if (m_model->count() == 0)
        runDetached(getBooks(categoryId), "category books");
}

void CategoryBooksCubit::scroll(qreal position, qreal maxExtent)
{
    // Until open has listed something m_categoryId may still be 0, and an empty grid counts as
    // being at its end; the count check keeps that from starting a request.
    if (count() > 0 && paging::isAtEnd(position, maxExtent))
        runDetached(getBooks(m_categoryId), "category books page");
}

} // namespace tamsel
