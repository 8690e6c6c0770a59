/*
 * Drives one password change from press to outcome. submit starts the request detached and returns
 * at once; the result comes back later as a state name in onState, which navigates or shows a
 * toast.
 */
#include "features/change_password/presentation/change_password_page_state.h"

#include "core/bloc/run_detached.h"
#include "core/router/go_router_config.h"
#include "core/router/page_arguments.h"
#include "features/change_password/presentation/change_password_cubit.h"
#include "features/forget_password/presentation/forget_password_page_state.h"

#include <QCoroTask>

namespace tamsel {

ChangePasswordPageState::ChangePasswordPageState(QObject *parent) : CubitPageState(parent) {}

void ChangePasswordPageState::setCubit(ChangePasswordCubit *cubit)
{
    if (follow(cubit))
        emit cubitChanged();
}

void ChangePasswordPageState::submit()
{
    if (!cubit() || cubit()->isBusy())
        return;
    // The reset must come before the check: validateForm passes stored server errors to the rules,
    // so those of the last attempt would otherwise count against the new input.
    cubit()->resetValidation();
    if (!cubit()->validateForm())
        return;
    runDetached(cubit()->changePassword(), "changePassword");
}

void ChangePasswordPageState::onState(const QString &name)
{
    using namespace change_password;
    if (name == QLatin1String(ChangePasswordSuccess::kName)) {
        // A router given through setRouter takes precedence over the shared one.
        GoRouter *router = m_router ? m_router : GoRouterConfig::router();
        // Popping first removes the form from the stack, so going back from the success page does
        // not return to it.
        router->pop();
        router->push(QStringLiteral("/success-page"),
                     QVariant::fromValue(SuccessPageArgs{ForgetPasswordPageState::successTitle(),
                                                         ForgetPasswordPageState::successMessage()}));
    } else if (name == QLatin1String(ChangePasswordError::kName)) {
        cubit()->validateForm();
        toast(cubit()->stateData().value(QStringLiteral("message")).toString(), ToastStates::error);
    }
}

} // namespace tamsel
