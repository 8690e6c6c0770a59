/*
 * Turns a UrlLaunchError from Utils::openUrl into a logged warning, an error toast carrying its
 * text and a false result; other exceptions pass through.
 */
#include "core/utilities/outside_link.h"

#include "core/logging/app_log.h"
#include "core/utilities/utils.h"

namespace tamsel {

bool openOutsideLink(const QString &url)
{
    try {
        Utils::openUrl(url);
        return true;
    } catch (const UrlLaunchError &e) {
        qCWarning(lcPlatform) << "an outside page could not be opened";
        Utils::showToast(QString::fromUtf8(e.what()), ToastStates::error);
        return false;
    }
}

} // namespace tamsel
