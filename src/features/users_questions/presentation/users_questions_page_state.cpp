#include "features/users_questions/presentation/users_questions_page_state.h"

#include "core/bloc/follow_cubit.h"
#include "core/di/service_locator.h"
#include "core/router/go_router_config.h"
#include "core/utilities/utils.h"
#include "shared/account/profile_reloader.h"
#include "features/users_questions/presentation/users_questions_cubit.h"
#include "l10n/localization_helper.h"

#include <QCoroTask>

namespace tamsel {

using namespace users_questions;

UsersQuestionsPageState::UsersQuestionsPageState(QObject *parent) : QObject(parent)
{
    if (getIt().isRegistered<ProfileReloader>())
        m_reloader = getIt().get<ProfileReloader>();
}

UsersQuestionsPageState::~UsersQuestionsPageState() = default;

void UsersQuestionsPageState::setCubit(UsersQuestionsCubit *cubit)
{
    if (!followCubit(m_cubit, m_connection, cubit, this, [this](const QString &state) { onState(state); }))
        return;
    emit cubitChanged();
}

GoRouter *UsersQuestionsPageState::router() const
{
    return m_router ? m_router : GoRouterConfig::router();
}

void UsersQuestionsPageState::next()
{
    if (!m_cubit || m_cubit->isSubmitting())
        return;
    const int step = m_cubit->step();
    if (!m_cubit->isStepComplete(step)) {
        Utils::showToast(LocalizationHelper::instance()->pick(QStringLiteral("Please answer all questions"),
                                                              QStringLiteral("يرجى الإجابة عن جميع الأسئلة")),
                         ToastStates::error);
        return;
    }
    if (step < UsersQuestionsCubit::kSteps)
        m_cubit->changeStep(step + 1);
    else
        QCoro::connect(m_cubit->submitAnswers(), this, [] {});
}

void UsersQuestionsPageState::back()
{
    if (!m_cubit || m_cubit->isSubmitting() || m_cubit->step() <= 1)
        return;
    m_cubit->changeStep(m_cubit->step() - 1);
}

void UsersQuestionsPageState::leave()
{
    router()->pop();
}

void UsersQuestionsPageState::onState(const QString &name)
{
    if (name == QLatin1String(SubmitAnswersSuccess::kName)) {
        const QString message = m_cubit->stateData().value(QStringLiteral("message")).toString();
        if (m_reloader)
            m_reloader->reloadProfile();
        router()->pop();
        Utils::showToast(message, ToastStates::success);
    } else if (name == QLatin1String(SubmitAnswersError::kName)) {
        Utils::showToast(m_cubit->stateData().value(QStringLiteral("message")).toString(), ToastStates::error);
    }
}

} // namespace tamsel
