/*
 * Reads, adds and deletes page bookmarks in one table. The service does the table work and turns
 * rows into models; the repository forwards each call to it and rethrows a standard exception as
 * BookmarksError with a prefix, so callers have one error type to catch.
 */
#include "features/library/data/repo/bookmarks_repository.h"

#include "core/helpers/database_helper.h"

namespace tamsel {

namespace {
const QString kBookmarksTable = QStringLiteral("BOOKMARKS");
}

BookmarksResponse BookmarksService::getBookmarks(std::optional<int> bookId)
{
    // The test is whether an id was given, not its value: 0 still filters by book_id = 0, and only
    // an empty optional selects the whole table.
    const QList<QVariantMap> rows = bookId ? m_db->getFromDatabase(kBookmarksTable, QStringLiteral("book_id = ?"), {*bookId},
                                                                   QStringLiteral("id"))
                                           : m_db->getFromDatabase(kBookmarksTable, {}, {}, QStringLiteral("id"));
    BookmarksResponse response;
    for (const QVariantMap &row : rows) {
        const BookmarkModel bookmark = BookmarkModel::fromJson(row);
        // The rows were all fetched before the loop, so deleting one here does not disturb the
        // iteration. A row without an id cannot be addressed for deletion and is only skipped.
        if (bookmark.fileUrl.isEmpty()) {
            if (bookmark.id)
                deleteBookmark(*bookmark.id);
            continue;
        }
        response.bookmarks << bookmark;
    }
    return response;
}

void BookmarksService::saveBookmark(const BookmarkModel &bookmark)
{
    m_db->insertIntoDatabase(bookmark.toJson(), kBookmarksTable);
}

void BookmarksService::deleteBookmark(int id)
{
    m_db->deleteRecord(kBookmarksTable, id);
}

BookmarksResponse BookmarksRepository::getBookmarks(std::optional<int> bookId)
{
    // An exception thrown while clearing out an unusable row also lands here and fails the whole
    // read.
    try {
        return m_service->getBookmarks(bookId);
    } catch (const std::exception &e) {
        throw BookmarksError(QStringLiteral("Get Bookmarks Error: ") + QString::fromUtf8(e.what()));
    }
}

void BookmarksRepository::saveBookmark(const BookmarkModel &bookmark)
{
    try {
        m_service->saveBookmark(bookmark);
    } catch (const std::exception &e) {
        throw BookmarksError(QStringLiteral("Add Bookmark Error: ") + QString::fromUtf8(e.what()));
    }
}

void BookmarksRepository::deleteBookmark(int id)
{
    try {
        m_service->deleteBookmark(id);
    } catch (const std::exception &e) {
        throw BookmarksError(QStringLiteral("Add Bookmark Error: ") + QString::fromUtf8(e.what()));
    }
}

} // namespace tamsel
