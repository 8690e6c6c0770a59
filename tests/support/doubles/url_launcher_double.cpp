/*
 * Opens nothing: each call notes its target first, even when `succeeds` makes it answer false.
 */
#include "support/doubles/url_launcher_double.h"

#include <QDesktopServices>

namespace tamsel {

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

} // namespace tamsel
