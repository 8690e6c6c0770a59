/*
 * Connects the note form to navigation and toasts. The form's states arrive in onState(), where a
 * success starts the diary reloads, shows the message and pops the page, while an error leaves the
 * page open with its texts. Leaving goes through back(), which either pops or waits for
 * leaveAnswered().
 */
#include "features/recovery_notes/presentation/add_recovery_note_page_state.h"

#include "core/bloc/run_detached.h"
#include "core/router/go_router.h"
#include "core/router/go_router_config.h"
#include "features/recovery_notes/presentation/add_recovery_note_cubit.h"
#include "features/recovery_notes/presentation/recovery_notes_cubit.h"

#include <QCoroTask>

namespace tamsel {

using namespace recovery_notes;

AddRecoveryNotePageState::AddRecoveryNotePageState(QObject *parent) : CubitPageState(parent) {}

AddRecoveryNotePageState::~AddRecoveryNotePageState() = default;

void AddRecoveryNotePageState::setCubit(AddRecoveryNoteCubit *cubit)
{
    if (follow(cubit))
        emit cubitChanged();
}

void AddRecoveryNotePageState::setNotesCubit(RecoveryNotesCubit *cubit)
{
    if (m_notesCubit == cubit)
        return;
    m_notesCubit = cubit;
    emit notesCubitChanged();
}

GoRouter *AddRecoveryNotePageState::router() const
{
    // A router given through setRouter() takes precedence over the application's.
    return m_router ? m_router : GoRouterConfig::router();
}

void AddRecoveryNotePageState::back()
{
    AddRecoveryNoteCubit *const holder = cubit();
    // Without a form holder there is no text to lose, so the page closes without asking.
    if (!holder || holder->blank())
        router()->pop();
    else
        emit leaveRequested();
}

void AddRecoveryNotePageState::leaveAnswered(bool leave)
{
    if (leave)
        router()->pop();
}

void AddRecoveryNotePageState::onState(const QString &)
{
    AddRecoveryNoteCubit *const holder = cubit();
    if (const auto *s = holder->stateAs<AddRecoveryNoteSuccess>()) {
        const QString message = s->message;
        // The QPointer is null once the diary holder is destroyed. The reloads are then skipped,
        // but the toast and the pop still happen.
        if (RecoveryNotesCubit *const notes = m_notesCubit) {
            if (holder->editing())
                runDetached(notes->refreshSingleNote(), "refreshSingleNote");
            // The reset comes before the load, because the load asks for the feed's current page.
            notes->resetPagination();
            runDetached(notes->getRecoveryNotes(), "getRecoveryNotes");
        }
        toast(message, ToastStates::success);
        router()->pop();
    } else if (const auto *s = holder->stateAs<AddRecoveryNoteError>()) {
        toast(s->message, ToastStates::error);
    }
}

} // namespace tamsel
