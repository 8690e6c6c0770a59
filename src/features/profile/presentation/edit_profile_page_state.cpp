/*
 * Backs the profile edit page by turning the cubit's states into a loading flag, toasts and a
 * signal. User actions start work on the cubit and return at once; the result arrives later in
 * onState, which updates the flag and notifies the view. Without a cubit, the actions that need
 * one do nothing.
 */
#include "features/profile/presentation/edit_profile_page_state.h"

#include "core/router/root_navigator.h"
#include "core/platform/clipboard/clipboard_copy.h"
#include "features/profile/presentation/profile_cubit.h"

namespace tamsel {

using namespace profile;

EditProfilePageState::EditProfilePageState(QObject *parent) : ProfileFormPageState(parent) {}

EditProfilePageState::~EditProfilePageState() = default;

QString EditProfilePageState::genderText() const
{
    // A missing cubit, profile or gender all end as an empty string, so genderLabel decides the
    // text for an unknown value.
    return genderLabel(cubit() && cubit()->profile() ? cubit()->profile()->gender.value_or(QString()) : QString());
}

QString EditProfilePageState::nameError(const QString &text) const
{
    return nameRequiredError(text);
}

bool EditProfilePageState::confirmChangeName()
{
    // Checks the name held by the cubit, not a text passed in, so the dialog's input must have
    // reached the cubit before this call.
    if (!cubit() || !nameError(cubit()->firstName()).isEmpty())
        return false;
    cubit()->startUpdateFirstName();
    return true;
}

void EditProfilePageState::copy(const QString &text)
{
    if (m_copy)
        m_copy->copyText(text);
}

void EditProfilePageState::openChangePassword()
{
    if (RootNavigator *navigator = rootNavigator())
        navigator->push(QStringLiteral("/change-password"));
}

void EditProfilePageState::deleteAccount()
{
    if (cubit())
        cubit()->startDeleteAccount();
}

void EditProfilePageState::onState(const QString &name)
{
    if (name == QLatin1String(UpdateProfileLoading::kName)) {
        m_loadingDialog = true;
    } else if (name == QLatin1String(UpdateProfileSuccess::kName)) {
        m_loadingDialog = false;
    } else if (name == QLatin1String(UpdateProfileError::kName)) {
        // Lowered before the toast, so the error message does not appear while the flag still asks
        // for the loading dialog.
        m_loadingDialog = false;
        toastSendError();
    } else if (name == QLatin1String(DeleteAccountSuccess::kName)) {
        // A failed deletion leaves its loading dialog to the user.
        emit deletionFinished();
    }
    emit changed();
}

} // namespace tamsel
