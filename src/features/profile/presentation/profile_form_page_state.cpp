/*
 * Ties a form page to its cubit and to the app's language, so that taking a cubit refills the form
 * and a new language makes the page read its texts again.
 */
#include "features/profile/presentation/profile_form_page_state.h"

#include "features/profile/presentation/profile_cubit.h"
#include "l10n/localization_helper.h"

namespace tamsel {

ProfileFormPageState::ProfileFormPageState(QObject *parent) : CubitPageState(parent)
{
    connect(LocalizationHelper::instance(), &LocalizationHelper::languageChanged, this, &ProfileFormPageState::changed);
}

void ProfileFormPageState::setCubit(ProfileCubit *cubit)
{
    if (!follow(cubit))
        return;
    // Runs before the signals, so bindings that react to cubitChanged read the refilled form.
    if (cubit)
        cubit->initProfileForm();
    emit cubitChanged();
    emit changed();
}

QString ProfileFormPageState::nameRequiredError(const QString &name)
{
    return name.isEmpty() ? tr("Please enter your name") : QString();
}

QString ProfileFormPageState::genderLabel(const QString &code)
{
    return code == QStringLiteral("M") ? tr("Male") : tr("Female");
}

void ProfileFormPageState::toastSendError() const
{
    // Reads the cubit without a null check, so call it only while one is held.
    toast(cubit()->stateData().value(QStringLiteral("message")).toString(), ToastStates::error);
}

} // namespace tamsel
