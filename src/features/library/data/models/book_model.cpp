/*
 * Converts library data between JSON replies, database rows, variant maps and the book models, and
 * derives file names for downloads. The JSON readers nest: a response or category reads its own
 * fields, then passes its list to booksOf, which builds each book with the category's id. Required
 * fields and lists of the wrong shape throw JsonTypeError, while optional fields stay unset. The
 * database and variant map readers do not throw such errors; a value they cannot convert becomes
 * unset, false or 0.
 */
#include "features/library/data/models/book_model.h"

#include "core/utilities/json_fields.h"

#include <QJsonArray>

namespace tamsel {

namespace {

// One element that is not an object rejects the whole list, so callers never get a partial one.
// They test for an absent value first, since anything but an array throws here.
QList<BookModel> booksOf(const QJsonValue &value, std::optional<int> categoryId)
{
    if (!value.isArray())
        throw JsonTypeError::mismatch(value, "List<dynamic>?");
    QList<BookModel> books;
    for (const QJsonValue &item : value.toArray()) {
        if (!item.isObject())
            throw JsonTypeError::mismatch(item, "Map<String, dynamic>");
        books << BookModel::fromJson(item.toObject(), categoryId);
    }
    return books;
}

// An unset text becomes an invalid QVariant, which optionalText reads back as unset, so it stays
// distinct from an empty text.
QVariant orNone(const std::optional<QString> &value)
{
    return value ? QVariant(*value) : QVariant();
}

std::optional<QString> optionalText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}

std::optional<int> intOf(const QVariant &value)
{
    bool ok = false;
    const int n = value.toInt(&ok);
    // A typed null, such as an SQL NULL in a number column, can convert to 0 with ok set; the null
    // check keeps it from passing as id 0.
    return ok && !value.isNull() ? std::optional<int>(n) : std::nullopt;
}

} // namespace

BookModel BookModel::fromJson(const QJsonObject &json, std::optional<int> categoryId)
{
    BookModel b;
    b.id = json::optInt(json, "id");
    // Comes from the enclosing category, not from the book's own JSON.
    b.categoryId = categoryId;
    b.title = json::optString(json, "title");
    b.cover = json::optString(json, "cover");
    b.coverExtension = json::optString(json, "cover_extension");
    const QJsonValue rating = json::field(json, "rating");
    if (!json::absent(rating))
        b.rating = json::anyText(rating);
    b.ratersCount = json::optInt(json, "raters_count");
    b.isRated = json::optBool(json, "is_rated");
    b.isRead = json::boolOr(json, "is_read", false);
    b.file = json::optString(json, "file");
    return b;
}

BookModel BookModel::fromDatabase(const QVariantMap &row)
{
    BookModel b;
    b.id = intOf(row.value(QStringLiteral("book_id")));
    b.title = optionalText(row.value(QStringLiteral("book_title")));
    b.categoryId = intOf(row.value(QStringLiteral("categoryId")));
    b.cover = optionalText(row.value(QStringLiteral("cover")));
    b.coverExtension = optionalText(row.value(QStringLiteral("cover_extension")));
    b.file = optionalText(row.value(QStringLiteral("file_url")));
    // Just 1 counts as read; a missing column converts to 0 and so means unread.
    b.isRead = row.value(QStringLiteral("read")).toInt() == 1;
    return b;
}

// Carries seven values under the keys fromVariantMap reads. The cover extension and the rating
// fields are not among them, so a book rebuilt from the map has those at their defaults.
QVariantMap BookModel::toVariantMap() const
{
    return {{QStringLiteral("id"), id ? QVariant(*id) : QVariant()},
            {QStringLiteral("categoryId"), categoryId ? QVariant(*categoryId) : QVariant()},
            {QStringLiteral("title"), orNone(title)},
            {QStringLiteral("cover"), orNone(cover)},
            {QStringLiteral("file"), orNone(file)},
            {QStringLiteral("isRead"), isRead},
            {QStringLiteral("lastPage"), lastPage}};
}

