#include "core/utilities/hashtags.h"

#include <QRegularExpression>

namespace tamsel::hashtags {

QStringList extract(const QString &text)
{
    // A tag starts the text or follows white space, is "#" and ASCII word characters or
    // Arabic letters, and ends at white space, the end or one of . ! ? , ; :
    static const QString space = QStringLiteral(R"([\s\x{00A0}\x{1680}\x{2000}-\x{200A}\x{2028}\x{2029}\x{202F}\x{205F}\x{3000}])");
    static const QRegularExpression pattern(
        QStringLiteral("(?:^|%1)(#[\\w\\x{0600}-\\x{06FF}\\x{0750}-\\x{077F}\\x{08A0}-\\x{08FF}"
                       "\\x{FB50}-\\x{FDFF}\\x{FE70}-\\x{FEFF}]+)(?=%1|\\z|[.!?,;:])")
            .arg(space));
    QStringList tags;
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QString tag = it.next().captured(1);
        if (tag.size() <= 1)
            continue;
        const QString word = tag.mid(1);
        if (!tags.contains(word, Qt::CaseSensitive))
            tags << word;
    }
    return tags;
}

} // namespace tamsel::hashtags
