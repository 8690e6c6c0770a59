/*
 * Holds one pending flag for the rating dialog and signals its changes, linking the notification
 * code to QML through a shared instance.
 */
#include "core/controllers/notifications/notification_prompts.h"

#include <QQmlEngine>

namespace tamsel {

NotificationPrompts *NotificationPrompts::instance()
{
    static NotificationPrompts *prompts = new NotificationPrompts();
    return prompts;
}

NotificationPrompts *NotificationPrompts::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void NotificationPrompts::requestRatingDialog()
{
    m_ratingPending = true;
    emit ratingDialogRequested();
}

bool NotificationPrompts::takeRatingDialogRequest()
{
    const bool pending = m_ratingPending;
    // Cleared before the signal goes out, so a handler that calls this method again gets false and
    // the emitting ends there.
    m_ratingPending = false;
    if (pending)
        emit ratingDialogRequested();
    return pending;
}

} // namespace tamsel
