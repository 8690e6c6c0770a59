#pragma once

// Test doubles of "core/platform/share/share_sheet.h".
#include "core/platform/share/share_sheet.h"

namespace tamsel {

// Test double: records every shared list of files and every shared text.
class FakeShareSheet final : public ShareSheet {
public:
    QList<QStringList> shared;
    QStringList sharedTexts;
    QStringList openedFolders;
    QStringList copiedImages;
    bool succeeds = true;

    bool shareFiles(const QStringList &paths) override
    {
        shared << paths;
        return succeeds;
    }
    bool shareText(const QString &text) override
    {
        sharedTexts << text;
        return succeeds;
    }
    bool openFolderOf(const QString &path) override
    {
        openedFolders << path;
        return succeeds;
    }
    bool copyImage(const QString &path) override
    {
        copiedImages << path;
        return succeeds;
    }
};

} // namespace tamsel
