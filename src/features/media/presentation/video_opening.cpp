/*
 * Hands a video's link to the platform's opener once it passes the web address check, and turns a
 * failed launch into a log line and an error toast.
 */
#include "features/media/presentation/video_opening.h"

#include "core/utilities/app_session.h"
#include "core/logging/app_log.h"
#include "core/platform/url_launcher/outside_links.h"
#include "core/utilities/utils.h"
#include "core/utilities/web_address.h"

#include <QUrl>

namespace tamsel {

bool openVideoOutside(const QString &link)
{
    // A refused address returns false with no toast, so the result alone does not tell it from a
    // failed launch.
    if (!isWebAddress(QUrl(link)))
        return false;
    if (OutsideLinks::openUrl(link))
        return true;
    qCWarning(lcNet) << "video not opened";
    Utils::showToast(session().isEnglish() ? QStringLiteral("The video could not be opened: no web browser was found")
                                           : QStringLiteral("تعذر فتح المقطع: لم يعثر على متصفح"),
                     ToastStates::error);
    return false;
}

} // namespace tamsel
