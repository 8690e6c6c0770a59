/*
 * Keeps the bookmark list in step with the repository and turns the repository's exceptions into
 * states, log lines or toasts. A load runs inside the call: it empties the model, reads, sorts and
 * refills it. A save goes straight to the repository and leaves the model alone, so a new bookmark
 * shows after the next load. A delete works the other way round: the row leaves the model now and
 * the stored one goes later from the event loop. Choosing a row either signals the page to an open
 * reader or pushes the reader's route.
 */
#include "features/library/presentation/bookmarks/bookmarks_cubit.h"

#include "core/logging/app_log.h"
#include "core/router/root_navigator.h"
#include "core/utilities/app_session.h"
#include "core/utilities/toast_service.h"
#include "features/library/data/models/book_model.h"
#include "features/library/data/repo/bookmarks_repository.h"

#include <QCoreApplication>

#include <algorithm>

namespace tamsel {

using namespace library;

// A bookmark without an id gets key 0, a value startDelete refuses, so such a row can be shown but
// not deleted.
BookmarksListModel::BookmarksListModel(QObject *parent)
    : PagedListModel<BookmarkModel, int>(
          [](const BookmarkModel &b) { return b.id.value_or(0); },
          {{"bookmarkId", [](const BookmarkModel &b) { return QVariant(b.id.value_or(0)); }},
           {"title", [](const BookmarkModel &b) { return QVariant(b.title); }},
           {"page", [](const BookmarkModel &b) { return QVariant(b.page); }},
           {"bookId", [](const BookmarkModel &b) { return QVariant(b.bookId); }},
           {"fileUrl", [](const BookmarkModel &b) { return QVariant(b.fileUrl); }}},
          parent)
{
}

// The cubit is the model's QObject parent, so the raw pointer in m_model needs no delete of its
// own.
BookmarksCubit::BookmarksCubit(std::shared_ptr<BookmarksRepository> repository,
                               std::shared_ptr<ToastService> toasts)
    : Cubit(std::make_shared<const BookmarksInitial>())
    , m_repository(std::move(repository))
    , m_model(new BookmarksListModel(this))
    , m_toasts(std::move(toasts))
{
    connect(m_model, &PagedListModelBase::countChanged, this, &BookmarksCubit::countChanged);
}

BookmarksCubit::~BookmarksCubit() = default;

void BookmarksCubit::getBookmarks(std::optional<int> bookId)
{
    // Emptied before the read, so one book's rows never stand under another's heading while
    // loading; after a failed read the list stays empty.
    m_model->resetItems({}, false);
    setStatus(m_status, LoadStatus::Loading, &BookmarksCubit::statusChanged);
    emitNew<GetBookmarksLoading>();
    try {
        QList<BookmarkModel> bookmarks = m_repository->getBookmarks(bookId).bookmarks;
        // The stable sort compares book ids alone, so bookmarks of one book keep the order the
        // repository gave: books 7, 3, 7 become 3, 7, 7 with the two of book 7 in their old order.
        std::stable_sort(bookmarks.begin(), bookmarks.end(),
                         [](const BookmarkModel &a, const BookmarkModel &b) { return a.bookId < b.bookId; });
        m_model->resetItems(bookmarks, false);
        setStatus(m_status, LoadStatus::Loaded, &BookmarksCubit::statusChanged);
        emitNew<GetBookmarksSuccess>();
    } catch (const std::exception &e) {
        // errorMessage has statusChanged as its notify signal too, so the text must be stored
        // before that signal goes out or a view would read the old one.
        m_errorMessage = QString::fromUtf8(e.what());
        m_status = LoadStatus::Failed;
        emit statusChanged();
        emitNew<GetBookmarksError>(m_errorMessage);
    }
}

// No id is set on the new bookmark, and the caller learns of a failure from the return value,
// since the error state carries no text.
bool BookmarksCubit::saveBookmark(int bookId, const QString &title, const QString &fileUrl, int page)
{
    emitNew<SaveBookmarkLoading>();
    BookmarkModel bookmark;
    bookmark.bookId = bookId;
    bookmark.title = title;
    bookmark.page = page;
    bookmark.fileUrl = fileUrl;
    try {
        m_repository->saveBookmark(bookmark);
        emitNew<SaveBookmarkSuccess>();
        return true;
    } catch (const std::exception &e) {
        qCWarning(lcStorage) << e.what();
        emitNew<SaveBookmarkError>();
        return false;
    }
}

void BookmarksCubit::deleteBookmark(int id)
{
    emitNew<DeleteBookmarkLoading>();
    try {
        // Goes before the model is touched: if it throws, the return below leaves the row where it
        // is.
        startDelete(id);
    } catch (const std::exception &e) {
        qCWarning(lcStorage) << e.what();
        emitNew<DeleteBookmarkError>();
        return;
    }
    // The stored row still exists at this point, so the success state means that the delete is
    // queued, not that it is done.
    m_model->removeByKey(id);
    emitNew<DeleteBookmarkSuccess>();
}

// The row is deleted on the next turn of the event loop, without holding up the list; a failed
// delete is logged only, and the row shows again at the next load.
void BookmarksCubit::startDelete(int id)
{
    if (id <= 0)
        throw BookmarksError(QStringLiteral("Add Bookmark Error: no bookmark %1").arg(id));
    // A copy of the pointer for the lambda, which must not capture this: the cubit may be gone by
    // the time it runs, and the copy keeps the repository alive until then.
    const std::shared_ptr<BookmarksRepository> repository = m_repository;
    // The application object is the context rather than the cubit, so destroying the cubit does
    // not cancel a delete already queued.
    const bool started = QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [repository, id] {
            // deleteBookmark has returned by now and its catch cannot help; an exception must not
            // escape into Qt's event loop.
            try {
                repository->deleteBookmark(id);
            } catch (const std::exception &e) {
                qCWarning(lcStorage) << e.what();
            }
        },
        Qt::QueuedConnection);
    if (!started)
        throw BookmarksError(QStringLiteral("Add Bookmark Error: the delete cannot be started"));
}

