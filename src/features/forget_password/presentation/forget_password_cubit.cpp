/*
 * Holds the recovery form and runs its three server calls. Each call takes its busy flag, emits a
 * loading state, awaits the repository and ends in a success or an error state carrying a message.
 * The field texts are shared by the calls: the e-mail goes into all three bodies, and the code
 * accepted by the check goes into the reset. Validation messages from a failed reset are kept in
 * m_validation, and the form checks merge them with the local rules into m_fieldErrors.
 */
#include "features/forget_password/presentation/forget_password_cubit.h"

#include "core/network/network_exceptions.h"
#include "features/forget_password/data/repo/forget_password_repository.h"
#include "shared/account/password_form_rules.h"

#include <QJsonObject>

namespace tamsel {

using namespace forget_password;

namespace {

const QString kEmail = QStringLiteral("email");
const QString kCode = QStringLiteral("code");
const QString kPassword = QStringLiteral("password");
// Key in fieldErrors only; the request body spells this field "password_confirmation".
const QString kPasswordConfirmation = QStringLiteral("passwordConfirmation");

// Reads one field's server message through a member pointer; no stored validation and no message
// for that field both give nullopt.
std::optional<QString> serverField(const std::optional<ValidationModel> &validation,
                                   std::optional<QString> ValidationModel::*field)
{
    if (!validation)
        return std::nullopt;
    return (*validation).*field;
}

// Only the keys whose text is not empty.
QVariantMap nonEmpty(std::initializer_list<std::pair<QString, QString>> errors)
{
    // An empty text means the field has no error, so {email: ""} gives an empty map, which the
    // form checks read as valid.
    QVariantMap map;
    for (const auto &[key, text] : errors) {
        if (!text.isEmpty())
            map.insert(key, text);
    }
    return map;
}

} // namespace

ForgetPasswordCubit::ForgetPasswordCubit(std::shared_ptr<ForgetPasswordRepository> repository)
    : Cubit(std::make_shared<ForgetPasswordInitial>())
    , m_repository(std::move(repository))
{
    // The visibility flags have no signal of their own: their properties are refreshed by whatever
    // state is emitted.
    connect(this, &Cubit::stateChanged, this, &ForgetPasswordCubit::flagsChanged);
}

void ForgetPasswordCubit::setEmail(const QString &text)
{
    // Setting the same text again emits nothing, which keeps a two-way binding with the text field
    // from echoing. The other setters do the same.
    if (m_email == text)
        return;
    m_email = text;
    emit fieldsChanged();
}

void ForgetPasswordCubit::setCode(const QString &text)
{
    if (m_code == text)
        return;
    m_code = text;
    emit fieldsChanged();
}

void ForgetPasswordCubit::setPassword(const QString &text)
{
    if (m_password == text)
        return;
    m_password = text;
    emit fieldsChanged();
}

void ForgetPasswordCubit::setPasswordConfirmation(const QString &text)
{
    if (m_passwordConfirmation == text)
        return;
    m_passwordConfirmation = text;
    emit fieldsChanged();
}

void ForgetPasswordCubit::resetForm()
{
    // The members are cleared directly rather than through the setters, so the views get one
    // fieldsChanged after all four are empty instead of one for each field.
    m_email.clear();
    m_code.clear();
    m_password.clear();
    m_passwordConfirmation.clear();
    m_validation.reset();
    emit fieldsChanged();
    setFieldErrors({});
    emitNew<ResetValidation>();
}

QCoro::Task<void> ForgetPasswordCubit::resetPasswordRequest()
{
    // The guard is falsy while this call is already running, and the second one then leaves
    // without emitting a state. As a named local it lives across the co_await until the coroutine
    // ends, so it must not become a temporary.
    const auto op = begin(m_requesting, &ForgetPasswordCubit::busyChanged);
    if (!op)
        co_return;
    emitNew<ResetPasswordRequestLoading>();
    // The body is filled before the wait, so edits made to the field meanwhile do not change what
    // is sent.
    const QJsonObject body{{kEmail, m_email}};
    const NetworkResult<GeneralResponseModel> result = co_await m_repository->requestPasswordReset(body);
    if (result.isSuccess()) {
        const GeneralResponseModel &answer = result.data();
        // A call can fail in two ways: the server answers with a false status and its own message,
        // or no usable answer arrives and the message is made from the exception. Both end in the
        // same error state.
        if (answer.status)
            emitNew<ResetPasswordRequestSuccess>(answer.message);
        else
            emitNew<ResetPasswordRequestError>(answer.message);
    } else {
        emitNew<ResetPasswordRequestError>(NetworkExceptions::getErrorMessage(result.error()));
    }
}

QCoro::Task<void> ForgetPasswordCubit::passwordResetCheck(QString typedCode)
{
    const auto op = begin(m_checkingCode, &ForgetPasswordCubit::busyChanged);
    if (!op)
        co_return;
    emitNew<ResetPasswordCheckLoading>();
    const QJsonObject body{{kCode, typedCode}, {kEmail, m_email}};
    const NetworkResult<GeneralResponseModel> result = co_await m_repository->passwordResetCheck(body);
    if (result.isSuccess()) {
        const GeneralResponseModel &answer = result.data();
        if (answer.status) {
            // Kept before the success state is emitted, because that state opens the new-password
            // page, whose call sends m_code. A rejected code leaves the earlier value in place.
            setCode(typedCode);
            emitNew<ResetPasswordCheckSuccess>(answer.message);
        } else {
            emitNew<ResetPasswordCheckError>(answer.message);
        }
    } else {
        emitNew<ResetPasswordCheckError>(NetworkExceptions::getErrorMessage(result.error()));
    }
}

QCoro::Task<void> ForgetPasswordCubit::resetPassword()
{
    const auto op = begin(m_resetting, &ForgetPasswordCubit::busyChanged);
    if (!op)
        co_return;
    emitNew<ResetPasswordLoading>();
    const QJsonObject body{{kCode, m_code},
                           {kEmail, m_email},
                           {QStringLiteral("password"), m_password},
                           {QStringLiteral("password_confirmation"), m_passwordConfirmation}};
    const NetworkResult<GeneralResponseModel> result = co_await m_repository->resetPassword(body);
    if (result.isSuccess()) {
        const GeneralResponseModel &answer = result.data();
        if (answer.status)
            emitNew<ResetPasswordSuccess>(answer.message);
        else
            emitNew<ResetPasswordError>(answer.message); // a refusal keeps no field errors
    } else {
        // Must come before the error state: the page reacts to that state by calling
        // validateNewPasswordForm(), which reads m_validation. In the reverse order the server's
        // field messages would not be shown.
        keepValidation(NetworkExceptions::getValidation(result.error()));
        emitNew<ResetPasswordError>(NetworkExceptions::getErrorMessage(result.error()));
    }
}

void ForgetPasswordCubit::resetValidation()
{
    m_validation.reset();
    setFieldErrors({});
    emitNew<ResetValidation>();
}

void ForgetPasswordCubit::changePasswordVisibility()
{
    // Flip first, then emit: the state's change signal is what makes the view read the flag again.
    m_passwordVisible = !m_passwordVisible;
    emitNew<ChangePasswordVisibility>();
}

void ForgetPasswordCubit::changePasswordConfirmationVisibility()
{
    m_confirmationVisible = !m_confirmationVisible;
    emitNew<ChangePasswordVisibility>();
}

QString ForgetPasswordCubit::emailError() const
{
    // The e-mail is checked by the local rules alone; no server message is passed in.
    return PasswordFormRules::emailError(m_email, std::nullopt);
}

QString ForgetPasswordCubit::newPasswordError() const
{
    return PasswordFormRules::newPasswordError(m_password, serverField(m_validation, &ValidationModel::password));
}

QString ForgetPasswordCubit::confirmationError() const
{
    return PasswordFormRules::confirmationError(m_passwordConfirmation, m_password,
                                                serverField(m_validation, &ValidationModel::password));
}

bool ForgetPasswordCubit::validateEmailForm()
{
    // Replaces the whole map, so errors left from an earlier check disappear even when this one
    // passes.
    setFieldErrors(nonEmpty({{kEmail, emailError()}}));
    return m_fieldErrors.isEmpty();
}

bool ForgetPasswordCubit::validateNewPasswordForm()
{
    setFieldErrors(nonEmpty({{kPassword, newPasswordError()}, {kPasswordConfirmation, confirmationError()}}));
    return m_fieldErrors.isEmpty();
}

void ForgetPasswordCubit::keepValidation(std::optional<ValidationModel> validation)
{
    // An empty optional is stored too, so a failure without validation details wipes the messages
    // of the one before it.
    m_validation = std::move(validation);
}

void ForgetPasswordCubit::setFieldErrors(QVariantMap errors)
{
    if (m_fieldErrors == errors)
        return;
    m_fieldErrors = std::move(errors);
    emit fieldErrorsChanged();
}

} // namespace tamsel
