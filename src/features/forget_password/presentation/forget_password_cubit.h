#pragma once

#include "core/bloc/cubit.h"
#include "core/network/models/general_response_model.h"
#include "core/network/models/validation_model.h"

#include <QCoroTask>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tamsel {

class ForgetPasswordRepository;

// States of ForgetPasswordCubit. Kept in their own namespace: registration and password
// change have states of the same names.
namespace forget_password {
TAMSEL_SIMPLE_STATE(ForgetPasswordInitial)
TAMSEL_SIMPLE_STATE(ResetPasswordRequestLoading)
TAMSEL_MESSAGE_STATE(ResetPasswordRequestSuccess)
TAMSEL_MESSAGE_STATE(ResetPasswordRequestError)
TAMSEL_SIMPLE_STATE(ResetPasswordCheckLoading)
TAMSEL_MESSAGE_STATE(ResetPasswordCheckSuccess)
TAMSEL_MESSAGE_STATE(ResetPasswordCheckError)
TAMSEL_SIMPLE_STATE(ResetPasswordLoading)
TAMSEL_MESSAGE_STATE(ResetPasswordSuccess)
TAMSEL_MESSAGE_STATE(ResetPasswordError)
TAMSEL_SIMPLE_STATE(ChangePasswordVisibility)
TAMSEL_SIMPLE_STATE(ResetValidation)
} // namespace forget_password

// Password recovery over three pages (e-mail, code, new password) that share this one
// holder, so the e-mail of the first page travels with the code check and the new password.
// The four texts are the pages' field contents; passwords are sent exactly as typed.
//
// Form checks fill `fieldErrors` (keys "email", "code", "password", "passwordConfirmation"):
// the local rules first, then the server's message for the field from the last failed call.
class ForgetPasswordCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Handed to the page by its route")
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY fieldsChanged)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY fieldsChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY fieldsChanged)
    Q_PROPERTY(QString passwordConfirmation READ passwordConfirmation WRITE setPasswordConfirmation NOTIFY fieldsChanged)
    Q_PROPERTY(bool passwordVisible READ passwordVisible NOTIFY flagsChanged)
    Q_PROPERTY(bool confirmationVisible READ confirmationVisible NOTIFY flagsChanged)
    Q_PROPERTY(QVariantMap fieldErrors READ fieldErrors NOTIFY fieldErrorsChanged)
    // True while the code is asked for, checked, or the new password is sent: each page's
    // button spinner.
    Q_PROPERTY(bool requesting READ isRequesting NOTIFY busyChanged)
    Q_PROPERTY(bool checkingCode READ isCheckingCode NOTIFY busyChanged)
    Q_PROPERTY(bool resetting READ isResetting NOTIFY busyChanged)

public:
    explicit ForgetPasswordCubit(std::shared_ptr<ForgetPasswordRepository> repository);

    QString email() const { return m_email; }
    QString code() const { return m_code; }
    QString password() const { return m_password; }
    QString passwordConfirmation() const { return m_passwordConfirmation; }
    void setEmail(const QString &text);
    void setCode(const QString &text);
    void setPassword(const QString &text);
    void setPasswordConfirmation(const QString &text);
    bool passwordVisible() const { return m_passwordVisible; }
    bool confirmationVisible() const { return m_confirmationVisible; }
    QVariantMap fieldErrors() const { return m_fieldErrors; }
    bool isRequesting() const { return m_requesting; }
    bool isCheckingCode() const { return m_checkingCode; }
    bool isResetting() const { return m_resetting; }
    const std::optional<ValidationModel> &validation() const { return m_validation; }

    // Clears the four fields and the field errors and emits ResetValidation (the e-mail
    // page calls it when it opens).
    Q_INVOKABLE void resetForm();
    // The three calls; each is ignored while the same one runs.
    // Asks the server to mail a code to the e-mail field's address.
    QCoro::Task<void> resetPasswordRequest();
    // Checks the typed code with the e-mail; an accepted code is kept for the reset.
    QCoro::Task<void> passwordResetCheck(QString typedCode);
    // Sends code, e-mail, new password and confirmation.
    QCoro::Task<void> resetPassword();
    // Forgets the server's field errors and emits ResetValidation.
    Q_INVOKABLE void resetValidation();
    Q_INVOKABLE void changePasswordVisibility();
    Q_INVOKABLE void changePasswordConfirmationVisibility();

    // The e-mail form: true when it is valid.
    Q_INVOKABLE bool validateEmailForm();
    // The new-password form: true when it is valid.
    Q_INVOKABLE bool validateNewPasswordForm();

    QString emailError() const;
    QString newPasswordError() const;
    QString confirmationError() const;

signals:
    // Every state change: the values shown with the states.
    void flagsChanged();
    void fieldsChanged();
    void fieldErrorsChanged();
    void busyChanged();

private:
    void keepValidation(std::optional<ValidationModel> validation);
    void setFieldErrors(QVariantMap errors);

    std::shared_ptr<ForgetPasswordRepository> m_repository;
    QString m_email;
    QString m_code;
    QString m_password;
    QString m_passwordConfirmation;
    bool m_passwordVisible = false;
    bool m_confirmationVisible = false;
    bool m_requesting = false;
    bool m_checkingCode = false;
    bool m_resetting = false;
    std::optional<ValidationModel> m_validation;
    QVariantMap m_fieldErrors;
};

} // namespace tamsel
