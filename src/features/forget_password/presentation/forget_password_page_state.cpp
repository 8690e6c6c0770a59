/*
 * Connects one recovery page to the shared cubit. submit() or resend() records the started call in
 * m_pending, and onState() reacts only to the success or error state belonging to that call, then
 * sets m_pending back to None. The reaction is a toast, plus navigation when the step is done.
 * Since every page follows the same cubit, m_pending is what keeps two pages from answering one
 * state.
 */
#include "features/forget_password/presentation/forget_password_page_state.h"

#include "core/bloc/run_detached.h"
#include "core/router/go_router_config.h"
#include "core/router/page_arguments.h"
#include "features/forget_password/presentation/forget_password_cubit.h"

#include <QCoroTask>

namespace tamsel {

ForgetPasswordPageState::ForgetPasswordPageState(QObject *parent) : CubitPageState(parent) {}

void ForgetPasswordPageState::setCubit(ForgetPasswordCubit *cubit)
{
    if (!follow(cubit))
        return;
    // A call started on the previous holder will not report here any more; leaving it pending
    // would block submit() and resend().
    m_pending = Call::None;
    emit cubitChanged();
}

void ForgetPasswordPageState::setStep(Step step)
{
    if (m_step == step)
        return;
    m_step = step;
    emit stepChanged();
}

GoRouter *ForgetPasswordPageState::router() const
{
    return m_router ? m_router : GoRouterConfig::router();
}

QString ForgetPasswordPageState::successTitle()
{
    return tr("Password Changed");
}

QString ForgetPasswordPageState::successMessage()
{
    return tr("Password Changed Successfully, Thank You");
}

void ForgetPasswordPageState::opened()
{
    // Only the first step clears the form. On the later pages this would wipe the e-mail and code
    // that their calls still have to send.
    if (cubit() && m_step == EmailStep)
        cubit()->resetForm();
}

void ForgetPasswordPageState::submit(const QString &typedCode)
{
    // One call at a time: Enter in a field while the button is busy does nothing.
    if (!cubit() || m_pending != Call::None)
        return;
    switch (m_step) {
    case EmailStep:
        // Server messages of the last attempt go first. Otherwise a password the server refused
        // once would keep failing the check below, even after it was changed, and could not be
        // sent again.
        cubit()->resetValidation();
        if (!cubit()->validateEmailForm())
            return;
        // Set before the call starts: the coroutine runs up to its first suspension at once and
        // may emit states before runDetached returns, and onState() ignores them while nothing is
        // pending.
        m_pending = Call::Request;
        runDetached(cubit()->resetPasswordRequest(), "password reset request");
        return;
    case CodeStep:
        cubit()->resetValidation();
        // The code is checked here because it is not in the cubit yet; passwordResetCheck() stores
        // it once the server has accepted it.
        if (typedCode.isEmpty()) {
            toast(tr("Please enter the OTP sent to your email to continue"),
                  ToastStates::error);
            return;
        }
        m_pending = Call::Check;
        runDetached(cubit()->passwordResetCheck(typedCode), "password reset code check");
        return;
    case NewPasswordStep:
        cubit()->resetValidation();
        if (!cubit()->validateNewPasswordForm())
            return;
        m_pending = Call::Reset;
        runDetached(cubit()->resetPassword(), "password reset");
        return;
    }
}

void ForgetPasswordPageState::resend()
{
    if (!cubit() || m_pending != Call::None)
        return;
    // No form check is needed, as the e-mail passed it on the first page. The call is recorded as
    // the same Request that the e-mail step uses.
    m_pending = Call::Request;
    runDetached(cubit()->resetPasswordRequest(), "password reset request");
}

void ForgetPasswordPageState::onState(const QString &name)
{
    using namespace forget_password;
    // Reads the message from the cubit's current state, so it is called only in branches whose
    // state carries one.
    const auto message = [this]() { return cubit()->stateData().value(QStringLiteral("message")).toString(); };

    if (m_pending == Call::Request) {
        if (name == QLatin1String(ResetPasswordRequestSuccess::kName)) {
            m_pending = Call::None;
            toast(message(), ToastStates::success);
            // A resend from the code page ends here as well, and it must not push a second code
            // page on top of the open one.
            if (m_step == EmailStep)
                router()->push(QStringLiteral("/reset-password-otp"));
        } else if (name == QLatin1String(ResetPasswordRequestError::kName)) {
            m_pending = Call::None;
            toast(message(), ToastStates::error);
        }
    } else if (m_pending == Call::Check) {
        if (name == QLatin1String(ResetPasswordCheckSuccess::kName)) {
            m_pending = Call::None;
            toast(message(), ToastStates::success);
            router()->push(QStringLiteral("/reset-password"));
        } else if (name == QLatin1String(ResetPasswordCheckError::kName)) {
            m_pending = Call::None;
            toast(message(), ToastStates::error);
        }
    } else if (m_pending == Call::Reset) {
        if (name == QLatin1String(ResetPasswordSuccess::kName)) {
            m_pending = Call::None;
            toast(message(), ToastStates::success);
            GoRouter *r = router();
            // Closes the new-password, code and e-mail pages: the login page is left.
            for (int i = 0; i < 3; ++i)
                r->pop();
            r->push(QStringLiteral("/success-page"),
                    QVariant::fromValue(SuccessPageArgs{successTitle(), successMessage()}));
        } else if (name == QLatin1String(ResetPasswordError::kName)) {
            m_pending = Call::None;
            // Runs the form check again so that the messages the cubit kept from this failure
            // reach fieldErrors. The page stays open for another try.
            cubit()->validateNewPasswordForm();
            toast(message(), ToastStates::error);
        }
    }
}

} // namespace tamsel
