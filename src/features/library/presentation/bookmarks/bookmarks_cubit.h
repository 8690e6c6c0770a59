#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "core/models/paged_list_model.h"
#include "features/library/data/models/bookmark_model.h"

#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tamsel {

class ToastService;
class BookmarksRepository;

namespace library {
TAMSEL_SIMPLE_STATE(BookmarksInitial)
TAMSEL_SIMPLE_STATE(GetBookmarksLoading)
TAMSEL_SIMPLE_STATE(GetBookmarksSuccess)
TAMSEL_MESSAGE_STATE(GetBookmarksError)
TAMSEL_SIMPLE_STATE(SaveBookmarkLoading)
TAMSEL_SIMPLE_STATE(SaveBookmarkSuccess)
TAMSEL_SIMPLE_STATE(SaveBookmarkError)
TAMSEL_SIMPLE_STATE(DeleteBookmarkLoading)
TAMSEL_SIMPLE_STATE(DeleteBookmarkSuccess)
TAMSEL_SIMPLE_STATE(DeleteBookmarkError)
} // namespace library

// The bookmarks list as the view reads it, keyed by id. Roles: bookmarkId, title, page,
// bookId, fileUrl.
class BookmarksListModel : public PagedListModel<BookmarkModel, int> {
public:
    explicit BookmarksListModel(QObject *parent = nullptr);
};

// The page bookmarks of the whole run: the list a bookmarks page shows (one book's or all,
// lower book ids first), saving one from the reader and deleting one.
class BookmarksCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(PagedListModelBase *bookmarks READ bookmarksList CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)

public:
    explicit BookmarksCubit(std::shared_ptr<BookmarksRepository> repository,
                            std::shared_ptr<ToastService> toasts);
    ~BookmarksCubit() override;

    // Loads one book's bookmarks, or all without a book.
    void getBookmarks(std::optional<int> bookId);
    // Saves a bookmark on the page; the list is read again when a bookmarks page opens.
    // False when the bookmark could not be stored.
    bool saveBookmark(int bookId, const QString &title, const QString &fileUrl, int page);
    // Takes the bookmark out of the list at once and, on the next turn of the event loop, out
    // of the table. A delete that cannot be started (no such row id) changes nothing.
    void deleteBookmark(int id);

    // For the view. `bookId` below 0: every book.
    Q_INVOKABLE void load(int bookId);
    // The reader's "Add Bookmark": saves, and says so whatever the outcome.
    Q_INVOKABLE void addBookmark(int bookId, const QString &title, const QString &fileUrl, int page);
    Q_INVOKABLE void remove(int id);
    // A bookmark was chosen. From a book's own list the reader underneath jumps to the page
    // (pageChosen); from the library's list the book opens at that page.
    Q_INVOKABLE void choose(int row, bool fromBook);

    const QList<BookmarkModel> &items() const { return m_model->items(); }
    PagedListModelBase *bookmarksList() const { return m_model; }
    int count() const { return m_model->count(); }
    LoadStatus status() const { return m_status; }
    QString errorMessage() const { return m_errorMessage; }

signals:
    void countChanged();
    void statusChanged();
    void pageChosen(int bookId, int page);

private:
    void startDelete(int id);

    std::shared_ptr<BookmarksRepository> m_repository;
    BookmarksListModel *m_model;
    LoadStatus m_status = LoadStatus::Idle;
    QString m_errorMessage;
    std::shared_ptr<ToastService> m_toasts;
};

} // namespace tamsel
