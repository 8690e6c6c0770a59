/*
 * Holds toasts first in, first out, and signals as they come and go. An attached presenter listens
 * to toastQueued and drains the queue through takeNext; takeNextToast offers the same step to QML
 * as a map. The module registers the queue to be made on first use and tells the presenter how to
 * fetch it.
 */
#include "core/utilities/toast_service.h"

#include "core/di/injection.h"
#include "core/utilities/toast_presenter.h"
#include "core/utilities/app_session.h"

namespace tamsel {

void ToastService::show(const QString &message, ToastStates state)
{
    // Appended before the signals, because a directly connected presenter takes the toast while
    // toastQueued is being emitted.
    m_queue.append(Toast{message, state});
    emit queueChanged();
    emit toastQueued();
}

std::optional<Toast> ToastService::takeNext()
{
    if (m_queue.isEmpty())
        return std::nullopt;
    Toast toast = m_queue.takeFirst();
    emit queueChanged();
    return toast;
}

QVariantMap ToastService::takeNextToast()
{
    const std::optional<Toast> toast = takeNext();
    if (!toast)
        return {};
    return {{QStringLiteral("message"), toast->message},
            {QStringLiteral("color"), toast->background()},
            {QStringLiteral("state"), int(toast->state)}};
}

TAMSEL_DI_MODULE(di_order::Core, toast_service)
{
    getIt.registerLazySingleton<ToastService>([] { return std::make_shared<ToastService>(); });
    // The root window's presenter shows this queue.
    ToastPresenter::instance()->setQueueSource([&getIt] { return getIt.get<ToastService>(); });
}

} // namespace tamsel
