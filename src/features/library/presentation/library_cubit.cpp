/*
 * Holds the library's categories with their embedded books, and carries out read marks and book
 * downloads. The feed calls fetchCategories to fill the model, and the view's plain calls start
 * coroutines that run detached. A read mark goes to the server first, then into the lists if
 * accepted, then into the local copy, and last the book moves to the end of its category. Category
 * pages follow through the shared book store, the bookMoved signal and embeddedBooks.
 */
#include "features/library/presentation/library_cubit.h"

#include "core/bloc/run_detached.h"
#include "core/helpers/permissions_helper.h"
#include "core/logging/app_log.h"
#include "core/utilities/app_session.h"
#include "core/utilities/toast_service.h"
#include "features/library/data/repo/library_repository.h"

#include <QFile>

namespace tamsel {

using namespace library;

LibraryCubit::LibraryCubit(std::shared_ptr<LibraryRepository> repository, std::shared_ptr<ToastService> toasts)
    : Cubit(std::make_shared<const LibraryInitial>())
    , m_repository(std::move(repository))
    , m_model(new LibraryCategoryListModel(this))
    , m_feed(
          m_model, [this] { return begin(); }, [this](int page) { return fetchCategories(page); }, "library")
    , m_toasts(std::move(toasts))
{
    connect(m_model, &PagedListModelBase::countChanged, this, &LibraryCubit::countChanged);
    connect(m_model, &PagedListModelBase::statusChanged, this, &LibraryCubit::statusChanged);
    // Success is announced from here and not from fetchCategories, which emits just the loading
    // and error states.
    m_feed.onLanded([this] { emitNew<GetLibraryCategoriesSuccess>(); });
    // Loaded once: the screens ask for the first page only, and show the categories held.
    m_feed.moreWhen([] { return false; });
}

LibraryCubit::~LibraryCubit() = default;

QCoro::Task<FetchedPage<LibraryCategoryModel>> LibraryCubit::fetchCategories(int page)
{
    const auto op = begin();
    emitNew<GetLibraryCategoriesLoading>();
    // Each load starts from an empty list: the page that comes is the list shown.
    m_model->resetItems({}, m_model->hasMore());
    auto result = co_await m_repository->getLibraryCategories(page);
    FetchedPage<LibraryCategoryModel> fetched = fetchedPageOf<LibraryCategoryModel>(std::move(result)); // a refusal ends the load too
    // The error state has to be emitted here, as the landing callback reports nothing but success.
    if (fetched.error)
        emitNew<GetLibraryCategoriesError>(*fetched.error);
    co_return fetched;
}

QCoro::Task<void> LibraryCubit::readBook(int categoryId, int bookId)
{
    const auto op = begin();
    const auto result = co_await m_repository->readBook(bookId);
    if (result.isSuccess() && result.data().status) {
        // The lists change before the state goes out, so a listener that reads them on
        // ChangeReadStatusSuccess sees the new mark.
        setBookRead(bookId, true);
        emitNew<ChangeReadStatusSuccess>(bookId, true);
    } else {
        emitNew<ChangeReadStatusError>();
    }
    // The device's copy keeps the mark also when the server could not be reached.
    m_repository->updateLocalBookRead(bookId, true);
    // Runs after a failed request as well, so the book moves down even when its card shows no
    // mark.
    moveReadBookToBottom(bookId, categoryId);
}

QCoro::Task<void> LibraryCubit::unreadBook(int bookId)
{
    const auto op = begin();
    const auto result = co_await m_repository->unreadBook(bookId);
    if (result.isSuccess() && result.data().status) {
        setBookRead(bookId, false);
        emitNew<ChangeReadStatusSuccess>(bookId, false);
    } else {
        emitNew<ChangeReadStatusError>();
    }
    // Written whatever the server answered, as in readBook; the book keeps its place, since
    // unreading moves nothing back.
    m_repository->updateLocalBookRead(bookId, false);
}

// The card shows a read mark only once the server took it.
void LibraryCubit::setBookRead(int bookId, bool read)
{
    // The one copy every category page's list reads.
    m_books->update(bookId, [read](BookModel &b) { b.isRead = read; });
    // A book may be embedded in more than one category, so the loop does not stop at the first
    // match.
    for (const LibraryCategoryModel &category : m_model->items()) {
        const QList<BookModel> books = category.books.value_or(QList<BookModel>{});
        // Spares categories without the book a needless update. It also protects the lambda below:
        // a category with no books value counts as empty here and is skipped, so *c.books is never
        // dereferenced when unset.
        if (std::none_of(books.begin(), books.end(), [bookId](const BookModel &b) { return b.id == bookId; }))
            continue;
        m_model->update(category.id.value_or(0), [bookId, read](LibraryCategoryModel &c) {
            for (BookModel &b : *c.books) {
                if (b.id == bookId)
                    b.isRead = read;
            }
        });
    }
}

// Changes the embedded list first, then tells the category pages, then stores the new order. If
// the category is unknown or does not embed the book, nothing is emitted or stored.
void LibraryCubit::moveReadBookToBottom(int bookId, int categoryId)
{
    const LibraryCategoryModel *category = m_model->find(categoryId);
    if (!category || !category->books)
        return;
    const QList<BookModel> &books = *category->books;
    // Looked up before the update because the lambda dereferences its own search result without a
    // check.
    const auto it = std::find_if(books.begin(), books.end(), [bookId](const BookModel &b) { return b.id == bookId; });
    if (it == books.end())
        return;
    // Filled inside the update, so the order stored below is the one the model now has.
    QList<BookModel> ordered;
    m_model->update(categoryId, [bookId, &ordered](LibraryCategoryModel &c) {
        QList<BookModel> &list = *c.books;
        const auto at = std::find_if(list.begin(), list.end(), [bookId](const BookModel &b) { return b.id == bookId; });
        // Copied before the erase, which invalidates the iterator.
        const BookModel moved = *at;
        list.erase(at);
        list.append(moved);
        ordered = list;
    });
    emit bookMoved(bookId);
    emitNew<MoveBookState>(bookId);
    // Positions count from 1 and the whole category is rewritten: with books 4, 7, 9 and 4 just
    // read, the list becomes 7, 9, 4 and they are stored as 1, 2, 3.
    for (int i = 0; i < ordered.size(); ++i)
        m_repository->updateLocalBookOrder(ordered.at(i).id.value_or(0), i + 1);
}

// fileName is taken by value because the coroutine outlives the call that starts it, and a
// reference could dangle after the first suspension.
QCoro::Task<void> LibraryCubit::startDownload(QString fileName, int bookId)
{
    const auto op = begin(m_downloading, &LibraryCubit::downloadChanged);
    if (!op)
        co_return; // one download at a time
    if (!PermissionsHelper::checkStoragePermission())
        co_return; // refused: nothing is said
    // Put back to zero and signalled before the request, so the bar does not start at the previous
    // download's last value.
    m_progress = 0;
    emit downloadChanged();
    emitNew<StartDownload>();
    DownloadService::Progress progress = [this](qint64 received, qint64 total) {
        // A total of 0 or less means the size is not known and progress stays at 0; otherwise 256
        // of 1024 bytes gives 0.25.
        m_progress = total > 0 ? double(received) / double(total) : 0.0;
        emit downloadChanged();
        emitNew<DownloadInProgress>(m_progress);
    };
    QCoro::Task<NetworkResult<QString>> downloading = m_repository->downloadBook(fileName, bookId, std::move(progress));
    const NetworkResult<QString> result = co_await std::move(downloading);
    if (result.isFailure()) {
        const QString message = NetworkExceptions::getErrorMessage(result.error());
        // The cubit may have been closed during the wait, and then no toast is shown.
        if (!isClosed())
            m_toasts->show(message, ToastStates::error);
        emitNew<DownloadFailure>(message);
        co_return;
    }
    // The finished file is announced by the download's notification.
    emitNew<DownloadSuccess>();
}

void LibraryCubit::pageOpened()
{
    // Categories that could not be loaded are asked for again when the library opens again.
    if (m_model->count() == 0 && status() == LoadStatus::Failed)
        m_feed.reload();
    else
        m_feed.open();
}

void LibraryCubit::retry()
{
    // Asks again whatever the list holds, unlike pageOpened, which does so only for an empty list
    // after a failure.
    m_feed.reload();
}

void LibraryCubit::markRead(int categoryId, int bookId, bool read)
{
    // The category matters for reading alone, where the book has to move within it.
    if (read)
        runDetached(readBook(categoryId, bookId), "book read mark");
    else
        runDetached(unreadBook(bookId), "book unread mark");
}

void LibraryCubit::download(const QString &title, int bookId)
{
    // The view cannot await a coroutine, so it runs detached and reports through states and
    // downloadChanged.
    runDetached(startDownload(title, bookId), "book download");
}

QStringList LibraryCubit::categoryTitles() const
{
    QStringList titles;
    for (const LibraryCategoryModel &category : m_model->items())
        titles << category.title.value_or(QString());
    return titles;
}

// An unknown category and one without embedded books look the same to the caller: both give an
// empty list.
QList<BookModel> LibraryCubit::embeddedBooks(int categoryId) const
{
    const LibraryCategoryModel *category = m_model->find(categoryId);
    return category ? category->books.value_or(QList<BookModel>{}) : QList<BookModel>{};
}

QVariantList LibraryCubit::booksOf(int categoryId) const
{
    return BookListModel::toMaps(embeddedBooks(categoryId));
}

} // namespace tamsel
