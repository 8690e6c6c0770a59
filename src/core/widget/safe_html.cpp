#include "core/widget/safe_html.h"

#include "core/utilities/html_filter.h"
#include "core/platform/url_launcher/outside_links.h"

namespace tamsel {

QString SafeHtml::toRichText(const QString &html)
{
    return HtmlFilter::sanitize(html);
}

void SafeHtml::openLink(const QString &url)
{
    if (!HtmlFilter::isSafeLink(url))
        return;
    openOutsideLink(url);
}

QString SafeHtml::highlightPieces(const QVariantList &pieces, const QColor &color)
{
    QString styled;
    for (const QVariant &piece : pieces) {
        const QVariantMap map = piece.toMap();
        const QString text = map.value(QStringLiteral("text")).toString().toHtmlEscaped().replace(
            QLatin1Char('\n'), QStringLiteral("<br>"));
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
