// The post rules on any text. Oracles: an inline hashtag is a non-empty word without "#" or
// white space, found in the text after "#", listed once whatever its letter case; the hashtag
// field's entries joined by single spaces give the field's trimmed text; an attachment's name
// is never empty, never "." or "..", and holds only letters, digits, "-", "_" and one "."
// before its extension, so that it cannot leave the folder it is saved in.
#include "fuzz_support.h"
#include "shared/community/post_rules.h"

#include <QSet>

using namespace tamsel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = fuzz::text(data, size);

    QSet<QString> seen;
    for (const QString &tag : post_rules::inlineHashtags(input)) {
        FUZZ_CHECK(!tag.isEmpty());
        FUZZ_CHECK(!tag.contains(QLatin1Char('#')));
        for (const QChar c : tag)
            FUZZ_CHECK(!c.isSpace());
        FUZZ_CHECK(input.contains(QLatin1Char('#') + tag));
        FUZZ_CHECK(!seen.contains(tag.toCaseFolded()));
        seen.insert(tag.toCaseFolded());
    }

    const QStringList entries = post_rules::hashtagFieldEntries(input);
    if (input.isEmpty())
        FUZZ_CHECK(entries.isEmpty());
    else
        FUZZ_CHECK(entries.join(QLatin1Char(' ')) == input.trimmed());

    const qsizetype half = input.size() / 2;
    const QString name = post_rules::mediaFileName(input.left(half), input.mid(half));
    FUZZ_CHECK(!name.isEmpty() && name != QLatin1String(".") && name != QLatin1String(".."));
    FUZZ_CHECK(name.count(QLatin1Char('.')) <= 1 && !name.startsWith(QLatin1Char('.')));
    for (const QChar c : name) {
        const bool allowed = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == QLatin1Char('_')
            || c == QLatin1Char('.');
        FUZZ_CHECK(allowed);
    }
    return 0;
}
