/*
 * Turns the outcome of an upload into what the user sees: onState() receives the name of the
 * followed cubit's state and reacts to the error and success ones, ignoring the rest. The message
 * is read from the cubit's state data, and the text to read aloud is translated anew on each call.
 */
#include "features/profile/presentation/female_verification_sheet_state.h"

#include "core/router/go_router_config.h"
#include "features/profile/presentation/female_verification_cubit.h"
#include "features/profile/presentation/profile_cubit.h"
#include "l10n/localization_helper.h"

namespace tamsel {

using namespace female_verification;

FemaleVerificationSheetState::FemaleVerificationSheetState(QObject *parent) : CubitPageState(parent)
{
    // Bindings on textToRead are evaluated again when the language changes.
    connect(LocalizationHelper::instance(), &LocalizationHelper::languageChanged, this,
            &FemaleVerificationSheetState::textToReadChanged);
}

void FemaleVerificationSheetState::setCubit(FemaleVerificationCubit *cubit)
{
    if (!follow(cubit))
        return;
    emit cubitChanged();
}

void FemaleVerificationSheetState::setProfileCubit(ProfileCubit *cubit)
{
    if (m_profileCubit == cubit)
        return;
    m_profileCubit = cubit;
    emit profileCubitChanged();
}

QString FemaleVerificationSheetState::textToRead() const
{
    return tr("\n\"Peace be upon you, I am a new subscriber to the Tamsel app. I would like to authenticate "
              "my account (.....) in the app to benefit more from the female-specific features, to recover "
              "from addiction, God willing, and may God reward you well.");
}

void FemaleVerificationSheetState::onState(const QString &name)
{
    if (name == QLatin1String(SendFemaleVerificationError::kName)) {
        toast(cubit()->stateData().value(QStringLiteral("message")).toString(), ToastStates::error);
    } else if (name == QLatin1String(SendFemaleVerificationSuccess::kName)) {
        // Read before the sheet and page are closed, while the cubit still holds this state.
        const QString message = cubit()->stateData().value(QStringLiteral("message")).toString();
        if (m_profileCubit)
            m_profileCubit->markVerificationRequested();
        // The sheet is asked to close before the route is popped; the toast comes last, so it is
        // shown after the page has been left.
        emit closeSheet();
        GoRouter *router = m_router ? m_router : GoRouterConfig::router();
        router->pop();
        toast(message, ToastStates::success);
    }
}

} // namespace tamsel
