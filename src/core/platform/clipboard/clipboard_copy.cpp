#include "core/platform/clipboard/clipboard_copy.h"

#include "core/di/service_locator.h"
#include "core/platform/clipboard/clipboard.h"
#include "core/utilities/app_session.h"
#include "core/utilities/toast_service.h"

namespace tamsel {

void ClipboardCopy::copyText(const QString &text)
{
    getIt().get<Clipboard>()->setText(text);
    getIt().get<ToastService>()->show(session().isEnglish() ? QStringLiteral("Text Copied!") : QStringLiteral("تم نسخ النص !"),
              ToastStates::success);
}

} // namespace tamsel
