#pragma once

#include "core/network/models/api_response.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tamsel {

// One book of the library. `categoryId` is the category the book was read under (the
// caller's), `lastPage` the page index the reader opens at.
struct BookModel {
    std::optional<int> id;
    std::optional<int> categoryId;
    std::optional<QString> title;
    std::optional<QString> cover;
    std::optional<QString> coverExtension;
    QString rating = QStringLiteral("0.0"); // the JSON value as text: 4.5 gives "4.5", 3 gives "3"
    std::optional<int> ratersCount;
    std::optional<bool> isRated;
    bool isRead = false;
    std::optional<QString> file;
    int lastPage = 0;

    // A value of the wrong JSON type throws JsonTypeError.
    static BookModel fromJson(const QJsonObject &json, std::optional<int> categoryId);
    // A row of the table BOOKS.
    static BookModel fromDatabase(const QVariantMap &row);
    // The book as it travels to the reader's page, and back.
    QVariantMap toVariantMap() const;
    static BookModel fromVariantMap(const QVariantMap &map);

    bool operator==(const BookModel &) const = default;
};

// A category of books with the books the server embeds in it.
struct LibraryCategoryModel {
    std::optional<int> id;
    std::optional<QString> image;
    std::optional<QString> title;
    std::optional<QString> itemsCount; // shown as it comes
    std::optional<QList<BookModel>> books;

    static LibraryCategoryModel fromJson(const QJsonObject &json);
    bool operator==(const LibraryCategoryModel &) const = default;
};

// A plain file name for a downloaded book: the title without path separators, control or
// reserved characters, at most 100 characters, with ".pdf"; "book-<id>.pdf" when nothing of
// the title is left.
QString bookDownloadFileName(const QString &title, int bookId);

using LibraryData = Page<LibraryCategoryModel, JsonReading::Strict>;

// The library's categories (GET /books). `success` must be present.
struct LibraryResponse {
    bool success = false;
    QString message;
    std::optional<LibraryData> data;

    static LibraryResponse fromJson(const QJsonObject &json);
    bool operator==(const LibraryResponse &) const = default;
};

// A category's books (GET /books?category=): `data.category.id` is every book's category.
struct BooksData {
    int categoryId = 0;
    std::optional<QList<BookModel>> items;
    std::optional<PaginateModel> paginate;

    bool hasMore() const { return paginate && paginate->hasMore; }
    QList<BookModel> itemsOrEmpty() const & { return items.value_or(QList<BookModel>{}); }
    QList<BookModel> itemsOrEmpty() && { return items ? std::move(*items) : QList<BookModel>{}; }
    static BooksData fromJson(const QJsonObject &json);
    bool operator==(const BooksData &) const = default;
};
using BooksResponse = ApiResponse<BooksData, JsonReading::Strict>;

} // namespace tamsel
