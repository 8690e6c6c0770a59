/*
 * Makes text fit for a rich-text view and opens the links in it. Back-end HTML passes through
 * HtmlFilter::sanitize on both of its routes, while highlightPieces escapes plain text instead.
 * Only openLink needs an instance, for the shared OutsideLinks.
 */
#include "core/widget/safe_html.h"

#include "core/platform/url_launcher/outside_links.h"
#include "core/utilities/html_filter.h"

namespace tamsel {

SafeHtml::SafeHtml(std::shared_ptr<OutsideLinks> links, QObject *parent)
    : QObject(parent)
    , m_links(std::move(links))
{
}

SafeHtml::~SafeHtml() = default;

QString SafeHtml::toRichText(const QString &html)
{
    return HtmlFilter::sanitize(html);
}

QString SafeHtml::toDirectedRichText(const QString &html)
{
    const QString safe = toRichText(html);
    if (safe.isEmpty())
        return safe; // nothing to show stays nothing
    // The text alone: tags and character references are left out.
    QString text;
    text.reserve(safe.size());
    // Letters in markup read left to right: the "p" of "<p>" would turn a Hebrew paragraph "ltr".
    bool inTag = false;
    bool inReference = false;
    for (const QChar c : safe) {
        if (inTag)
            inTag = c != QLatin1Char('>');
        else if (inReference)
            inReference = c != QLatin1Char(';');
        else if (c == QLatin1Char('<'))
            inTag = true;
        else if (c == QLatin1Char('&'))
            inReference = true;
        else
            text.append(c);
    }
    // Text with no strong character, such as "123", gives "ltr".
    const QLatin1String direction(text.isRightToLeft() ? "rtl" : "ltr");
    return QStringLiteral("<div dir=\"%1\">%2</div>").arg(direction, safe);
}

void SafeHtml::openLink(const QString &url) const
{
    // QML may pass any string, so the address is checked here; without m_links nothing opens.
    if (!m_links || !HtmlFilter::isSafeLink(url))
        return;
    m_links->openOutsideLink(url);
}

QString SafeHtml::highlightPieces(const QVariantList &pieces, const QColor &color)
{
    QString styled;
    for (const QVariant &piece : pieces) {
        const QVariantMap map = piece.toMap();
        // Escaping comes first, or the added "<br>" would be escaped too: "a<b\nc" becomes
        // "a&lt;b<br>c".
        const QString text = map.value(QStringLiteral("text")).toString().toHtmlEscaped().replace(
            QLatin1Char('\n'), QStringLiteral("<br>"));
        // A piece without this key counts as plain.
        if (!map.value(QStringLiteral("highlighted")).toBool())
            styled += text;
        else if (color.isValid())
            styled += QStringLiteral("<b><font color=\"%1\">%2</font></b>").arg(color.name(), text);
        else
            styled += QStringLiteral("<b>%1</b>").arg(text);
    }
    return styled;
}

} // namespace tamsel
