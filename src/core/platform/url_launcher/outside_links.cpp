#include "core/platform/url_launcher/outside_links.h"

#include "core/di/injection.h"
#include "core/logging/app_log.h"
#include "core/platform/store_review/store_review.h"
#include "core/platform/url_launcher/url_launcher.h"
#include "core/utilities/app_session.h"
#include "core/utilities/web_address.h"

#include <QFileInfo>
#include <QUrl>

namespace tamsel {

OutsideLinks::OutsideLinks(std::shared_ptr<UrlLauncher> launcher, std::shared_ptr<StoreReview> review)
    : m_launcher(std::move(launcher)), m_review(std::move(review))
{
}

bool OutsideLinks::openUrl(const QString &url) const
{
    const QUrl parsed(url.trimmed());
    // Only web pages leave the application: a link from a post, a push message or an
    // advertisement must not run a script or open a local file or another program.
    if (!isWebAddress(parsed)) {
        qCWarning(lcPlatform) << "refused to open a link that is not a web address; scheme:" << parsed.scheme().toLower();
        return false;
    }
    if (!m_launcher->openExternal(parsed)) {
        qCWarning(lcPlatform) << "no application opened a web address";
        return false;
    }
    return true;
}

bool OutsideLinks::openFile(const QString &path) const
{
    const QFileInfo info(path);
    if (!info.isFile()) {
        qCWarning(lcPlatform) << "refused to open a file that does not exist";
        return false;
    }
    if (!m_launcher->openFile(info.absoluteFilePath())) {
        qCWarning(lcPlatform) << "no application opened a file";
        return false;
    }
    return true;
}

bool OutsideLinks::openAppOnStore() const
{
    if (!m_review || !m_review->isAvailable()) {
        qCInfo(lcPlatform) << "the store review is not available here";
        return false;
    }
    return m_review->openStoreListing();
}

bool OutsideLinks::openOutsideLink(const QString &url) const
{
    if (openUrl(url))
        return true;
    // The failure ends here, as the error of a tap does: logged, nothing shown.
    qCWarning(lcPlatform).noquote() << "Could not launch " + url;
    return false;
}

bool OutsideLinks::openOutsideFile(const QString &path) const
{
    if (openFile(path))
        return true;
    qCWarning(lcPlatform) << "a file could not be opened";
    return false;
}

TAMSEL_DI_MODULE(di_order::Core, outside_links)
{
    getIt.registerLazySingleton<OutsideLinks>([&getIt] {
        return std::make_shared<OutsideLinks>(getIt.get<UrlLauncher>(), getIt.get<StoreReview>());
    });
}

} // namespace tamsel
