/*
 * Follows the cubit given by the page and shows a toast when a decision succeeds or fails, picking
 * the colour by the type of the current state.
 */
#include "features/promises/presentation/admin_promises_page_state.h"

#include "features/promises/presentation/admin_promises_cubit.h"

namespace tamsel {

using namespace promises;

AdminPromisesPageState::AdminPromisesPageState(QObject *parent)
    : CubitPageState(parent)
{
}

AdminPromisesPageState::~AdminPromisesPageState() = default;

AdminPromisesCubit *AdminPromisesPageState::cubit() const
{
    return held<AdminPromisesCubit>();
}

void AdminPromisesPageState::setCubit(AdminPromisesCubit *cubit)
{
    if (follow(cubit))
        emit cubitChanged();
}

// Approval and rejection share one success and one error type here, so the message alone tells
// them apart; other states pass silently.
void AdminPromisesPageState::onState(const QString &)
{
    if (const auto *s = cubit()->stateAs<DecidePromiseSuccess>())
        toast(s->message, ToastStates::success);
    else if (const auto *s = cubit()->stateAs<DecidePromiseError>())
        toast(s->message, ToastStates::error);
}

} // namespace tamsel
