#include "features/promises/presentation/admin_promises_page_state.h"

#include "core/utilities/utils.h"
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

void AdminPromisesPageState::onState(const QString &)
{
    if (const auto *s = cubit()->stateAs<DecidePromiseSuccess>())
        Utils::showToast(s->message, ToastStates::success);
    else if (const auto *s = cubit()->stateAs<DecidePromiseError>())
        Utils::showToast(s->message, ToastStates::error);
}

} // namespace tamsel
