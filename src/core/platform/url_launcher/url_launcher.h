#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace tamsel {

// The platform's "open this address / file in another application".
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    // Hands the address to the application that handles it; false when none could.
    virtual bool openExternal(const QUrl &url) = 0;
    // Opens a local file with the platform's file opener; false when that failed.
    virtual bool openFile(const QString &path) = 0;
};

// This desktop: QDesktopServices.
class DesktopUrlLauncher final : public UrlLauncher {
public:
    bool openExternal(const QUrl &url) override;
    bool openFile(const QString &path) override;
};

} // namespace tamsel
