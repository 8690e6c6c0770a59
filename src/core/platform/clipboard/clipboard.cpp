/*
 * Passes text straight to and from the QGuiApplication clipboard and keeps no copy, so the
 * application object must exist before either method is called.
 */
#include "core/platform/clipboard/clipboard.h"

#include "core/di/injection.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tamsel {

void DesktopClipboard::setText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString DesktopClipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}

TAMSEL_DI_MODULE(di_order::Platform, clipboard)
{
    getIt.registerLazySingleton<Clipboard>([] { return std::make_shared<DesktopClipboard>(); });
}

} // namespace tamsel
