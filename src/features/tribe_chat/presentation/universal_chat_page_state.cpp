/*
 * Links the chat page to its cubit: it passes application suspension on, shows toasts for some
 * states, and closes the cubit when the page goes. Loading failures raise no toast here.
 */
#include "features/tribe_chat/presentation/universal_chat_page_state.h"

#include "core/utilities/app_session.h"
#include "core/utilities/utils.h"
#include "features/tribe_chat/presentation/universal_chat_cubit.h"

#include <QGuiApplication>

namespace tamsel {

UniversalChatPageState::UniversalChatPageState(QObject *parent) : CubitPageState(parent)
{
    // Without a GUI application object the cast gives null, and suspension is simply not followed.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, &UniversalChatPageState::applicationStateChanged);
}

UniversalChatPageState::~UniversalChatPageState() = default;

void UniversalChatPageState::setCubit(UniversalChatCubit *cubit)
{
    if (follow(cubit))
        emit cubitChanged();
}

void UniversalChatPageState::applicationStateChanged(Qt::ApplicationState state)
{
    UniversalChatCubit *chat = cubit();
    if (!chat)
        return;
    // Only Suspended closes the connection. A brief loss of focus, Active to Inactive to Active,
    // leaves m_suspended false, so the history is not loaded again for it.
    if (state == Qt::ApplicationSuspended) {
        m_suspended = true;
        chat->suspend();
    } else if (state == Qt::ApplicationActive && m_suspended) {
        m_suspended = false;
        chat->resume();
    }
}

void UniversalChatPageState::onState(const QString &)
{
    using namespace tribe_chat;
    const UniversalChatCubit *chat = cubit();
    if (!chat)
        return;
    // The branches exclude one another, so a state raises at most one toast; states not named here
    // pass silently.
    if (chat->stateAs<UniversalChatMuted>())
        toast(tr("You have been muted from tribe your mute ends at")
                  + QLatin1Char(' ') + Utils::getUnMuteDateString(),
              ToastStates::info);
    else if (const auto *s = chat->stateAs<SendUniversalMessageFailure>())
        toast(s->message, ToastStates::error);
    else if (chat->stateAs<UniversalReportReasonMissing>())
        toast(tr("Please select a report reason"), ToastStates::warning);
    else if (const auto *s = chat->stateAs<ReportUniversalChatMessageFailure>())
        toast(s->message, ToastStates::error);
}

void UniversalChatPageState::onDispose()
{
    session().tribesScreenOpen = false;
    UniversalChatCubit *const holder = cubit();
    if (!holder)
        return;
    // Closed before it is released, since the callback may let go of the last owner; the pointer
    // must not be used after that.
    holder->close();
    // Only the instance this page used; a later page may already hold a fresh one.
    if (m_releaseHolder)
        m_releaseHolder(holder);
}

} // namespace tamsel
