#include "features/change_password/presentation/change_password_page_state.h"

#include "core/bloc/follow_cubit.h"
#include "core/router/go_router_config.h"
#include "core/router/page_arguments.h"
#include "core/utilities/utils.h"
#include "features/change_password/presentation/change_password_cubit.h"
#include "features/forget_password/presentation/forget_password_page_state.h"

#include <QCoroTask>

namespace tamsel {

ChangePasswordPageState::ChangePasswordPageState(QObject *parent) : QObject(parent) {}

void ChangePasswordPageState::setCubit(ChangePasswordCubit *cubit)
{
    if (!followCubit(m_cubit, m_connection, cubit, this, [this](const QString &state) { onState(state); }))
        return;
    emit cubitChanged();
}

void ChangePasswordPageState::submit()
{
    if (!m_cubit || m_cubit->isIn<change_password::ChangePasswordLoading>())
        return;
    m_cubit->resetValidation();
    if (!m_cubit->validateForm())
        return;
    QCoro::connect(m_cubit->changePassword(), this, [] {});
}

void ChangePasswordPageState::onState(const QString &name)
{
    using namespace change_password;
    if (name == QLatin1String(ChangePasswordSuccess::kName)) {
        GoRouter *router = m_router ? m_router : GoRouterConfig::router();
        router->pop();
        router->push(QStringLiteral("/success-page"),
                     QVariant::fromValue(SuccessPageArgs{ForgetPasswordPageState::successTitle(),
                                                         ForgetPasswordPageState::successMessage()}));
    } else if (name == QLatin1String(ChangePasswordError::kName)) {
        m_cubit->validateForm();
        Utils::showToast(m_cubit->stateData().value(QStringLiteral("message")).toString(), ToastStates::error);
    }
}

} // namespace tamsel
