#pragma once

#include <QString>
#include <QStringList>

namespace tamsel {

// The platform's share sheet: offers files to other applications.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // Opens the sheet with the files; false when it could not be shown.
    virtual bool shareFiles(const QStringList &paths) = 0;
};

// This desktop has no share sheet: the file is opened with its default application, so the
// user can pass it on from there.
class DesktopShareSheet final : public ShareSheet {
public:
    bool shareFiles(const QStringList &paths) override;
};

// Test double: records every shared list of files.
class FakeShareSheet final : public ShareSheet {
public:
    QList<QStringList> shared;
    bool succeeds = true;

    bool shareFiles(const QStringList &paths) override
    {
        shared << paths;
        return succeeds;
    }
};

} // namespace tamsel
