#pragma once

#include "core/di/service_locator.h"
#include "core/utilities/toast_service.h"

#include <QStringList>

namespace tamsel::test {

// What the person was told through `toasts` so far, oldest first (the queue stays as it is).
inline QStringList toastTexts(const ToastService &toasts)
{
    QStringList texts;
    for (const Toast &toast : toasts.pending())
        texts << toast.message;
    return texts;
}

// The same, through the registry's toast queue.
inline QStringList toastTexts()
{
    return toastTexts(*getIt().get<ToastService>());
}

} // namespace tamsel::test
