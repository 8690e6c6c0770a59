#include "features/library/presentation/single_book/single_book_cubit.h"

#include "core/bloc/run_detached.h"
#include "core/logging/app_log.h"
#include "core/network/download_service.h"
#include "core/utilities/app_session.h"
#include "core/utilities/toast_service.h"
#include "features/library/data/repo/library_repository.h"
#include "features/library/presentation/single_book/book_reader.h"
#include "features/library/presentation/bookmarks/bookmarks_cubit.h"
#include "l10n/localization_helper.h"

#include <QTimer>

namespace tamsel {

using namespace library;

SingleBookCubit::SingleBookCubit(std::shared_ptr<LibraryRepository> repository,
                                 std::shared_ptr<PdfDocument> document,
                                 std::shared_ptr<ToastService> toasts, std::shared_ptr<BookmarksCubit> bookmarks)
    : Cubit(std::make_shared<const SingleBookInitial>())
    , m_repository(std::move(repository))
    , m_reader(new BookReader(std::move(document), this))
    , m_toasts(std::move(toasts))
{
    connect(this, &SingleBookCubit::statusChanged, this, &SingleBookCubit::failureTextChanged);
    connect(LocalizationHelper::instance(), &LocalizationHelper::languageChanged, this,
            &SingleBookCubit::failureTextChanged);
    // A bookmark chosen in this book's list: the reader jumps to its page.
    if (bookmarks) {
        connect(bookmarks.get(), &BookmarksCubit::pageChosen, this, [this](int bookId, int page) {
            if (m_book && m_book->id == bookId)
                goToPage(page);
        });
    }
}

SingleBookCubit::~SingleBookCubit() = default;

// Whatever kept the book from opening (no connection, a broken or oversized file), the word
// is the one about opening it once online.
QString SingleBookCubit::failureText() const
{
    if (m_failure == Failure::None)
        return QString();
    return tr("Open the book once with an internet connection to be able to open it later without an internet connection");
}

void SingleBookCubit::initBook(const BookModel &book)
{
    m_book = book;
    m_lastPage = book.lastPage;
    // A book opened from the library (not at a bookmark's page) opens where it was left.
    if (m_lastPage == 0 && book.id) {
        if (const auto kept = m_repository->lastReadPage(*book.id))
            m_lastPage = std::max(0, *kept);
    }
    emit bookChanged();
}

QCoro::Task<void> SingleBookCubit::loadBook()
{
    const auto op = beginLoad(m_status, &SingleBookCubit::statusChanged, LoadStatus::Loading, LoadStatus::Failed);
    if (!op)
        co_return; // closed
    m_failure = Failure::Unavailable;
    if (!hasFile())
        co_return;
    DownloadService::Progress progress = [this](qint64 received, qint64 total) {
        const int percent = total > 0 ? int(received * 100 / total) : 0;
        if (percent != m_loadPercent) {
            m_loadPercent = percent;
            emit loadPercentChanged();
        }
    };
    QCoro::Task<NetworkResult<QString>> fetching = m_repository->bookFile(fileUrl(), std::move(progress));
    const NetworkResult<QString> fetched = co_await std::move(fetching);
    if (fetched.isFailure()) {
        qCWarning(lcNet) << "the book's file cannot be had:" << NetworkExceptions::caseName(fetched.error().kind());
        if (fetched.error().is(NetworkExceptions::Case::answerTooLarge))
            m_failure = Failure::TooLarge;
        co_return; // Failed
    }
    const QString path = fetched.data();
    if (!m_reader->open(path)) {
        qCWarning(lcStorage) << "the book's file is not a readable PDF";
        // A broken copy in the file cache would answer every later opening, also after the
        // server's file is corrected: it goes, so that the next try fetches the file again.
        m_repository->forgetBookFile(fileUrl());
        m_failure = Failure::Unreadable;
        co_return; // Failed
    }
    m_failure = Failure::None;
    setStatus(m_status, LoadStatus::Loaded, &SingleBookCubit::statusChanged);
    m_currentPage = 0;
    emit pagesChanged();
    // Once the view has laid its pages out, it shows the page to open at (it stands at the
    // first page already).
    QTimer::singleShot(kOpenAtDelayMs, this, [this] {
        if (m_lastPage > 0)
            goToPage(m_lastPage);
    });
}

int SingleBookCubit::totalPages() const
{
    return m_reader->pageCount();
}

void SingleBookCubit::setPages(int page, int total)
{
    Q_UNUSED(total)
    const int bounded = std::clamp(page, 0, std::max(0, totalPages() - 1));
    if (bounded != m_currentPage) {
        m_currentPage = bounded;
        emit pagesChanged();
    }
    emitNew<SetPages>();
}

// Bounded to the book's pages: a request past the last page shows the last one.
void SingleBookCubit::goToPage(int page)
{
    if (totalPages() <= 0)
        return;
    emit pageRequested(std::clamp(page, 0, totalPages() - 1));
}

void SingleBookCubit::nextPage()
{
    if (m_currentPage + 1 < totalPages())
        goToPage(m_currentPage + 1);
    emitNew<SetPages>();
}

void SingleBookCubit::previousPage()
{
    if (m_currentPage > 0)
        goToPage(m_currentPage - 1);
    emitNew<SetPages>();
}

// The typed number is a page index (0 the first page); one past the last page shows the last.
bool SingleBookCubit::jumpToTyped(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    bool ok = false;
    const int number = trimmed.toInt(&ok);
    if (!ok || number < 0 || number > totalPages()) {
        m_toasts->show(tr("Invalid page number"), ToastStates::error);
        return false;
    }
    goToPage(number);
    return true;
}

void SingleBookCubit::open(const QVariant &book)
{
    initBook(BookModel::fromVariantMap(book.toMap()));
    runDetached(loadBook(), "book");
}

void SingleBookCubit::close()
{
    if (!isClosed() && m_book && m_book->id && m_status == LoadStatus::Loaded && m_currentPage != m_lastPage)
        m_repository->saveLastReadPage(*m_book->id, m_currentPage);
    m_reader->close();
    Cubit::close();
}

} // namespace tamsel
