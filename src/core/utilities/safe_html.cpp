/*
 * Passes a page's HTML through HtmlFilter and opens only links that the filter accepts; a refused
 * link is ignored, and a failed opening is logged without telling the caller.
 */
#include "core/utilities/safe_html.h"

#include "core/logging/app_log.h"
#include "core/utilities/html_filter.h"
#include "core/utilities/utils.h"

namespace tamsel {

QString SafeHtml::toRichText(const QString &html)
{
    return HtmlFilter::sanitize(html);
}

void SafeHtml::openLink(const QString &url)
{
    if (!HtmlFilter::isSafeLink(url))
        return;
    try {
        Utils::openUrl(url);
    } catch (const std::exception &) {
        qCInfo(lcPlatform) << "a link of the page could not be opened";
    }
}

} // namespace tamsel
