/*
 * Ties a room's page to the application and to the user's view of outcomes. While the page lives,
 * the session is marked as having the tribes screen open. Application state changes suspend and
 * resume the room, and the room's one-off states become toasts. On disposal the mark is cleared
 * and the room is passed to the release function, if one was set.
 */
#include "features/tribe_chat/presentation/single_tribe_page_state.h"

#include "core/utilities/app_session.h"
#include "features/tribe_chat/presentation/single_tribe_cubit.h"

#include <QGuiApplication>

namespace tamsel {

SingleTribePageState::SingleTribePageState(QObject *parent) : CubitPageState(parent)
{
    session().tribesScreenOpen = true;
    // The signal belongs to QGuiApplication, so under a plain QCoreApplication the cast gives null
    // and nothing is connected.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, &SingleTribePageState::applicationStateChanged);
}

SingleTribePageState::~SingleTribePageState() = default;

void SingleTribePageState::setCubit(SingleTribeCubit *cubit)
{
    if (follow(cubit))
        emit cubitChanged();
}

void SingleTribePageState::applicationStateChanged(Qt::ApplicationState state)
{
    SingleTribeCubit *room = cubit();
    if (!room)
        return;
    if (state == Qt::ApplicationSuspended) {
        m_suspended = true;
        room->suspend();
    } else if (state == Qt::ApplicationActive && m_suspended) {
        // Only a return from a suspension resumes the room. Going from inactive to active leaves
        // m_suspended false and does nothing; suspended, inactive, active resumes once, at the
        // last step.
        m_suspended = false;
        room->resume();
    }
}

void SingleTribePageState::onState(const QString &)
{
    using namespace tribe_chat;
    const SingleTribeCubit *room = cubit();
    if (!room)
        return;
    // At most one toast for each state; a state without a branch here shows nothing. The two join
    // request successes fall back to a fixed text when their message is empty.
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
    else if (const auto *s = room->stateAs<AcceptJoinRequestSuccess>())
        toast(s->message.isEmpty() ? tr("Join request accepted") : s->message,
              ToastStates::success);
    else if (const auto *s = room->stateAs<RejectJoinRequestSuccess>())
        toast(s->message.isEmpty() ? tr("Join request rejected") : s->message,
              ToastStates::success);
}

void SingleTribePageState::onDispose()
{
    session().tribesScreenOpen = false;
    // A room page still on the stack (the same room opened again above) keeps it open.
    if (m_releaseHolder)
        m_releaseHolder(cubit());
}

} // namespace tamsel
