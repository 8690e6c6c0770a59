// The article reader's body: the back end's HTML without its left-to-right marks, then the
// HTML filter. Oracles: no dir="ltr" is left in the body (also where a removal joins the
// text around it into a new one), nothing but the marks is taken out, and the filtered text
// holds no picture, no attribute but a link's address, and only http or https links.
#include "core/utilities/html_filter.h"
#include "features/articles/data/models/article_category_model.h"
#include "fuzz_support.h"

#include <QUrl>

using namespace tamsel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString html = fuzz::text(data, size);
    const QString body = articleBodyHtml(html);
    FUZZ_CHECK(!body.contains(QLatin1String("dir=\"ltr\"")));
    FUZZ_CHECK(body.size() <= html.size() && (html.size() - body.size()) % 9 == 0);
    if (!html.contains(QLatin1String("dir=\"ltr\"")))
        FUZZ_CHECK(body == html);
    const QString shown = HtmlFilter::sanitize(body);
    // Every '<' of the filtered text opens one of its tags (stray ones are escaped): no
    // picture, and no attribute but a link's address.
    for (qsizetype open = shown.indexOf(QLatin1Char('<')); open >= 0; open = shown.indexOf(QLatin1Char('<'), open + 1)) {
        const qsizetype close = shown.indexOf(QLatin1Char('>'), open);
        FUZZ_CHECK(close > open);
        const QString tag = shown.mid(open + 1, close - open - 1);
        FUZZ_CHECK(!tag.startsWith(QLatin1String("img"), Qt::CaseInsensitive));
        FUZZ_CHECK(!tag.contains(QLatin1Char(' ')) || tag.startsWith(QLatin1String("a href=\"")));
    }
    qsizetype at = 0;
    while ((at = shown.indexOf(QLatin1String("<a href=\""), at)) >= 0) {
        at += 9;
        const qsizetype end = shown.indexOf(QLatin1Char('"'), at);
        FUZZ_CHECK(end > at);
        QString href = shown.mid(at, end - at);
        href.replace(QLatin1String("&quot;"), QLatin1String("\""));
        href.replace(QLatin1String("&lt;"), QLatin1String("<"));
        href.replace(QLatin1String("&gt;"), QLatin1String(">"));
        href.replace(QLatin1String("&amp;"), QLatin1String("&"));
        const QString scheme = QUrl(href.trimmed(), QUrl::StrictMode).scheme().toLower();
        FUZZ_CHECK(scheme == QLatin1String("http") || scheme == QLatin1String("https"));
    }
    return 0;
}
