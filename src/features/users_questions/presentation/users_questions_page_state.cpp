/*
 * Turns the questionnaire page's button presses into calls on the cubit, and the cubit's state
 * names into toasts and navigation. A press only starts a submission; its outcome comes back later
 * through onState.
 */
#include "features/users_questions/presentation/users_questions_page_state.h"

#include "core/bloc/run_detached.h"
#include "core/router/go_router_config.h"
#include "shared/account/profile_reloader.h"
#include "features/users_questions/presentation/users_questions_cubit.h"

#include <QCoroTask>

namespace tamsel {

using namespace users_questions;

UsersQuestionsPageState::UsersQuestionsPageState(QObject *parent) : CubitPageState(parent) {}

UsersQuestionsPageState::~UsersQuestionsPageState() = default;

void UsersQuestionsPageState::setCubit(UsersQuestionsCubit *cubit)
{
    if (!follow(cubit))
        return;
    emit cubitChanged();
}

GoRouter *UsersQuestionsPageState::router() const
{
    // A router set through setRouter wins; otherwise the application's router is looked up on each
    // call.
    return m_router ? m_router : GoRouterConfig::router();
}

void UsersQuestionsPageState::next()
{
    // While a submission runs both buttons do nothing, so a second press cannot send the answers
    // twice.
    if (!cubit() || cubit()->isSubmitting())
        return;
    const int step = cubit()->step();
    if (!cubit()->isStepComplete(step)) {
        toast(tr("Please answer all questions"),
              ToastStates::error);
        return;
    }
    // Steps count from 1 to kSteps: below kSteps the page moves on, at kSteps the answers are
    // sent.
    if (step < UsersQuestionsCubit::kSteps)
        cubit()->changeStep(step + 1);
    else
        runDetached(cubit()->submitAnswers(), "submitAnswers");
}

void UsersQuestionsPageState::back()
{
    if (!cubit() || cubit()->isSubmitting() || cubit()->step() <= 1)
        return;
    cubit()->changeStep(cubit()->step() - 1);
}

void UsersQuestionsPageState::leave()
{
    router()->pop();
}

void UsersQuestionsPageState::onState(const QString &name)
{
    if (name == QLatin1String(SubmitAnswersSuccess::kName)) {
        // Copied before the pop, so the toast needs nothing from the cubit once the page closes.
        const QString message = cubit()->stateData().value(QStringLiteral("message")).toString();
        if (m_reloader)
            m_reloader->reloadProfile();
        router()->pop();
        toast(message, ToastStates::success);
    } else if (name == QLatin1String(SubmitAnswersError::kName)) {
        toast(cubit()->stateData().value(QStringLiteral("message")).toString(), ToastStates::error);
    }
}

} // namespace tamsel
