#include "features/login/presentation/login_page_state.h"

#include "core/bloc/follow_cubit.h"
#include "core/di/service_locator.h"
#include "core/router/go_router.h"
#include "core/router/page_arguments.h"
#include "core/router/root_navigator.h"
#include "core/utilities/utils.h"
#include "features/login/presentation/login_cubit.h"

namespace tamsel {

LoginPageState::LoginPageState(QObject *parent)
    : QObject(parent)
{
}

LoginPageState::~LoginPageState() = default;

void LoginPageState::setCubit(LoginCubit *cubit)
{
    if (!followCubit(m_cubit, m_connection, cubit, this, [this](const QString &) { onState(); }))
        return;
    emit cubitChanged();
}

void LoginPageState::onState()
{
    if (!m_cubit || m_disposed)
        return;
    RootNavigator *navigator = rootNavigator();
    const QString appLayout = QStringLiteral("/app-layout");
    if (const auto *s = m_cubit->stateAs<LoginSuccess>()) {
        if (navigator)
            navigator->pushAndRemoveUntil(appLayout, true);
        Utils::showToast(s->message, ToastStates::success);
    } else if (const auto *s = m_cubit->stateAs<LoginVerification>()) {
        if (navigator)
            navigator->push(QStringLiteral("/otp"), QVariant::fromValue(OtpArguments{m_cubit->email()}));
        Utils::showToast(s->message, ToastStates::success);
    } else if (const auto *s = m_cubit->stateAs<LoginError>()) {
        emit revalidate();
        Utils::showToast(s->message, ToastStates::error);
    } else if (const auto *s = m_cubit->stateAs<SocialLoginSuccess>()) {
        Utils::showToast(s->message, ToastStates::success);
        if (navigator)
            navigator->pushAndRemoveUntil(appLayout, true);
    } else if (const auto *s = m_cubit->stateAs<SocialLoginError>()) {
        Utils::showToast(s->message, ToastStates::error);
    }
}

void LoginPageState::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    QObject::disconnect(m_connection);
    if (!m_cubit)
        return;
    // Another page on the stack (a registration page that replaced this one, or a login
    // page that replaced a registration page) still uses the shared holder: it stays open.
    if (const auto *router = dynamic_cast<GoRouter *>(rootNavigator()); router && router->stackHolds(m_cubit))
        return;
    ServiceLocator &locator = getIt();
    // Only the instance this page used; a later page may already hold a fresh one.
    if (locator.isBuilt<LoginCubit>() && locator.get<LoginCubit>().get() == m_cubit.data()) {
        m_cubit->close();
        locator.resetLazySingleton<LoginCubit>();
    }
}

} // namespace tamsel
