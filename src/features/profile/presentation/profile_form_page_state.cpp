#include "features/profile/presentation/profile_form_page_state.h"

#include "features/profile/presentation/profile_edit_cubit.h"
#include "l10n/localization_helper.h"

namespace tamsel {

ProfileFormPageState::ProfileFormPageState(QObject *parent) : CubitPageState(parent)
{
    connect(LocalizationHelper::instance(), &LocalizationHelper::languageChanged, this, &ProfileFormPageState::changed);
}

void ProfileFormPageState::setCubit(ProfileEditCubit *cubit)
{
    if (!follow(cubit))
        return;
    if (cubit)
        cubit->initProfileForm();
    emit cubitChanged();
    emit changed();
}

QString ProfileFormPageState::nameRequiredError(const QString &name)
{
    return name.isEmpty() ? localized("Please enter your name", "يرجى إدخال الإسم") : QString();
}

QString ProfileFormPageState::genderLabel(const QString &code)
{
    return code == QStringLiteral("M") ? localized("Male", "ذكر") : localized("Female", "أنثي");
}

void ProfileFormPageState::toastSendError() const
{
    toast(cubit()->stateData().value(QStringLiteral("message")).toString(), ToastStates::error);
}

} // namespace tamsel
