/*
 * Holds the text rules around a post: collecting and splitting hashtags, naming a downloaded
 * attachment and listing the report reasons. The functions keep no state and can be called in any
 * order.
 */
#include "shared/community/post_rules.h"

#include "core/utilities/hashtags.h"

#include <QCoreApplication>
#include <QUrl>

namespace tamsel::post_rules {

namespace {
constexpr qsizetype kMaxNameLength = 100;

// Replaces character by character, so the length is kept up to maxLength. It works on UTF-16
// units: an emoji made of two units becomes "__".
QString keepSafe(const QString &text, qsizetype maxLength)
{
    QString out;
    for (const QChar c : text) {
        if (out.size() >= maxLength)
            break;
        const bool safe = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == QLatin1Char('_');
        out += safe ? c : QLatin1Char('_');
    }
    return out;
}

} // namespace

QStringList inlineHashtags(const QString &text)
{
    QStringList tags;
    for (const QString &tag : hashtags::extract(text)) {
        // The first spelling met is the one kept; later ones differing only in case are skipped.
        if (!tags.contains(tag, Qt::CaseInsensitive))
            tags << tag;
    }
    return tags;
}

QStringList hashtagFieldEntries(const QString &text)
{
    // Splitting an empty string while keeping empty parts would give one empty entry, not an empty
    // list.
    if (text.isEmpty())
        return {};
    return text.trimmed().split(QLatin1Char(' '), Qt::KeepEmptyParts);
}

QString mediaFileName(const QString &url, const QString &mimeType)
{
    const QString path = QUrl(url).path(QUrl::FullyDecoded);
    const QString segment = path.section(QLatin1Char('/'), -1);
    // Cuts at the first dot: "my photo.final.jpg" with type "image/png; q=1" becomes "my_photo",
    // then "my_photo.png".
    QString name = keepSafe(segment.section(QLatin1Char('.'), 0, 0), kMaxNameLength);
    // Happens when the path ends in "/" or the segment starts with a dot.
    if (name.isEmpty())
        name = QStringLiteral("attachment");
    // Characters such as "+" are replaced here too: "image/svg+xml" gives "svg_xml".
    const QString subtype = keepSafe(mimeType.section(QLatin1Char('/'), -1).section(QLatin1Char(';'), 0, 0).trimmed(), 10);
    if (!subtype.isEmpty())
        name += QLatin1Char('.') + subtype.toLower();
    return name;
}

QStringList reportReasons()
{
    return {QCoreApplication::translate("PostRules", "Verbal Abuse"),
            QCoreApplication::translate("PostRules", "Impersonation"),
            QCoreApplication::translate("PostRules", "Sexual Content"),
            QCoreApplication::translate("PostRules", "Sharing private links"),
            QCoreApplication::translate("PostRules", "False information"),
            QCoreApplication::translate("PostRules", "Inciting arguments")};
}

} // namespace tamsel::post_rules
