/*
 * Opens video links outside the application, builds the embedded player's address and decides
 * which addresses stay in that player, the last two against the same configured host.
 */
#include "features/media/presentation/videos/video_opening.h"

#include "core/config/app_config.h"
#include "core/logging/app_log.h"
#include "core/platform/url_launcher/outside_links.h"
#include "core/utilities/web_address.h"

#include <QRegularExpression>
#include <QUrl>

namespace tamsel {

namespace {

QUrl embedHost()
{
    QString host = AppConfig::instance().videoEmbedHost;
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return QUrl(host);
}

} // namespace

bool openVideoOutside(const QString &link, const OutsideLinks &links)
{
    if (!isWebAddress(QUrl(link)))
        return false;
    if (links.openUrl(link))
        return true;
    qCWarning(lcNet) << "video not opened";
    return false;
}

QUrl videoPlayerAddress(const QString &videoId)
{
    // Slashes, dots and question marks do not match, so the id stays one path segment.
    static const QRegularExpression idPattern(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    const QUrl host = embedHost();
    if (!idPattern.match(videoId).hasMatch() || !isWebAddress(host))
        return {};
    return QUrl(host.toString() + QStringLiteral("/embed/") + videoId);
}

bool staysInVideoPlayer(const QUrl &url)
{
    const QUrl host = embedHost();
    if (!isWebAddress(url) || !isWebAddress(host) || url.scheme().compare(host.scheme(), Qt::CaseInsensitive) != 0)
        return false;
    const int defaultPort = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80;
    return url.host().compare(host.host(), Qt::CaseInsensitive) == 0 && url.port(defaultPort) == host.port(defaultPort);
}

} // namespace tamsel
