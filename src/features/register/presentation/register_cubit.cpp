/*
 * Holds the registration form and drives its two requests, the user-name check and the
 * registration. Setters store the text and signal the change; setUserName also hands long enough
 * names to the debouncer, which leads to verifyUserNameTask. submit drops old server errors, tests
 * the fields through the error methods and starts registerUserTask, which sends the form and then
 * either navigates on or reports the refusal. The server's field errors live in m_validation and
 * the check's error in m_userNameCheckError; the error methods read both, so each is stored before
 * its signal goes out.
 */
#include "features/register/presentation/register_cubit.h"

#include "core/enum/toast_states.h"
#include "core/network/network_exceptions.h"
#include "core/router/page_arguments.h"
#include "core/router/root_navigator.h"
#include "core/utilities/app_form_validator.h"
#include "core/utilities/app_session.h"
#include "core/utilities/member_text.h"
#include "core/utilities/toast_service.h"
#include "shared/account/push_token.h"
#include "features/register/data/repo/register_repository.h"
#include "features/register/domain/user_name_verifier.h"

namespace tamsel {

using namespace account;
using namespace registration;

// The navigator is kept as a function that onSuccess calls, so it is looked up when a registration
// succeeds and not while the form is being built.
RegisterCubit::RegisterCubit(std::shared_ptr<RegisterRepository> repository,
                             std::shared_ptr<UserNameVerifier> verifier,
                             std::shared_ptr<ToastService> toasts, QObject *parent)
    : Cubit(std::make_shared<const RegisterInitial>(), parent), m_repository(std::move(repository)),
      m_verifier(std::move(verifier)), m_navigator(&rootNavigator), m_pushToken(defaultPushTokenFetcher()),
      m_toasts(std::move(toasts))
{
}

RegisterCubit::~RegisterCubit() = default;

void RegisterCubit::close()
{
    // A waiting check is dropped before the base class closes, so that it does not start on a
    // closed holder.
    m_userNameDebouncer.dispose();
    Cubit::close();
}

QString RegisterCubit::userNameStatus() const
{
    if (m_userNameChecking)
        return tr("Verifying Username...");
    if (userNameAvailable())
        // The name isolated, so that the line takes the direction of the language's words.
        return member_text::isolated(m_userName) + QLatin1Char(' ') + tr("Available");
    return {};
}

bool RegisterCubit::userNameAvailable() const
{
    return !m_userNameChecking && m_userNameCheckError.isEmpty() && !m_userName.isEmpty();
}

// Writing the same text again signals nothing, which keeps a two-way bound field from looping; the
// other text setters do the same.
void RegisterCubit::setFirstName(const QString &text)
{
    if (text == m_firstName)
        return;
    m_firstName = text;
    emit formChanged();
}

void RegisterCubit::setEmail(const QString &text)
{
    if (text == m_email)
        return;
    m_email = text;
    emit formChanged();
}

void RegisterCubit::setPassword(const QString &text)
{
    if (text == m_password)
        return;
    m_password = text;
    emit formChanged();
}

void RegisterCubit::setPasswordConfirmation(const QString &text)
{
    if (text == m_passwordConfirmation)
        return;
    m_passwordConfirmation = text;
    emit formChanged();
}

void RegisterCubit::setUserName(const QString &text)
{
    if (text == m_userName)
        return;
    m_userName = text;
    emit formChanged();
    // userNameStatus and userNameAvailable are computed from m_userName but notify through this
    // signal, so formChanged alone would leave them stale on the page.
    emit userNameCheckChanged();
    // With the minimum at 5, "alic" schedules nothing and "alice" does.
    if (text.size() < kMinUserNameLength)
        return; // too short to check; a check already waiting still runs
    // The debouncer is a member: its pending action goes with the holder.
    m_userNameDebouncer.run([this, text] { verifyUserName(text); });
}

void RegisterCubit::registerUser()
{
    runDetached(registerUserTask(), "registerUserTask");
}

QCoro::Task<void> RegisterCubit::registerUserTask()
{
    // The guard ties m_registering to this task: a second call gets an empty one and ends here. It
    // has to stay in scope to the end, as the loading state follows it.
    const auto op = begin(m_registering, &RegisterCubit::loadingChanged);
    if (!op)
        co_return;
    emitNew<RegisterLoading>();

    const QString fcm = co_await m_pushToken();

    // The fields are read after the push token has arrived, so the body holds what they contain at
    // that moment, not at the press of the button.
    RegisterDto body;
    body.firstName = m_firstName;
    body.lastName = m_lastName;
    body.userName = m_userName;
    body.email = m_email;
    // Sent as typed, as the login sends it: a password trimmed here would never sign in
    // again when typed the same way.
    body.password = m_password;
    body.passwordConfirmation = m_passwordConfirmation;
    body.gender = m_gender.value_or(QString());
    body.fcm = fcm;
    body.deviceId = session().deviceId;
    body.inviter = m_inviter;

    const auto result = co_await m_repository->registerUser(std::move(body));
    // The page may have closed the holder during the request; then no state, toast or navigation
    // follows.
    if (isClosed())
        co_return;

    // Two levels: isSuccess tells that the call brought an answer, data().status that the
    // registration was accepted. Only both together lead to onSuccess.
    if (result.isSuccess()) {
        if (result.data().status) {
            emitNew<RegisterSuccess>();
            onSuccess();
            co_return;
        }
        // Refused without field errors: loading ends and the server's message is shown.
        const QString message = result.data().message;
        emitNew<RegisterError>(message);
        emit revalidate();
        m_toasts->show(message, ToastStates::error);
        co_return;
    }
    // Stored before revalidate goes out, because the field errors shown in response are read from
    // here.
    m_validation = NetworkExceptions::getValidation(result.error());
    const QString message = NetworkExceptions::getErrorMessage(result.error());
    emitNew<RegisterError>(message);
    emit revalidate();
    m_toasts->show(message, ToastStates::error);
}

void RegisterCubit::onSuccess()
{
    // The registration page is replaced, so the holder may be gone after the first call:
    // only locals are used from here on.
    RootNavigator *navigator = m_navigator ? m_navigator() : nullptr;
    if (!navigator)
        return;
    const QVariant otp = QVariant::fromValue(OtpArguments{m_email});
    const QVariant success = QVariant::fromValue(SuccessPageArgs{
        tr("Registration Successful"),
        tr("You have successfully completed the registration."),
    });
    // The OTP page takes the place of the registration page and the success page goes on top of
    // it, so leaving the success page uncovers the OTP page.
    navigator->pushReplacement(QStringLiteral("/otp"), otp);
    navigator->push(QStringLiteral("/success-page"), success);
}

void RegisterCubit::verifyUserName(const QString &userName)
{
    runDetached(verifyUserNameTask(userName), "verifyUserNameTask");
}

// The name is taken by value, since the coroutine goes on after the call that started it has
// returned.
QCoro::Task<void> RegisterCubit::verifyUserNameTask(QString userName)
{
    const auto op = begin();
    m_userNameChecking = true;
    m_userNameCheckError.clear();
    emitNew<VerifyUserNameLoading>();
    emit userNameCheckChanged();

    const auto result = co_await m_verifier->verifyUserName(std::move(userName));
    if (isClosed())
        co_return;

    // Cleared before the state and the signals go out, so that a listener reading userNameStatus
    // sees a finished check.
    m_userNameChecking = false;
    if (result.isSuccess()) {
        // Any answer that arrives counts as free, whatever its `success` says.
        m_userNameCheckError.clear();
        emitNew<VerifyUserNameSuccess>();
    } else {
        m_userNameCheckError = NetworkExceptions::getErrorMessage(result.error());
        emitNew<VerifyUserNameError>(m_userNameCheckError);
    }
    emit userNameCheckChanged();
    emit userNameChecked();
}

void RegisterCubit::selectGender(const QString &code, const QString &label)
{
    m_gender = code;
    m_genderLabel = label;
    emit formChanged();
    emitNew<SelectGender>();
}

void RegisterCubit::changePasswordVisibility()
{
    m_passwordVisible = !m_passwordVisible;
    emit formChanged();
    emitNew<ChangePasswordVisibility>();
}

// Emits the same state as the other password toggle; only the property tells which field changed.
void RegisterCubit::changePasswordConfirmationVisibility()
{
    m_passwordConfirmationVisible = !m_passwordConfirmationVisible;
    emit formChanged();
    emitNew<ChangePasswordVisibility>();
}

void RegisterCubit::resetValidation()
{
    m_validation.reset();
    emitNew<ResetValidation>();
}

// The reset has to come before the validity test: the field errors include the server's, so a
// refused email would otherwise keep the form invalid and block each new attempt.
bool RegisterCubit::submit()
{
    if (isLoading())
        return false;
    resetValidation();
    if (!isFormValid())
        return false;
    registerUser();
    return true;
}

// Local rules come before the server's answer, here as in the email and password errors: an
// emptied field asks for input even while a server error is stored.
QString RegisterCubit::firstNameError() const
{
    if (m_firstName.isEmpty())
        return tr("Please enter your name");
    if (m_validation && m_validation->firstName)
        return *m_validation->firstName;
    return {};
}

// A name of 4 characters gives the length error; from 5 on the text is that of the user-name
// check, which resetValidation leaves in place.
QString RegisterCubit::userNameError() const
{
    if (m_userName.isEmpty())
        return tr("Please enter the user name");
    if (m_userName.size() < kMinUserNameLength)
        return tr("User name must be at least 5 characters long");
    return m_userNameCheckError;
}

QString RegisterCubit::emailError() const
{
    if (m_email.isEmpty() || !AppFormValidator::isEmailValid(m_email))
        return tr("Please enter a valid email");
    if (m_validation && m_validation->email)
        return *m_validation->email;
    return {};
}

QString RegisterCubit::passwordError() const
{
    if (m_password.isEmpty())
        return tr("Please enter your password");
    if (m_password.size() < kMinPasswordLength)
        return tr("Password should be at least 6 characters");
    if (m_validation && m_validation->password)
        return *m_validation->password;
    return {};
}

// A mismatch comes first; after that the server's password error is repeated here, so it shows
// under both password fields.
QString RegisterCubit::passwordConfirmationError() const
{
    if (m_passwordConfirmation.isEmpty())
        return tr("Please confirm your password");
    if (m_passwordConfirmation != m_password)
        return tr("Password doesn't match");
    if (m_validation && m_validation->password)
        return *m_validation->password;
    return {};
}

bool RegisterCubit::isFormValid() const
{
    return firstNameError().isEmpty() && userNameError().isEmpty() && emailError().isEmpty()
        && passwordError().isEmpty() && passwordConfirmationError().isEmpty();
}

// Labels are translated at each call, while the codes stay the same in every language.
QVariantList RegisterCubit::genderOptions() const
{
    return {
        QVariantMap{{QStringLiteral("code"), QStringLiteral("M")}, {QStringLiteral("label"), tr("Male")}},
        QVariantMap{{QStringLiteral("code"), QStringLiteral("F")}, {QStringLiteral("label"), tr("Female")}},
    };
}

} // namespace tamsel
