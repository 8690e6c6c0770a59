/*
 * Carries out the tribes directory's reactions to its cubit and keeps the session's
 * tribesScreenOpen flag. The flag is raised on construction and lowered on both dispose and
 * destruction. Between them, onState picks out the outcomes that need a toast, a signal or a
 * change of page and ignores other states.
 */
#include "features/tribes/presentation/tribes_page_state.h"

#include "core/router/root_navigator.h"
#include "core/utilities/app_session.h"
#include "shared/tribes/presentation/tribes_cubit.h"
#include "shared/account/current_user.h"

namespace tamsel {

using namespace tribes;

TribesPageState::TribesPageState(QObject *parent)
    : CubitPageState(parent)
{
    session().tribesScreenOpen = true;
}

TribesPageState::~TribesPageState()
{
    session().tribesScreenOpen = false;
}

void TribesPageState::setCubit(TribesCubit *cubit)
{
    if (follow(cubit))
        emit cubitChanged();
}

void TribesPageState::onState(const QString &)
{
    TribesCubit *const holder = cubit();
    if (const auto *s = holder->stateAs<UserHasTribeState>()) {
        // Without a known user the right to view any tribe counts as missing, so the page is
        // replaced by the room.
        if (!m_user || !m_user->canViewAnyTribe()) {
            if (RootNavigator *navigator = rootNavigator())
                navigator->pushReplacement(QStringLiteral("/single-tribe"), s->tribeId);
        }
    } else if (holder->stateAs<GetTribesFailure>()) {
        toast(tr("Error fetching tribes"), ToastStates::error);
        emit closeRequested();
    } else if (const auto *s = holder->stateAs<RequestToJoinTribeSuccess>()) {
        emit joinSent();
        toast(s->message, ToastStates::success);
    } else if (const auto *s = holder->stateAs<RequestToJoinTribeFailure>()) {
        // A refusal with a remaining time only emits the signal; its message is shown as a toast
        // just when there is no such time.
        if (s->remainingTime)
            emit remainingTime(s->remainingTime->days, s->remainingTime->hours, s->remainingTime->minutes);
        else
            toast(s->message, ToastStates::error);
    }
}

void TribesPageState::onDispose()
{
    session().tribesScreenOpen = false;
}

} // namespace tamsel
