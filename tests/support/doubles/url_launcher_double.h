#pragma once

// Test doubles of "core/platform/url_launcher/url_launcher.h".
#include "core/platform/url_launcher/url_launcher.h"

namespace tamsel {

// Test double: records what was opened and answers `succeeds`.
class FakeUrlLauncher final : public UrlLauncher {
public:
    QList<QUrl> openedUrls;
    QStringList openedFiles;
    bool succeeds = true;

    bool openExternal(const QUrl &url) override;
    bool openFile(const QString &path) override;
};

} // namespace tamsel
