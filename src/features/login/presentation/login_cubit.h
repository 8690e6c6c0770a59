#pragma once

#include "core/bloc/cubit.h"
#include "shared/account/account_form_states.h"
#include "core/network/models/validation_model.h"
#include "core/platform/social_sign_in/social_sign_in.h"
#include "features/login/data/repo/login_repository.h"
#include "shared/account/push_token.h"
#include "shared/account/inviter_user_model.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <variant>

namespace tamsel {

class GoogleSignIn;
class AppleSignIn;
class SecureStorageHelper;

namespace login {
TAMSEL_SIMPLE_STATE(LoginInitial)
TAMSEL_SIMPLE_STATE(LoginLoading)
TAMSEL_MESSAGE_STATE(LoginSuccess)
TAMSEL_MESSAGE_STATE(LoginVerification)
TAMSEL_MESSAGE_STATE(LoginError)
TAMSEL_SIMPLE_STATE(SocialLoginLoading)
TAMSEL_MESSAGE_STATE(SocialLoginSuccess)
TAMSEL_MESSAGE_STATE(SocialLoginError)
TAMSEL_SIMPLE_STATE(ChangePasswordVisibilityState)
} // namespace login

// Puts an accepted session token in the session cache and writes it to the secure store
// `secure` under "token" (a failed write is logged; the session goes on in memory).
void startSignedInSession(const QString &token, SecureStorageHelper &secure);

// The end of a sign-in whose answer may open a session (social sign-in, e-mail code check):
// an answer with an accepted token starts the session. `accepted` says whether it did;
// `message` is the text to show: the server's message, or the failure's text.
struct SignInOutcome {
    bool accepted = false;
    QString message;
};
SignInOutcome finishSignIn(const NetworkResult<LoginResponse> &result, SecureStorageHelper &secure);

// The login form and the three ways to sign in: e-mail and password, Google, Apple. One
// shared instance; the login page resets it when it closes, so the next visit starts with
// empty fields.
class LoginCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(bool passwordVisible READ isPasswordVisible NOTIFY passwordVisibleChanged)
    Q_PROPERTY(QVariant inviter READ inviterValue NOTIFY inviterChanged)
    // True while the e-mail and password sign-in runs: the button's spinner.
    Q_PROPERTY(bool loggingIn READ isLoggingIn NOTIFY loggingInChanged)
    // True while a Google or Apple sign-in runs.
    Q_PROPERTY(bool socialSigningIn READ isSocialSigningIn NOTIFY socialSigningInChanged)

public:
    LoginCubit(std::shared_ptr<LoginRepository> repository, std::shared_ptr<GoogleSignIn> google,
               std::shared_ptr<AppleSignIn> apple, std::shared_ptr<SecureStorageHelper> secure,
               PushTokenFetcher pushToken = defaultPushTokenFetcher());
    ~LoginCubit() override;

    QString email() const { return m_email; }
    void setEmail(const QString &email);
    QString password() const { return m_password; }
    void setPassword(const QString &password);
    bool isPasswordVisible() const { return m_passwordVisible; }
    bool isLoggingIn() const { return m_loggingIn; }
    bool isSocialSigningIn() const { return m_socialSigningIn; }
    const std::optional<ValidationModel> &validation() const { return m_validation; }

    const std::optional<InviterUserModel> &inviter() const { return m_inviter; }
    void setInviter(std::optional<InviterUserModel> inviter);
    QVariant inviterValue() const;

    // The three sign-ins; each ends in a success or an error state, never an exception. A
    // sign-in asked for while the same one runs is ignored.
    QCoro::Task<void> login();
    QCoro::Task<void> googleSingIn();
    QCoro::Task<void> appleSignIn();

    // The same, started from the page without waiting.
    Q_INVOKABLE void startLogin();
    Q_INVOKABLE void startGoogleSignIn();
    Q_INVOKABLE void startAppleSignIn();

    Q_INVOKABLE void resetValidation();
    Q_INVOKABLE void changePasswordVisibility();

    // The form's checks, then the server's field error when there is one; "" when valid.
    Q_INVOKABLE QString emailError(const QString &text) const;
    Q_INVOKABLE QString passwordError(const QString &text) const;

signals:
    void emailChanged();
    void passwordChanged();
    void inviterChanged();
    void passwordVisibleChanged();
    void loggingInChanged();
    void socialSigningInChanged();

private:
    // What a provider hands back: the account, or the text to show when there is none (the
    // person closed the chooser, the provider is missing).
    using SocialAnswer = std::variant<SocialAccount, QString>;

    // One sign-in through a provider: asks it for the account and sends that to the back end.
    QCoro::Task<void> socialSignIn(QString providerName, QString failureText,
                                   QCoro::Task<SocialAnswer> (LoginCubit::*askProvider)());
    QCoro::Task<SocialAnswer> googleAccount();
    QCoro::Task<SocialAnswer> appleAccount();
    QCoro::Task<void> sendSocialLogin(const QString &providerName, SocialAccount account);

    std::shared_ptr<LoginRepository> m_repository;
    std::shared_ptr<GoogleSignIn> m_google;
    std::shared_ptr<AppleSignIn> m_apple;
    PushTokenFetcher m_pushToken;
    std::shared_ptr<SecureStorageHelper> m_secure;
    QString m_email;
    QString m_password;
    bool m_passwordVisible = false;
    bool m_loggingIn = false;
    bool m_socialSigningIn = false;
    std::optional<ValidationModel> m_validation;
    std::optional<InviterUserModel> m_inviter;
};

} // namespace tamsel
