#pragma once

#include "core/bloc/cubit.h"
#include "core/network/models/validation_model.h"
#include "core/utilities/debouncer.h"
#include "shared/account/push_token.h"
#include "shared/account/account_form_states.h"
#include "shared/account/inviter_user_model.h"

#include <QCoroTask>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

namespace tamsel {

class ToastService;
class RegisterRepository;
class RootNavigator;
class UserNameVerifier;

namespace registration {
TAMSEL_SIMPLE_STATE(RegisterInitial)
TAMSEL_SIMPLE_STATE(RegisterLoading)
TAMSEL_SIMPLE_STATE(RegisterSuccess)
TAMSEL_MESSAGE_STATE(RegisterError)
} // namespace registration

// The registration form: its fields, the live user-name check (debounced while typing), the
// server's field errors and the registration itself. A new one per registration page.
class RegisterCubit : public Cubit {
    Q_OBJECT
    Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY formChanged)
    Q_PROPERTY(QString lastName READ lastName CONSTANT)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY formChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY formChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY formChanged)
    Q_PROPERTY(QString passwordConfirmation READ passwordConfirmation WRITE setPasswordConfirmation NOTIFY formChanged)
    Q_PROPERTY(QString gender READ gender NOTIFY formChanged)
    Q_PROPERTY(QString genderLabel READ genderLabel NOTIFY formChanged)
    Q_PROPERTY(bool passwordVisible READ passwordVisible NOTIFY formChanged)
    Q_PROPERTY(bool passwordConfirmationVisible READ passwordConfirmationVisible NOTIFY formChanged)
    Q_PROPERTY(bool userNameChecking READ userNameChecking NOTIFY userNameCheckChanged)
    Q_PROPERTY(QString userNameCheckError READ userNameCheckError NOTIFY userNameCheckChanged)
    Q_PROPERTY(QString userNameStatus READ userNameStatus NOTIFY userNameCheckChanged)
    Q_PROPERTY(bool userNameAvailable READ userNameAvailable NOTIFY userNameCheckChanged)
    // True while the registration is sent: the button's spinner.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY loadingChanged)

public:
    static constexpr int kMinUserNameLength = 5;
    static constexpr int kMinPasswordLength = 6;

    using NavigatorFn = std::function<RootNavigator *()>;

    RegisterCubit(std::shared_ptr<RegisterRepository> repository,
                  std::shared_ptr<UserNameVerifier> verifier,
                  std::shared_ptr<ToastService> toasts,
                  QObject *parent = nullptr);
    ~RegisterCubit() override;

    // Where the page's reactions navigate (the root navigator by default).
    void setNavigator(NavigatorFn navigator) { m_navigator = std::move(navigator); }
    void setInviter(std::optional<InviterUserModel> inviter) { m_inviter = std::move(inviter); }
    const std::optional<InviterUserModel> &inviter() const { return m_inviter; }

    QString firstName() const { return m_firstName; }
    QString lastName() const { return m_lastName; }
    QString userName() const { return m_userName; }
    QString email() const { return m_email; }
    QString password() const { return m_password; }
    QString passwordConfirmation() const { return m_passwordConfirmation; }
    QString gender() const { return m_gender.value_or(QString()); }
    QString genderLabel() const { return m_genderLabel; }
    bool passwordVisible() const { return m_passwordVisible; }
    bool passwordConfirmationVisible() const { return m_passwordConfirmationVisible; }
    bool userNameChecking() const { return m_userNameChecking; }
    QString userNameCheckError() const { return m_userNameCheckError; }
    // The line under the user-name field: busy text, "<name> Available" or nothing.
    QString userNameStatus() const;
    bool userNameAvailable() const;
    bool isLoading() const { return m_registering; }
    const std::optional<ValidationModel> &validation() const { return m_validation; }

    void setFirstName(const QString &text);
    void setEmail(const QString &text);
    void setPassword(const QString &text);
    void setPasswordConfirmation(const QString &text);
    // A change of the user-name field: names of 5 characters or more are checked once the
    // typing has paused for 800 ms.
    void setUserName(const QString &text);

    // Registers; ignored while a registration is being sent.
    Q_INVOKABLE void registerUser();
    QCoro::Task<void> registerUserTask();
    Q_INVOKABLE void verifyUserName(const QString &userName);
    QCoro::Task<void> verifyUserNameTask(QString userName);
    Q_INVOKABLE void selectGender(const QString &code, const QString &label);
    Q_INVOKABLE void changePasswordVisibility();
    Q_INVOKABLE void changePasswordConfirmationVisibility();
    Q_INVOKABLE void resetValidation();

    // The register button: forgets the server's field errors, then registers when every
    // field is valid. False when the form holds an error.
    Q_INVOKABLE bool submit();

    // The error each field shows, or an empty text.
    Q_INVOKABLE QString firstNameError() const;
    Q_INVOKABLE QString userNameError() const;
    Q_INVOKABLE QString emailError() const;
    Q_INVOKABLE QString passwordError() const;
    Q_INVOKABLE QString passwordConfirmationError() const;
    Q_INVOKABLE bool isFormValid() const;

    // [{code, label}] of the gender drop-down, in the current language.
    Q_INVOKABLE QVariantList genderOptions() const;

    void close() override;

signals:
    void formChanged();
    void userNameCheckChanged();
    void loadingChanged();
    // The registration was refused: the server's field errors must show under their fields.
    void revalidate();
    // A user-name check has ended (userNameCheckError holds what it found).
    void userNameChecked();

private:
    void onSuccess();

    std::shared_ptr<RegisterRepository> m_repository;
    std::shared_ptr<UserNameVerifier> m_verifier;
    NavigatorFn m_navigator;
    PushTokenFetcher m_pushToken;
    Debouncer m_userNameDebouncer;

    QString m_firstName;
    QString m_lastName; // no field shows it: always sent empty
    QString m_userName;
    QString m_email;
    QString m_password;
    QString m_passwordConfirmation;
    QString m_genderLabel;
    std::optional<QString> m_gender;
    bool m_passwordVisible = false;
    bool m_passwordConfirmationVisible = false;
    bool m_userNameChecking = false;
    bool m_registering = false;
    QString m_userNameCheckError;
    std::optional<ValidationModel> m_validation;
    std::optional<InviterUserModel> m_inviter;
    std::shared_ptr<ToastService> m_toasts;
};

} // namespace tamsel
