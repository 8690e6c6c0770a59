/*
 * Passes addresses and local files to the desktop's default handlers and returns whether
 * QDesktopServices accepted them.
 */
#include "core/platform/url_launcher/url_launcher.h"

#include "core/di/injection.h"

#include <QDesktopServices>

namespace tamsel {

bool DesktopUrlLauncher::openExternal(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool DesktopUrlLauncher::openFile(const QString &path)
{
    // fromLocalFile keeps characters such as # as part of the path.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

TAMSEL_DI_MODULE(di_order::Platform, url_launcher)
{
    getIt.registerLazySingleton<UrlLauncher>([] { return std::make_shared<DesktopUrlLauncher>(); });
}

} // namespace tamsel
