/*
 * Holds the three typed passwords, checks them and sends them, and reports progress through
 * emitted states. Field errors from the server are kept in m_validation; validateForm combines
 * them with the local rules into m_fieldErrors, so a rejection reaches the fields only when the
 * form is checked again after the error state. Before a new attempt the caller runs
 * resetValidation, then validateForm, then changePassword, which does not check the form itself.
 */
#include "features/change_password/presentation/change_password_cubit.h"

#include "core/network/network_exceptions.h"
#include "features/change_password/data/repo/change_password_repository.h"
#include "shared/account/password_form_rules.h"

#include <QJsonObject>

namespace tamsel {

using namespace change_password;

ChangePasswordCubit::ChangePasswordCubit(std::shared_ptr<ChangePasswordRepository> repository)
    : Cubit(std::make_shared<ChangePasswordInitial>())
    , m_repository(std::move(repository))
{
    // Every state change is passed on as flagsChanged, so changePasswordVisibility needs only to
    // emit a state for the visibility properties to be read again.
    connect(this, &Cubit::stateChanged, this, &ChangePasswordCubit::flagsChanged);
}

void ChangePasswordCubit::setCurrentPassword(const QString &text)
{
    if (m_currentPassword == text)
        return;
    m_currentPassword = text;
    emit fieldsChanged();
}

void ChangePasswordCubit::setNewPassword(const QString &text)
{
    if (m_newPassword == text)
        return;
    m_newPassword = text;
    emit fieldsChanged();
}

void ChangePasswordCubit::setNewPasswordConfirmation(const QString &text)
{
    if (m_newPasswordConfirmation == text)
        return;
    m_newPasswordConfirmation = text;
    emit fieldsChanged();
}

QCoro::Task<void> ChangePasswordCubit::changePassword()
{
    // op stays in the coroutine frame across the co_await below. A call made while a change is
    // being sent returns before any state is emitted.
    const auto op = begin(m_busy, &ChangePasswordCubit::busyChanged);
    if (!op)
        co_return;
    emitNew<ChangePasswordLoading>();
    // The values are copied into the body before the wait, so typing during the request does not
    // alter what is sent.
    const QJsonObject body{{QStringLiteral("current_password"), m_currentPassword},
                           {QStringLiteral("new_password"), m_newPassword},
                           {QStringLiteral("new_password_confirmation"), m_newPasswordConfirmation}};
    const NetworkResult<GeneralResponseModel> result = co_await m_repository->changePassword(body);
    if (result.isSuccess()) {
        const GeneralResponseModel &answer = result.data();
        if (answer.status) {
            emitNew<ChangePasswordSuccess>();
        } else {
            // A refusal must not leave the button busy: it is shown like a failure.
            if (answer.errors)
                m_validation = answer.errors;
            emitNew<ChangePasswordError>(answer.message);
        }
    } else {
        // Stored before the error state goes out, because the page answers that state with
        // validateForm, which reads m_validation.
        m_validation = NetworkExceptions::getValidation(result.error());
        emitNew<ChangePasswordError>(NetworkExceptions::getErrorMessage(result.error()));
    }
}

void ChangePasswordCubit::changePasswordVisibility(int field)
{
    // Fields 1 to 3 map to indexes 0 to 2: field 2 flips m_visible[1], while 0 or 4 is ignored and
    // emits nothing.
    if (field < 1 || field > 3)
        return;
    m_visible[field - 1] = !m_visible[field - 1];
    emitNew<ChangePasswordVisibility>();
}

void ChangePasswordCubit::resetValidation()
{
    m_validation.reset();
    setFieldErrors({});
    emitNew<ResetValidation>();
}

bool ChangePasswordCubit::validateForm()
{
    // Picks one field's server error through a member pointer; without a stored server answer it
    // gives nullopt.
    const auto server = [this](std::optional<QString> ValidationModel::*field) -> std::optional<QString> {
        return m_validation ? (*m_validation).*field : std::nullopt;
    };
    QVariantMap errors;
    // An empty text means the field passed and gets no key, so an empty map stands for a valid
    // form.
    const auto put = [&errors](const QString &key, const QString &text) {
        if (!text.isEmpty())
            errors.insert(key, text);
    };
    put(QStringLiteral("currentPassword"),
        PasswordFormRules::currentPasswordError(m_currentPassword, server(&ValidationModel::currentPassword)));
    put(QStringLiteral("newPassword"),
        PasswordFormRules::newPasswordError(m_newPassword, server(&ValidationModel::newPassword)));
    put(QStringLiteral("newPasswordConfirmation"),
        PasswordFormRules::confirmationError(m_newPasswordConfirmation, m_newPassword,
                                             server(&ValidationModel::newPassword)));
    setFieldErrors(std::move(errors));
    return m_fieldErrors.isEmpty();
}

void ChangePasswordCubit::setFieldErrors(QVariantMap errors)
{
    // An equal map is not announced, so repeating a check with the same outcome causes no signal.
    if (m_fieldErrors == errors)
        return;
    m_fieldErrors = std::move(errors);
    emit fieldErrorsChanged();
}

} // namespace tamsel
