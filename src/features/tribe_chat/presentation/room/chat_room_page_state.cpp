/*
 * Ties a chat room's holder to its page and to the application: it suspends and resumes the room
 * as the application leaves and regains the front, turns the holder's one-off states into toasts,
 * and releases the holder when the page goes. Until setCubit() has given it a holder, application
 * changes and states are ignored. m_suspended pairs each resume() with an earlier suspend().
 */
#include "features/tribe_chat/presentation/room/chat_room_page_state.h"

#include "core/utilities/app_session.h"
#include "core/utilities/utils.h"
#include "features/tribe_chat/presentation/room/single_tribe_cubit.h"
#include "features/tribe_chat/presentation/universal_chat/universal_chat_cubit.h"
#include "l10n/localization_helper.h"

#include <QGuiApplication>

namespace tamsel {

ChatRoomPageState::ChatRoomPageState(QObject *parent) : CubitPageState(parent)
{
    // The cast gives null when the running application is not a QGuiApplication; the page then
    // follows no application state.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, &ChatRoomPageState::applicationStateChanged);
}

ChatRoomPageState::~ChatRoomPageState() = default;

void ChatRoomPageState::setCubit(ChatRoomHolder *cubit)
{
    if (cubit && cubit->showsTribes())
        session().tribesScreenOpen = true;
    if (follow(cubit))
        emit cubitChanged();
}

void ChatRoomPageState::applicationStateChanged(Qt::ApplicationState state)
{
    ChatRoomHolder *room = cubit();
    if (!room)
        return;
    // Inactive or paused: the connection goes; back in front, the room loads again.
    if (state == Qt::ApplicationSuspended || state == Qt::ApplicationInactive) {
        // Inactive followed by Suspended closes the room once, as the second state finds the flag
        // set and returns. The Active after them resumes the room once.
        if (m_suspended)
            return;
        m_suspended = true;
        room->suspend();
    } else if (state == Qt::ApplicationActive && m_suspended) {
        // Reached only after a suspension, so an Active without one does not load a freshly opened
        // room a second time.
        m_suspended = false;
        room->resume();
    }
}

void ChatRoomPageState::onState(const QString &)
{
    using namespace tribe_chat;
    // The state is read from the holder by its type, not from the argument, and the chain shows at
    // most one toast per call.
    const ChatRoomHolder *room = cubit();
    if (!room)
        return;
    // The tribe room's.
    if (room->stateAs<KickedOutOfTribe>())
        toast(tr("You have been kicked out of tribe"), ToastStates::error);
    else if (const auto *s = room->stateAs<SendMessageFailure>())
        toast(s->message, ToastStates::error);
    else if (const auto *s = room->stateAs<ToggleMessagePinSuccess>())
        toast(s->message, ToastStates::success);
    else if (const auto *s = room->stateAs<ToggleMessagePinFailure>())
        toast(s->message, ToastStates::error);
    else if (const auto *s = room->stateAs<AcceptJoinRequestFailure>())
        toast(s->message, ToastStates::error);
    else if (const auto *s = room->stateAs<RejectJoinRequestFailure>())
        toast(s->message, ToastStates::error);
    // The universal chat's.
    else if (room->stateAs<UniversalChatMuted>())
        toast(tr("You have been muted from tribe your mute ends at")
                  + QLatin1Char(' ') + Utils::getUnMuteDateString(),
              ToastStates::info);
    else if (const auto *s = room->stateAs<SendUniversalMessageFailure>())
        toast(s->message, ToastStates::error);
    else if (room->stateAs<UniversalReportReasonMissing>())
        toast(tr("Please select a report reason"), ToastStates::warning);
    else if (const auto *s = room->stateAs<ReportUniversalChatMessageFailure>())
        toast(s->message, ToastStates::error);
}

void ChatRoomPageState::onDispose()
{
    session().tribesScreenOpen = false;
    // A room page still on the stack (the same room opened again above) keeps it open.
    if (m_releaseHolder)
        m_releaseHolder(cubit());
}

} // namespace tamsel
