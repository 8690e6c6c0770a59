/*
 * Turns the outcomes of the tribe form's cubit into signals, toasts and navigation. Setting the
 * cubit makes the base class follow it, and onState then checks its state against the four
 * outcomes it knows; other states pass without effect. Failures only show their message, so the
 * form stays as it is.
 */
#include "features/tribes/presentation/create_tribe_form_state.h"

#include "core/router/root_navigator.h"
#include "core/utilities/app_session.h"
#include "features/tribes/presentation/create_tribe_cubit.h"
#include "shared/account/current_user.h"

namespace tamsel {

using namespace create_tribe;

CreateTribeFormState::CreateTribeFormState(QObject *parent)
    : CubitPageState(parent)
{
}

CreateTribeFormState::~CreateTribeFormState() = default;

void CreateTribeFormState::setCubit(CreateTribeCubit *cubit)
{
    if (follow(cubit))
        emit cubitChanged();
}

void CreateTribeFormState::onState(const QString &)
{
    CreateTribeCubit *const holder = cubit();
    if (const auto *s = holder->stateAs<CreateTribeSuccess>()) {
        emit created();
        toast(s->message, ToastStates::success);
        // The new tribe's id comes from the user's profile, not from the success state, so the
        // profile must already hold the tribe by now. If the user, profile, tribe or id is absent,
        // the room is opened with an empty id.
        const std::optional<TribeModel> tribe = m_user && m_user->profile() ? m_user->profile()->tribeData : std::nullopt;
        if (RootNavigator *navigator = rootNavigator())
            navigator->pushReplacement(QStringLiteral("/single-tribe"), tribe && tribe->id ? *tribe->id : QString());
    } else if (const auto *s = holder->stateAs<CreateTribeFailure>()) {
        toast(s->message, ToastStates::error);
    } else if (const auto *s = holder->stateAs<UpdateTribeSuccess>()) {
        emit updated();
        toast(s->message, ToastStates::success);
    } else if (const auto *s = holder->stateAs<UpdateTribeFailure>()) {
        toast(s->message, ToastStates::error);
    }
}

} // namespace tamsel
