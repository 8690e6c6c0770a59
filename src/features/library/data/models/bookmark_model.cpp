/*
 * Converts a bookmark to and from a table row, using the same column names both ways.
 */
#include "features/library/data/models/bookmark_model.h"

namespace tamsel {

BookmarkModel BookmarkModel::fromJson(const QVariantMap &row)
{
    BookmarkModel b;
    const QVariant id = row.value(QStringLiteral("id"));
    // A missing or NULL id leaves the optional empty; toInt alone would turn it into 0.
    if (id.isValid() && !id.isNull())
        b.id = id.toInt();
    b.title = row.value(QStringLiteral("title")).toString();
    b.page = row.value(QStringLiteral("page")).toInt();
    b.bookId = row.value(QStringLiteral("book_id")).toInt();
    b.fileUrl = row.value(QStringLiteral("file_url")).toString();
    return b;
}

QVariantMap BookmarkModel::toJson() const
{
    QVariantMap row{{QStringLiteral("title"), title},
                    {QStringLiteral("page"), page},
                    {QStringLiteral("book_id"), bookId},
                    {QStringLiteral("file_url"), fileUrl}};
    // Leaving the key out, instead of writing 0, lets the table number the row.
    if (id)
        row.insert(QStringLiteral("id"), *id);
    return row;
}

} // namespace tamsel
