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
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool FakeUrlLauncher::openExternal(const QUrl &url)
{
    openedUrls << url;
    return succeeds;
}

bool FakeUrlLauncher::openFile(const QString &path)
{
    openedFiles << path;
    return succeeds;
}

TAMSEL_DI_MODULE(di_order::Platform, url_launcher)
{
    if (environment == PlatformEnvironment::Test)
        getIt.registerLazySingleton<UrlLauncher>([] { return std::make_shared<FakeUrlLauncher>(); });
    else
        getIt.registerLazySingleton<UrlLauncher>([] { return std::make_shared<DesktopUrlLauncher>(); });
}

} // namespace tamsel
