#pragma once

#include "features/library/data/models/book_model.h"

#include <memory>
#include <optional>

namespace tamsel {

class DatabaseHelper;
class SharedPrefHelper;

// The device's copy of the library (tables BOOKS_CATEGORIES and BOOKS, written once, with the
// member's read marks and order inside it) and the last page read of each book
// (BOOKSLASTPAGES). Every operation throws DatabaseError on an SQL error.
class LibraryLocalService {
public:
    LibraryLocalService(std::shared_ptr<DatabaseHelper> db, std::shared_ptr<SharedPrefHelper> prefs)
        : m_db(std::move(db)), m_prefs(std::move(prefs))
    {
    }

    // The copy as an answer: success, "Success", the categories in table order, each with
    // its books in their order. Both tables are written to the debug log first.
    LibraryResponse getLibraryData();
    // Replaces the copy (in one transaction) and stamps it with the current time.
    void insertBooksInDatabase(const QList<LibraryCategoryModel> &categories);
    void clearLibraryTables();
    bool isLibraryCached() const;
    void updateBookOrder(int bookId, int order);
    void updateBookRead(int bookId, bool isRead);
    void saveLastReadPage(int bookId, int page);
    // The last page read of the book, when one was kept.
    std::optional<int> lastReadPage(int bookId);

private:
    std::shared_ptr<DatabaseHelper> m_db;
    std::shared_ptr<SharedPrefHelper> m_prefs;
};

} // namespace tamsel
