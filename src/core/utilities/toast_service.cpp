#include "core/utilities/toast_service.h"

#include "core/di/injection.h"
#include "core/utilities/app_session.h"

namespace tamsel {

void ToastService::show(const QString &message, ToastStates state)
{
    // A failure whose answer carried no readable message (an HTML error page, a dropped
    // call) still says something.
    const bool blank = message.trimmed().isEmpty();
    const QString generic = session().isEnglish() ? QStringLiteral("Something went wrong") : QStringLiteral("حدث خطأ ما");
    m_queue.append(Toast{blank ? generic : message, state});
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
}

} // namespace tamsel
