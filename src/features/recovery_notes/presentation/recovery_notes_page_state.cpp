/*
 * Follows the diary cubit for the list page and hands it to the release function when the page is
 * disposed.
 */
#include "features/recovery_notes/presentation/recovery_notes_page_state.h"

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
    // An empty std::function would throw when called.
    if (m_releaseHolder)
        m_releaseHolder(cubit());
}

} // namespace tamsel
