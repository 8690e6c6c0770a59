#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tamsel {

// A page bookmark of a book, kept on the device only (table BOOKMARKS).
struct BookmarkModel {
    std::optional<int> id; // none for a new bookmark: the table numbers it
    QString title;
    int page = 0; // the page index the reader reported (0 is the first page)
    int bookId = 0;
    QString fileUrl;

    // A row of the table.
    static BookmarkModel fromJson(const QVariantMap &row);
    // A row to write: id, title, page, book_id, file_url (no id for a new one).
    QVariantMap toJson() const;

    bool operator==(const BookmarkModel &) const = default;
};

struct BookmarksResponse {
    QList<BookmarkModel> bookmarks;
};

} // namespace tamsel
