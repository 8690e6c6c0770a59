/*
 * Opens links to posts of the product's own site inside the application and hands other links to
 * the outside opener.
 */
#include "core/router/post_links.h"

#include "core/config/app_config.h"
#include "core/logging/app_log.h"
#include "core/platform/url_launcher/outside_links.h"
#include "core/router/root_navigator.h"

#include <QRegularExpression>

namespace tamsel {

namespace {

QString trimmedOfSlashes(QString text)
{
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

} // namespace

void PostLinks::launchPostUrl(const QString &url, const OutsideLinks &links)
{
    const QString base = trimmedOfSlashes(AppConfig::instance().webBase);
    if (!base.isEmpty() && url.startsWith(base)) {
        // For the base followed by "/123" this leaves "123", which is pushed as the integer 123.
        QString rest = url.mid(base.size());
        if (rest.startsWith(QLatin1Char('/')))
            rest.remove(0, 1);
        // Nine digits at most, so the largest value, 999999999, fits an int. Unlike $, \z also
        // refuses a trailing line break.
        static const QRegularExpression digits(QStringLiteral(R"(^\d{1,9}\z)"));
        if (digits.match(rest).hasMatch()) {
            if (RootNavigator *navigator = rootNavigator())
                navigator->push(QStringLiteral("/single-post"), rest.toInt());
            else
                qCWarning(lcRouter) << "no navigator to open a post link";
            // Also reached without a navigator: a post link is then dropped with a warning, not
            // opened outside.
            return;
        }
    }
    // Any other link, including a page of the product's site that is not a post.
    links.openOutsideLink(url);
}

} // namespace tamsel
