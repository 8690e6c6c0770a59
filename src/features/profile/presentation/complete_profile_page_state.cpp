/*
 * Drives the form that completes a profile, with the name held by the cubit and the user name by a
 * separate field object. Edits mark a field as touched and pass the text on; errors stay hidden
 * until a field is touched or a save is tried. Saving validates both parts and starts the update,
 * whose outcome comes back through onState.
 */
#include "features/profile/presentation/complete_profile_page_state.h"

#include "core/router/go_router_config.h"
#include "core/widget/dropdown_model.h"
#include "features/profile/presentation/profile_cubit.h"
#include "features/profile/presentation/user_name_field_state.h"
#include "l10n/localization_helper.h"

namespace tamsel {

using namespace profile;

CompleteProfilePageState::CompleteProfilePageState(QObject *parent) : ProfileFormPageState(parent) {}

void CompleteProfilePageState::setUserNameField(UserNameFieldState *field)
{
    if (m_userNameField == field)
        return;
    // The old field's connection has to go first, or its changes would still refresh this page
    // after the swap.
    QObject::disconnect(m_fieldConnection);
    m_userNameField = field;
    if (m_userNameField) {
        m_userNameField->setMessageInStatus(false);
        // Forwards the field's signal as this page's own, because userNameError is computed from
        // the field and the view must read it again.
        m_fieldConnection = connect(m_userNameField, &UserNameFieldState::changed, this, &CompleteProfilePageState::changed);
    }
    emit changed();
}

QString CompleteProfilePageState::nameError() const
{
    if (!cubit() || !(m_nameTouched || m_submitted))
        return {};
    return nameRequiredError(cubit()->firstName());
}

QString CompleteProfilePageState::userNameError() const
{
    if (!m_userNameField || !(m_userNameTouched || m_submitted))
        return {};
    return m_userNameField->validationError();
}

QVariantList CompleteProfilePageState::genderChoices() const
{
    return DropdownModel::toList({{genderLabel(QStringLiteral("M")), QStringLiteral("M")},
                                  {genderLabel(QStringLiteral("F")), QStringLiteral("F")}});
}

bool CompleteProfilePageState::isLoading() const
{
    return cubit() && cubit()->isUpdating();
}

void CompleteProfilePageState::nameEdited(const QString &text)
{
    if (!cubit())
        return;
    m_nameTouched = true;
    cubit()->setFirstName(text);
    emit changed();
}

void CompleteProfilePageState::userNameEdited(const QString &text)
{
    m_userNameTouched = true;
    if (m_userNameField)
        m_userNameField->textEdited(text);
    emit changed();
}

bool CompleteProfilePageState::validate() const
{
    // Ignores the touched flags, so untouched fields count too. A missing cubit or user-name field
    // makes the form invalid.
    return cubit() && nameRequiredError(cubit()->firstName()).isEmpty() && m_userNameField && m_userNameField->valid();
}

bool CompleteProfilePageState::save()
{
    // Set before validating, so a refused save shows the errors of untouched fields as well;
    // nothing here sets it back.
    m_submitted = true;
    emit changed();
    if (!validate())
        return false;
    cubit()->startUpdateProfile();
    return true;
}

void CompleteProfilePageState::onState(const QString &name)
{
    if (name == QLatin1String(UpdateProfileSuccess::kName)) {
        GoRouter *router = GoRouterConfig::router();
        // The page closes only if there is one beneath it; the toast is shown in either case.
        if (router->canPop())
            router->pop();
        toast(tr("Profile Completed Successfully"), ToastStates::success);
    } else if (name == QLatin1String(UpdateProfileError::kName)) {
        toastSendError();
    }
    // Sent for every state, not just the two above, because isLoading follows the cubit and has no
    // signal of its own.
    emit changed();
}

} // namespace tamsel
