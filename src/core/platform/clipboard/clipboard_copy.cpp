/*
 * Puts a given text on the clipboard and, except in the quiet variant, follows it with a success
 * toast translated under the "ClipboardCopy" context.
 */
#include "core/platform/clipboard/clipboard_copy.h"

#include <QCoreApplication>

#include "core/di/injection.h"
#include "core/platform/clipboard/clipboard.h"
#include "core/utilities/app_session.h"
#include "core/utilities/toast_service.h"

namespace tamsel {

ClipboardCopy::ClipboardCopy(std::shared_ptr<Clipboard> clipboard, std::shared_ptr<ToastService> toasts)
    : m_clipboard(std::move(clipboard)), m_toasts(std::move(toasts))
{
}

void ClipboardCopy::copyText(const QString &text) const
{
    // The clipboard is set before the toast is shown, so the message never comes ahead of the copy
    // it reports.
    m_clipboard->setText(text);
    m_toasts->show(QCoreApplication::translate("ClipboardCopy", "Text Copied!"),
                   ToastStates::success);
}

void ClipboardCopy::copyQuietly(const QString &text) const
{
    m_clipboard->setText(text);
}

void ClipboardCopy::copyLink(const QString &link) const
{
    m_clipboard->setText(link);
    m_toasts->show(QCoreApplication::translate("ClipboardCopy", "Link Copied"),
                   ToastStates::success);
}

TAMSEL_DI_MODULE(di_order::Core, clipboard_copy)
{
    // Both collaborators are looked up when the factory runs, not while this module is being
    // registered.
    getIt.registerLazySingleton<ClipboardCopy>(
        [&getIt] { return std::make_shared<ClipboardCopy>(getIt.get<Clipboard>(), getIt.get<ToastService>()); });
}

} // namespace tamsel
