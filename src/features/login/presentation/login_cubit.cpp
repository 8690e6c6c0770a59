/*
 * Runs the sign-in by email and password or through a Google or Apple account, and reports its
 * progress as emitted states. Both ways fetch a push token and send a body through the repository;
 * on acceptance the token goes into the shared session and secure storage before the success state
 * is emitted. The social ways share one path and differ in the member function that asks the
 * provider for an account. Network failures come back as results, while exceptions from a provider
 * are caught and become an error state.
 */
#include "features/login/presentation/login_cubit.h"

#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/logging/app_log.h"
#include "core/platform/social_sign_in/social_sign_in.h"
#include "core/utilities/app_form_validator.h"
#include "core/utilities/app_session.h"

namespace tamsel {

using namespace account;
using namespace login;

namespace {

// A missing identifier is only logged; the request still goes out with an empty string.
QString deviceIdForRequest()
{
    if (session().deviceId.isEmpty())
        qCWarning(lcStartup) << "sign-in without a device identifier";
    return session().deviceId;
}

} // namespace

void startSignedInSession(const QString &token, SecureStorageHelper &secure)
{
    session().sessionToken = token;
    try {
        secure.saveData(QString::fromLatin1(SecureStorageKeys::token), token);
    } catch (const std::exception &e) {
        // The session goes on in memory; the next start asks for a login again.
        qCWarning(lcStorage) << "could not store the session token:" << e.what();
    }
}

// Turns a result into a flag and a text to show: a failed call gives the network error's text, an
// answer without an accepted token gives the server's own message, and only the remaining case
// starts a session.
SignInOutcome finishSignIn(const NetworkResult<LoginResponse> &result, SecureStorageHelper &secure)
{
    if (result.isFailure())
        return {false, NetworkExceptions::getErrorMessage(result.error())};
    const LoginResponse &answer = result.data();
    const auto token = answer.acceptedToken();
    if (!token)
        return {false, answer.message};
    startSignedInSession(*token, secure);
    return {true, answer.message};
}

LoginCubit::LoginCubit(std::shared_ptr<LoginRepository> repository, std::shared_ptr<GoogleSignIn> google,
                       std::shared_ptr<AppleSignIn> apple, std::shared_ptr<SecureStorageHelper> secure,
                       PushTokenFetcher pushToken)
    : Cubit(std::make_shared<LoginInitial>())
    , m_repository(std::move(repository))
    , m_google(std::move(google))
    , m_apple(std::move(apple))
    , m_pushToken(std::move(pushToken))
    , m_secure(std::move(secure))
{
}

LoginCubit::~LoginCubit() = default;

void LoginCubit::setEmail(const QString &email)
{
    // An equal value emits nothing, which stops a two-way binding from echoing its own change.
    if (email == m_email)
        return;
    m_email = email;
    emit emailChanged();
}

void LoginCubit::setPassword(const QString &password)
{
    if (password == m_password)
        return;
    m_password = password;
    emit passwordChanged();
}

void LoginCubit::setInviter(std::optional<InviterUserModel> inviter)
{
    m_inviter = std::move(inviter);
    emit inviterChanged();
}

QVariant LoginCubit::inviterValue() const
{
    // An absent inviter becomes an invalid QVariant, which QML sees as undefined.
    return m_inviter ? QVariant::fromValue(*m_inviter) : QVariant();
}

void LoginCubit::resetValidation()
{
    m_validation.reset();
    emitNew<ResetValidation>();
}

void LoginCubit::changePasswordVisibility()
{
    m_passwordVisible = !m_passwordVisible;
    emit passwordVisibleChanged();
    emitNew<ChangePasswordVisibilityState>();
}

QString LoginCubit::emailError(const QString &text) const
{
    if (text.isEmpty() || !AppFormValidator::isEmailValid(text))
        return tr("Please enter a valid email");
    // The server's message for this field shows only for text that passes the local check above,
    // and it stays until resetValidation clears it.
    if (m_validation && m_validation->email)
        return *m_validation->email;
    return {};
}

QString LoginCubit::passwordError(const QString &text) const
{
    if (text.isEmpty())
        return tr("Please enter your password");
    if (m_validation && m_validation->password)
        return *m_validation->password;
    return {};
}

QCoro::Task<void> LoginCubit::login()
{
    const auto op = begin(m_loggingIn, &LoginCubit::loggingInChanged);
    if (!op)
        co_return;
    resetValidation();
    emitNew<LoginLoading>();

    const QString fcm = co_await m_pushToken();
    const LoginDto body{m_email, m_password, fcm, deviceIdForRequest()};
    const NetworkResult<LoginResponse> result = co_await m_repository->loginUser(body);

    if (result.isFailure()) {
        // The field messages are stored before the error state goes out, so a listener that asks
        // emailError or passwordError on LoginError gets the new ones.
        m_validation = NetworkExceptions::getValidation(result.error());
        emitNew<LoginError>(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    const LoginResponse &answer = result.data();
    // Three outcomes follow: a refusal or an answer without data is an error, an account not yet
    // verified gets LoginVerification and no session, and only a verified one starts a session.
    if (!answer.success || !answer.data) {
        emitNew<LoginError>(answer.message);
    } else if (!answer.data->verified) {
        emitNew<LoginVerification>(answer.message);
    } else {
        startSignedInSession(answer.acceptedToken().value_or(QString()), *m_secure);
        emitNew<LoginSuccess>(answer.message);
    }
}

QCoro::Task<void> LoginCubit::sendSocialLogin(const QString &providerName, SocialAccount account)
{
    const auto op = begin();
    const QString fcm = co_await m_pushToken();
    SocialLoginDto body;
    body.fcm = fcm;
    body.providerId = account.id;
    body.providerName = providerName;
    // The account may come without an address; the body has no null for it, so an empty string
    // goes instead, while a missing name or picture stays null.
    body.email = account.email.value_or(QString());
    body.firstName = account.displayName;
    body.pictureUrl = account.photoUrl;
    body.deviceId = deviceIdForRequest();
    body.inviter = m_inviter;
    body.idToken = account.identityToken;

    const NetworkResult<LoginResponse> result = co_await m_repository->socialLogin(body);
    // `verified` does not matter here: the provider vouches for the address.
    const SignInOutcome outcome = finishSignIn(result, *m_secure);
    if (outcome.accepted)
        emitNew<SocialLoginSuccess>(outcome.message);
    else
        emitNew<SocialLoginError>(outcome.message);
}

// The shared course of both providers: askProvider answers either with an account, which is sent
// to the server, or with a text that becomes the error shown, such as "Login Cancelled".
QCoro::Task<void> LoginCubit::socialSignIn(QString providerName, QString failureText,
                                            QCoro::Task<SocialAnswer> (LoginCubit::*askProvider)())
{
    const auto op = begin(m_socialSigningIn, &LoginCubit::socialSigningInChanged);
    if (!op)
        co_return;
    emitNew<SocialLoginLoading>();
    std::optional<QString> error;
    try {
        SocialAnswer answer = co_await (this->*askProvider)();
        if (auto *refusal = std::get_if<QString>(&answer)) {
            emitNew<SocialLoginError>(*refusal);
            co_return;
        }
        co_await sendSocialLogin(providerName, std::get<SocialAccount>(std::move(answer)));
    } catch (const std::exception &e) {
        // The exception's own text goes only to the log; the error state carries the caller's
        // fixed failureText.
        qCWarning(lcPlatform).noquote() << providerName << "sign-in failed:" << e.what();
        error = failureText;
    }
    if (error)
        emitNew<SocialLoginError>(*error);
}

QCoro::Task<LoginCubit::SocialAnswer> LoginCubit::googleAccount()
{
    // Signing out first makes the chooser show every time.
    co_await m_google->signOut();
    std::optional<SocialAccount> account = co_await m_google->signIn();
    if (!account)
        co_return QStringLiteral("Login Cancelled");
    co_return std::move(*account);
}

QCoro::Task<LoginCubit::SocialAnswer> LoginCubit::appleAccount()
{
    // Checked first, so that where Apple sign-in is missing the user gets a text and no credential
    // is requested.
    if (!co_await m_apple->isAvailable())
        co_return QStringLiteral("Apple sign in not available");
    SocialAccount credential = co_await m_apple->requestCredential();
    // Apple's answer carries no name or picture for the back end.
    credential.displayName.reset();
    credential.photoUrl.reset();
    co_return credential;
}

QCoro::Task<void> LoginCubit::googleSingIn()
{
    return socialSignIn(QStringLiteral("google"), QStringLiteral("Google Login Error"), &LoginCubit::googleAccount);
}

QCoro::Task<void> LoginCubit::appleSignIn()
{
    return socialSignIn(QStringLiteral("apple"), QStringLiteral("Error while signing in with apple"),
                        &LoginCubit::appleAccount);
}

// The start methods serve callers that cannot await a coroutine: they return without a task and
// leave it to runDetached, under a name.
void LoginCubit::startLogin()
{
    runDetached(login(), "login");
}

void LoginCubit::startGoogleSignIn()
{
    runDetached(googleSingIn(), "googleSingIn");
}

void LoginCubit::startAppleSignIn()
{
    runDetached(appleSignIn(), "appleSignIn");
}

} // namespace tamsel
