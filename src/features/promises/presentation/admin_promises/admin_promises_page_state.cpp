/*
 * Shows the outcome of a moderator's decision as a toast. The page hands its cubit to setCubit(),
 * and onState() then looks at the cubit's current state.
 */
#include "features/promises/presentation/admin_promises/admin_promises_page_state.h"

#include "features/promises/presentation/admin_promises/admin_promises_cubit.h"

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
    // cubitChanged goes out only when follow() reports true.
    if (follow(cubit))
        emit cubitChanged();
}

// The name is ignored and the state is matched by type, which gives access to its message. States
// not listed, such as ApprovePromiseLoad, show nothing.
void AdminPromisesPageState::onState(const QString &)
{
    AdminPromisesCubit *const holder = cubit();
    if (const auto *s = holder->stateAs<ApprovePromiseSuccess>())
        toast(s->message, ToastStates::success);
    else if (const auto *s = holder->stateAs<RejectPromiseSuccess>())
        toast(s->message, ToastStates::success);
    else if (const auto *s = holder->stateAs<ApprovePromiseError>())
        toast(s->message, ToastStates::error);
    else if (const auto *s = holder->stateAs<RejectPromiseError>())
        toast(s->message, ToastStates::error);
}

} // namespace tamsel