void BookmarksCubit::load(int bookId)
{
    // Book id 0 counts as a book here: -1 loads all bookmarks, 0 loads those of book 0.
    getBookmarks(bookId >= 0 ? std::optional<int>(bookId) : std::nullopt);
}

void BookmarksCubit::addBookmark(int bookId, const QString &title, const QString &fileUrl, int page)
{
    if (!saveBookmark(bookId, title, fileUrl, page)) {
        m_toasts->show(tr("The bookmark could not be saved"),
                       ToastStates::error);
        return;
    }
    m_toasts->show(tr("Bookmark added successfully"),
                   ToastStates::success);
}

void BookmarksCubit::remove(int id)
{
    deleteBookmark(id);
}

void BookmarksCubit::choose(int row, bool fromBook)
{
    // The row comes from the view and may be out of date after a reload or a delete, so it is
    // checked against the present count.
    if (row < 0 || row >= count() || isClosed())
        return;
    // Taken by value, so the fields stay valid whatever the slots of pageChosen do to the list.
    const BookmarkModel bookmark = m_model->at(row);
    RootNavigator *navigator = rootNavigator();
    if (fromBook) {
        emit pageChosen(bookmark.bookId, bookmark.page);
        return;
    }
    if (!navigator)
        return;
    // The book is put together from the bookmark alone, without asking the library; lastPage is
    // what carries the bookmarked page to the reader.
    BookModel book;
    book.id = bookmark.bookId;
    book.title = bookmark.title;
    book.file = bookmark.fileUrl;
    book.lastPage = bookmark.page;
    navigator->push(QStringLiteral("/single-book"), book.toVariantMap());
}

} // namespace tamsel
