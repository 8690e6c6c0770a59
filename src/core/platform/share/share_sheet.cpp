/*
 * Stands in for a share sheet with desktop means: files and folders are opened through
 * QDesktopServices, while texts and pictures go to the clipboard.
 */
#include "core/platform/share/share_sheet.h"

#include "core/di/injection.h"
#include "core/platform/clipboard/clipboard_copy.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QUrl>

namespace tamsel {

DesktopShareSheet::DesktopShareSheet(std::shared_ptr<ClipboardCopy> copy)
    : m_copy(std::move(copy))
{
}

bool DesktopShareSheet::shareFiles(const QStringList &paths)
{
    bool opened = !paths.isEmpty();
    // openUrl stands left of && so that a failure does not stop the rest: if the second of three
    // files fails, the third is still opened and the result is false.
    for (const QString &path : paths)
        opened = QDesktopServices::openUrl(QUrl::fromLocalFile(path)) && opened;
    return opened;
}

bool DesktopShareSheet::shareText(const QString &text)
{
    m_copy->copyText(text);
    return true;
}

bool DesktopShareSheet::openFolderOf(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

bool DesktopShareSheet::copyImage(const QString &path)
{
    const QImage image(path);
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Checked before setImage so that an unreadable file leaves the clipboard's content alone.
    if (image.isNull() || !clipboard)
        return false;
    clipboard->setImage(image);
    return true;
}

TAMSEL_DI_MODULE(di_order::Platform, share_sheet)
{
    getIt.registerLazySingleton<ShareSheet>([&getIt] { return std::make_shared<DesktopShareSheet>(getIt.get<ClipboardCopy>()); });
}

} // namespace tamsel
