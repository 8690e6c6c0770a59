#pragma once

#include "features/library/data/models/bookmark_model.h"

#include <QVariantList>

#include <memory>
#include <optional>
#include <stdexcept>

namespace tamsel {

class DatabaseHelper;

// A bookmark operation that failed; the text says which ("Get Bookmarks Error: ...").
class BookmarksError : public std::runtime_error {
public:
    explicit BookmarksError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// The page bookmarks in the table BOOKMARKS. A bookmark is unique per book and page: saving
// one on a page of a book already bookmarked replaces that one only.
class BookmarksService {
public:
    explicit BookmarksService(std::shared_ptr<DatabaseHelper> db) : m_db(std::move(db)) {}

    // The bookmarks of one book, or all, in table order. A row without a file address is
    // deleted and left out (it could not reopen its book).
    BookmarksResponse getBookmarks(std::optional<int> bookId);
    void saveBookmark(const BookmarkModel &bookmark);
    void deleteBookmark(int id);

private:
    std::shared_ptr<DatabaseHelper> m_db;
};

// The bookmarks with the errors of the table as BookmarksError.
class BookmarksRepository {
public:
    explicit BookmarksRepository(std::shared_ptr<BookmarksService> service) : m_service(std::move(service)) {}

    BookmarksResponse getBookmarks(std::optional<int> bookId);
    void saveBookmark(const BookmarkModel &bookmark);
    void deleteBookmark(int id);

private:
    std::shared_ptr<BookmarksService> m_service;
};

} // namespace tamsel
