// The linkifier on any server text. Oracles: the rich text is one span whose only markup is
// the anchors of the links found (not nested, one per link, with a web, mail or hashtag
// address), everything else escaped; a hashtag anchor reads back as its tag.
#include "core/widget/linkified_text.h"
#include "fuzz_support.h"

#include <QColor>

using namespace tamsel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = fuzz::text(data, size);
    const LinkifiedText::Result result = LinkifiedText::linkify(input, size % 2 ? QColor(Qt::blue) : QColor());

    const QString head = QStringLiteral("<span style=\"white-space: pre-wrap\">");
    const QString tail = QStringLiteral("</span>");
    FUZZ_CHECK(result.html.startsWith(head) && result.html.endsWith(tail));
    const QString body = result.html.mid(head.size(), result.html.size() - head.size() - tail.size());

    int anchors = 0;
    bool inAnchor = false;
    for (qsizetype i = 0; i < body.size(); ++i) {
        FUZZ_CHECK(body[i] != QLatin1Char('>'));
        if (body[i] != QLatin1Char('<'))
            continue;
        const qsizetype end = body.indexOf(QLatin1Char('>'), i);
        FUZZ_CHECK(end > i);
        const QString tag = body.mid(i + 1, end - i - 1);
        i = end;
        if (tag == QLatin1String("/a")) {
            FUZZ_CHECK(inAnchor);
            inAnchor = false;
            continue;
        }
        FUZZ_CHECK(!inAnchor);
        FUZZ_CHECK(tag.startsWith(QLatin1String("a href=\"")));
        const QString href = tag.mid(8, tag.indexOf(QLatin1Char('"'), 8) - 8);
        // Schemes are read without regard to case, as a browser reads them.
        FUZZ_CHECK(href.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
                   || href.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)
                   || href.startsWith(QLatin1String("mailto:")) || href.startsWith(QLatin1String("hashtag:")));
        inAnchor = true;
        ++anchors;
    }
    FUZZ_CHECK(!inAnchor);
    FUZZ_CHECK(anchors == result.links.size());

    for (const LinkifiedText::Link &link : result.links) {
        FUZZ_CHECK(!link.display.isEmpty());
        if (link.kind == LinkifiedText::Kind::Hashtag)
            FUZZ_CHECK(QLatin1Char('#') + LinkifiedText::hashtagOf(link.href) == link.display);
        else
            FUZZ_CHECK(LinkifiedText::hashtagOf(link.href).isEmpty());
    }
    return 0;
}