BookModel BookModel::fromVariantMap(const QVariantMap &map)
{
    BookModel b;
    b.id = intOf(map.value(QStringLiteral("id")));
    b.categoryId = intOf(map.value(QStringLiteral("categoryId")));
    b.title = optionalText(map.value(QStringLiteral("title")));
    b.cover = optionalText(map.value(QStringLiteral("cover")));
    b.file = optionalText(map.value(QStringLiteral("file")));
    b.isRead = map.value(QStringLiteral("isRead")).toBool();
    // A missing page number becomes 0, and a negative one is raised to 0.
    b.lastPage = std::max(0, map.value(QStringLiteral("lastPage")).toInt());
    return b;
}

LibraryCategoryModel LibraryCategoryModel::fromJson(const QJsonObject &json)
{
    LibraryCategoryModel c;
    c.id = json::optInt(json, "id");
    c.image = json::optString(json, "image");
    c.title = json::optString(json, "title");
    c.itemsCount = json::optString(json, "items_count");
    const QJsonValue books = json::field(json, "books");
    // The id has to be read before this point, because each book is stamped with it.
    if (!json::absent(books))
        c.books = booksOf(books, c.id);
    return c;
}

LibraryResponse LibraryResponse::fromJson(const QJsonObject &json)
{
    LibraryResponse response;
    const auto success = json::optBool(json, "success");
    // The success flag is the one field this level insists on; a reply without data is accepted
    // and leaves data at its default.
    if (!success)
        throw JsonTypeError::mismatch(json.value(QLatin1String("success")), "bool");
    response.success = *success;
    response.message = json::stringOr(json, "message", QString());
    if (const auto data = json::optObject(json, "data"))
        response.data = LibraryData::fromJson(*data);
    return response;
}

BooksData BooksData::fromJson(const QJsonObject &json)
{
    BooksData data;
    const auto category = json::optObject(json, "category");
    if (!category)
        throw JsonTypeError::mismatch(json.value(QLatin1String("category")), "Map<String, dynamic>");
    const auto id = json::optInt(*category, "id");
    // The id is required because the listed books take it as their category.
    if (!id)
        throw JsonTypeError::mismatch(category->value(QLatin1String("id")), "int");
    data.categoryId = *id;
    const QJsonValue items = json::field(json, "items");
    if (!json::absent(items))
        data.items = booksOf(items, data.categoryId);
    if (const auto paginate = json::optObject(json, "paginate"))
        data.paginate = PaginateModel::fromJson(*paginate);
    return data;
}

QString bookDownloadFileName(const QString &title, int bookId)
{
    static const QString kReserved = QStringLiteral("/\\:*?\"<>|");
    QString name;
    // Through UTF-8 and back: a lone surrogate becomes U+FFFD.
    for (const QChar c : QString::fromUtf8(title.toUtf8())) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || kReserved.contains(c))
            name += QLatin1Char(' ');
        else
            name += c;
    }
    // Collapses the runs of spaces that the replacements may have left.
    name = name.simplified();
    // No hidden file, and never "." or "..".
    while (!name.isEmpty() && (name.front() == QLatin1Char('.') || name.front().isSpace()))
        name.remove(0, 1);
    // Dropped in any letter case, so that the suffix added at the end is not doubled.
    if (name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        name.chop(4);
    name = name.left(100);
    // The cut counts UTF-16 units and can split a surrogate pair, such as an emoji at positions
    // 100 and 101; the orphaned first half is removed.
    if (!name.isEmpty() && name.back().isHighSurrogate())
        name.chop(1);
    name = name.trimmed();
    if (name.isEmpty())
        return QStringLiteral("book-%1.pdf").arg(bookId);
    return name + QStringLiteral(".pdf");
}

} // namespace tamsel
