#pragma once

#include "core/bloc/cubit.h"
#include "shared/account/push_token.h"
#include "features/otp/data/repo/otp_repository.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class SecureStorageHelper;

namespace otp {
TAMSEL_SIMPLE_STATE(OtpInitial)
TAMSEL_SIMPLE_STATE(RequestVerificationLoading)
TAMSEL_MESSAGE_STATE(RequestVerificationSuccess)
TAMSEL_MESSAGE_STATE(RequestVerificationError)
TAMSEL_SIMPLE_STATE(VerifyOtpLoading)
TAMSEL_MESSAGE_STATE(VerifyOtpSuccess)
TAMSEL_MESSAGE_STATE(VerifyOtpError)
} // namespace otp

// Confirms an e-mail address with the six-digit code the back end mailed, and asks for a
// new code. A new one for every verification page.
class OtpCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)
    // True while the code is being checked: the button's spinner.
    Q_PROPERTY(bool verifying READ isVerifying NOTIFY verifyingChanged)

public:
    static constexpr int kCodeLength = 6;

    OtpCubit(std::shared_ptr<OtpRepository> repository, std::shared_ptr<SecureStorageHelper> secure,
             PushTokenFetcher pushToken = defaultPushTokenFetcher());

    QString email() const { return m_email; }
    void setEmail(const QString &email);
    QString code() const { return m_code; }
    // Keeps the digits of `code`, at most six.
    void setCode(const QString &code);

    bool isVerifying() const { return m_verifying; }

    QCoro::Task<void> requestVerification();
    // Ignored while a check runs.
    QCoro::Task<void> verifyOtp();
    Q_INVOKABLE void startRequestVerification();
    Q_INVOKABLE void startVerifyOtp();

signals:
    void emailChanged();
    void codeChanged();
    void verifyingChanged();

private:
    std::shared_ptr<OtpRepository> m_repository;
    PushTokenFetcher m_pushToken;
    std::shared_ptr<SecureStorageHelper> m_secure;
    QString m_email;
    QString m_code;
    bool m_verifying = false;
};

} // namespace tamsel
