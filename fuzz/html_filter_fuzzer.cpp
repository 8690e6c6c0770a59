// The HTML filter on any text. Oracle: the output holds only whitelisted tags without
// attributes (links: one http or https href), properly nested within the depth bound, and
// no other '<' or '>' than those of its tags.
#include "core/utilities/html_filter.h"
#include "fuzz_support.h"

#include <QStringList>

using namespace tamsel;

namespace {

QString unescape(QString text)
{
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

void checkWhitelisted(const QString &out)
{
    QStringList open;
    for (qsizetype i = 0; i < out.size(); ++i) {
        FUZZ_CHECK(out[i] != QLatin1Char('>'));
        if (out[i] != QLatin1Char('<'))
            continue;
        const qsizetype end = out.indexOf(QLatin1Char('>'), i);
        FUZZ_CHECK(end > i);
        const QString tag = out.mid(i + 1, end - i - 1);
        i = end;
        if (tag.startsWith(QLatin1Char('/'))) {
            FUZZ_CHECK(!open.isEmpty() && open.last() == tag.mid(1));
            open.removeLast();
            continue;
        }
        QString name = tag;
        if (tag.startsWith(QLatin1String("a href=\""))) {
            FUZZ_CHECK(tag.endsWith(QLatin1Char('"')) && tag.size() > 9);
            const QString href = tag.mid(8, tag.size() - 9);
            FUZZ_CHECK(!href.contains(QLatin1Char('"')));
            FUZZ_CHECK(HtmlFilter::isSafeLink(unescape(href)));
            name = QStringLiteral("a");
        }
        FUZZ_CHECK(HtmlFilter::keptTags().contains(name));
        if (name == QLatin1String("br") || name == QLatin1String("hr"))
            continue;
        open.append(name);
        FUZZ_CHECK(open.size() <= HtmlFilter::kMaxDepth);
    }
    FUZZ_CHECK(open.isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    checkWhitelisted(HtmlFilter::sanitize(fuzz::text(data, size)));
    return 0;
}
