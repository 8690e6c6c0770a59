#include "features/recovery_notes/presentation/recovery_notes_page_state.h"

#include "core/router/go_router.h"
#include "core/router/root_navigator.h"
#include "features/recovery_notes/presentation/recovery_notes_cubit.h"

namespace tamsel {

RecoveryNotesPageState::RecoveryNotesPageState(QObject *parent) : CubitPageState(parent) {}

RecoveryNotesPageState::~RecoveryNotesPageState() = default;

void RecoveryNotesPageState::setCubit(RecoveryNotesCubit *cubit)
{
    if (follow(cubit))
        emit cubitChanged();
}

void RecoveryNotesPageState::onDispose()
{
    RecoveryNotesCubit *const holder = cubit();
    if (!holder)
        return;
    if (const auto *router = dynamic_cast<GoRouter *>(rootNavigator()); router && router->stackHolds(holder))
        return;
    // Only the instance this page used; a later page may already hold a fresh one.
    if (m_releaseHolder)
        m_releaseHolder(holder);
}

} // namespace tamsel
