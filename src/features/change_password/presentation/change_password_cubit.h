#pragma once

#include "core/bloc/cubit.h"
#include "core/network/models/validation_model.h"

#include <QCoroTask>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tamsel {

class ChangePasswordRepository;

// States of ChangePasswordCubit, in their own namespace (the recovery and the registration
// have states of the same names).
namespace change_password {
TAMSEL_SIMPLE_STATE(ChangePasswordInitial)
TAMSEL_SIMPLE_STATE(ChangePasswordLoading)
TAMSEL_SIMPLE_STATE(ChangePasswordSuccess)
TAMSEL_MESSAGE_STATE(ChangePasswordError)
TAMSEL_SIMPLE_STATE(ChangePasswordVisibility)
TAMSEL_SIMPLE_STATE(ResetValidation)
} // namespace change_password

// The change-password page's holder: the current password, the new one and its
// confirmation, sent exactly as typed. `fieldErrors` (keys "currentPassword",
// "newPassword", "newPasswordConfirmation") holds what the last form check found.
class ChangePasswordCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Handed to the page by its route")
    Q_PROPERTY(QString currentPassword READ currentPassword WRITE setCurrentPassword NOTIFY fieldsChanged)
    Q_PROPERTY(QString newPassword READ newPassword WRITE setNewPassword NOTIFY fieldsChanged)
    Q_PROPERTY(QString newPasswordConfirmation READ newPasswordConfirmation WRITE setNewPasswordConfirmation NOTIFY fieldsChanged)
    Q_PROPERTY(bool currentPasswordVisible READ currentPasswordVisible NOTIFY flagsChanged)
    Q_PROPERTY(bool newPasswordVisible READ newPasswordVisible NOTIFY flagsChanged)
    Q_PROPERTY(bool confirmationVisible READ confirmationVisible NOTIFY flagsChanged)
    Q_PROPERTY(QVariantMap fieldErrors READ fieldErrors NOTIFY fieldErrorsChanged)
    // True while the change is sent: the button's spinner.
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)

public:
    explicit ChangePasswordCubit(std::shared_ptr<ChangePasswordRepository> repository);

    QString currentPassword() const { return m_currentPassword; }
    QString newPassword() const { return m_newPassword; }
    QString newPasswordConfirmation() const { return m_newPasswordConfirmation; }
    void setCurrentPassword(const QString &text);
    void setNewPassword(const QString &text);
    void setNewPasswordConfirmation(const QString &text);
    bool currentPasswordVisible() const { return m_visible[0]; }
    bool newPasswordVisible() const { return m_visible[1]; }
    bool confirmationVisible() const { return m_visible[2]; }
    QVariantMap fieldErrors() const { return m_fieldErrors; }
    bool isBusy() const { return m_busy; }
    const std::optional<ValidationModel> &validation() const { return m_validation; }

    // Sends the three fields. An answer with `success` false ends in ChangePasswordError with
    // its message, like a failure. Ignored while a change is being sent.
    QCoro::Task<void> changePassword();
    // Flips the visibility of field 1 (current), 2 (new) or 3 (confirmation).
    Q_INVOKABLE void changePasswordVisibility(int field);
    Q_INVOKABLE void resetValidation();
    // The form check: true when every field passes.
    Q_INVOKABLE bool validateForm();

signals:
    // Every state change: the values shown with the states.
    void flagsChanged();
    void fieldsChanged();
    void fieldErrorsChanged();
    void busyChanged();

private:
    void setFieldErrors(QVariantMap errors);

    std::shared_ptr<ChangePasswordRepository> m_repository;
    QString m_currentPassword;
    QString m_newPassword;
    QString m_newPasswordConfirmation;
    bool m_visible[3] = {false, false, false};
    bool m_busy = false;
    std::optional<ValidationModel> m_validation;
    QVariantMap m_fieldErrors;
};

} // namespace tamsel
