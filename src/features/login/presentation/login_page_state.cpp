/*
 * Turns the states of the sign-in holder into navigation and toasts for the login page. setCubit
 * attaches the holder, a state change then reaches onState, and onDispose hands the holder to the
 * release callback. The loading states and the password visibility state match no branch, so they
 * cause nothing here.
 */
#include "features/login/presentation/login_page_state.h"

#include "core/router/page_arguments.h"
#include "core/router/root_navigator.h"
#include "features/login/presentation/login_cubit.h"

namespace tamsel {

using namespace login;

LoginPageState::LoginPageState(QObject *parent)
    : CubitPageState(parent)
{
}

LoginPageState::~LoginPageState() = default;

void LoginPageState::setCubit(LoginCubit *cubit)
{
    // QML bindings are told only when follow returns true.
    if (follow(cubit))
        emit cubitChanged();
}

void LoginPageState::onState(const QString &)
{
    // The name argument is ignored: the branches test the type of the state the holder has now.
    LoginCubit *const holder = cubit();
    RootNavigator *navigator = rootNavigator();
    const QString appLayout = QStringLiteral("/app-layout");
    if (const auto *s = holder->stateAs<LoginSuccess>()) {
        if (navigator)
            navigator->pushAndRemoveUntil(appLayout, true);
        toast(s->message, ToastStates::success);
    } else if (const auto *s = holder->stateAs<LoginVerification>()) {
        // The code page learns the address from the holder, so the e-mail field must still be
        // filled at this point.
        if (navigator)
            navigator->push(QStringLiteral("/otp"), QVariant::fromValue(OtpArguments{holder->email()}));
        toast(s->message, ToastStates::success);
    } else if (const auto *s = holder->stateAs<LoginError>()) {
        emit revalidate();
        toast(s->message, ToastStates::error);
    } else if (const auto *s = holder->stateAs<SocialLoginSuccess>()) {
        toast(s->message, ToastStates::success);
        if (navigator)
            navigator->pushAndRemoveUntil(appLayout, true);
    } else if (const auto *s = holder->stateAs<SocialLoginError>()) {
        toast(s->message, ToastStates::error);
    }
}

void LoginPageState::onDispose()
{
    // A registration page that replaced this one (or a login page that replaced a
    // registration page) keeps the shared holder open.
    if (m_releaseHolder)
        m_releaseHolder(cubit());
}

} // namespace tamsel
