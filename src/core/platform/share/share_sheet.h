#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace tamsel {

class ClipboardCopy;

// The platform's share sheet: offers files or a text to other applications.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // Opens the sheet with the files; false when it could not be shown.
    virtual bool shareFiles(const QStringList &paths) = 0;
    // Opens the sheet with a text; false when it could not be shown.
    virtual bool shareText(const QString &text) = 0;
    // Shows the folder that holds a saved file; false when it could not be shown.
    virtual bool openFolderOf(const QString &path) = 0;
    // Puts the picture in this file on the clipboard; false when it is not a picture.
    virtual bool copyImage(const QString &path) = 0;
};

// This desktop has no share sheet: a file is opened with its default application and a
// text goes to the clipboard (with the "copied" toast), so the user can pass it on.
class DesktopShareSheet final : public ShareSheet {
public:
    explicit DesktopShareSheet(std::shared_ptr<ClipboardCopy> copy);

    bool shareFiles(const QStringList &paths) override;
    bool shareText(const QString &text) override;
    bool openFolderOf(const QString &path) override;
    bool copyImage(const QString &path) override;

private:
    std::shared_ptr<ClipboardCopy> m_copy;
};

} // namespace tamsel
