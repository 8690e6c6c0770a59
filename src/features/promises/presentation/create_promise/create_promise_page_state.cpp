/*
 * Backs the page where a promise is written: it follows the CreatePromiseCubit set on it, shows an
 * ErrorState as a toast and opens the instructions route when the page asks.
 */
#include "features/promises/presentation/create_promise/create_promise_page_state.h"

#include "core/router/root_navigator.h"
#include "features/promises/presentation/create_promise/create_promise_cubit.h"

namespace tamsel {

using namespace promises;

CreatePromisePageState::CreatePromisePageState(QObject *parent)
    : CubitPageState(parent)
{
}

CreatePromisePageState::~CreatePromisePageState() = default;

CreatePromiseCubit *CreatePromisePageState::cubit() const
{
    return held<CreatePromiseCubit>();
}

void CreatePromisePageState::setCubit(CreatePromiseCubit *cubit)
{
    if (follow(cubit))
        emit cubitChanged();
}

void CreatePromisePageState::openInstructions()
{
    if (RootNavigator *navigator = rootNavigator())
        navigator->push(QStringLiteral("/promises-instructions"));
}

void CreatePromisePageState::onState(const QString &)
{
    // Any other state leaves the toast alone; stateAs gives null for it and the branch is skipped.
    if (const auto *s = cubit()->stateAs<ErrorState>())
        toast(s->message, ToastStates::error);
}

} // namespace tamsel
