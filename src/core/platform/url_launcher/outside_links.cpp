#include "core/platform/url_launcher/outside_links.h"

#include "core/di/service_locator.h"
#include "core/logging/app_log.h"
#include "core/platform/store_review/store_review.h"
#include "core/platform/url_launcher/url_launcher.h"
#include "core/utilities/toast_service.h"

#include <QFileInfo>
#include <QUrl>

namespace tamsel {

bool OutsideLinks::openUrl(const QString &url)
{
    const QUrl parsed(url.trimmed());
    const QString scheme = parsed.scheme().toLower();
    // Only web pages leave the application: a link from a post, a push message or an
    // advertisement must not run a script or open a local file or another program.
    const bool web = parsed.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
                     && !parsed.host().isEmpty();
    if (!web) {
        qCWarning(lcPlatform) << "refused to open a link that is not a web address; scheme:" << scheme;
        return false;
    }
    if (!getIt().get<UrlLauncher>()->openExternal(parsed)) {
        qCWarning(lcPlatform) << "no application opened a web address";
        return false;
    }
    return true;
}

bool OutsideLinks::openFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile()) {
        qCWarning(lcPlatform) << "refused to open a file that does not exist";
        return false;
    }
    if (!getIt().get<UrlLauncher>()->openFile(info.absoluteFilePath())) {
        qCWarning(lcPlatform) << "no application opened a file";
        return false;
    }
    return true;
}

bool OutsideLinks::openAppOnStore()
{
    const auto review = getIt().get<StoreReview>();
    if (!review->isAvailable()) {
        qCInfo(lcPlatform) << "the store review is not available here";
        return false;
    }
    return review->openStoreListing();
}

bool openOutsideLink(const QString &url)
{
    if (OutsideLinks::openUrl(url))
        return true;
    getIt().get<ToastService>()->show(QStringLiteral("Could not launch ") + url, ToastStates::error);
    return false;
}

bool openOutsideFile(const QString &path)
{
    if (OutsideLinks::openFile(path))
        return true;
    getIt().get<ToastService>()->show(QStringLiteral("Could not open ") + path, ToastStates::error);
    return false;
}

} // namespace tamsel
