/*
 * Connects the verification page to its cubit. confirm() only starts the check; the outcome comes
 * back later through onState(), which turns it into a toast and, once the code is accepted, a move
 * to the app layout.
 */
#include "features/otp/presentation/otp_page_state.h"

#include "core/router/root_navigator.h"
#include "features/otp/presentation/otp_cubit.h"

namespace tamsel {

using namespace otp;

OtpPageState::OtpPageState(QObject *parent)
    : CubitPageState(parent)
{
}

void OtpPageState::setCubit(OtpCubit *cubit)
{
    if (!follow(cubit))
        return;
    emit cubitChanged();
}

void OtpPageState::confirm()
{
    if (!cubit())
        return;
    // Only emptiness is tested, so a short code such as "12" still goes to the back end.
    if (cubit()->code().isEmpty()) {
        toast(tr("Please enter the OTP sent to your email to continue"),
              ToastStates::error);
        return;
    }
    cubit()->startVerifyOtp();
}

void OtpPageState::onState(const QString &)
{
    if (!cubit())
        return;
    // The initial and loading states match no branch, so they show nothing.
    if (const auto *s = cubit()->stateAs<VerifyOtpSuccess>()) {
        if (RootNavigator *navigator = rootNavigator())
            navigator->pushAndRemoveUntil(QStringLiteral("/app-layout"), true);
        // Shown even when there is no navigator to change the page.
        toast(s->message, ToastStates::success);
    } else if (const auto *s = cubit()->stateAs<RequestVerificationSuccess>()) {
        toast(s->message, ToastStates::success);
    } else if (const auto *s = cubit()->stateAs<VerifyOtpError>()) {
        toast(s->message, ToastStates::error);
    } else if (const auto *s = cubit()->stateAs<RequestVerificationError>()) {
        toast(s->message, ToastStates::error);
    }
}

} // namespace tamsel
