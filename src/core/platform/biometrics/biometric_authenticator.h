#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>

#include <stdexcept>

namespace tamsel {

enum class BiometricType { Face, Fingerprint, Iris, Strong, Weak };

// Options of one biometric prompt.
struct BiometricPromptOptions {
    bool biometricOnly = true;     // no device passcode
    bool useErrorDialogs = false;  // no error dialogs of the platform
    bool stickyAuth = false;       // an interrupted prompt fails
    bool sensitiveTransaction = true;
};

// An error reported by the platform's biometric service.
class BiometricPlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The platform's biometric authentication.
class BiometricAuthenticator {
public:
    virtual ~BiometricAuthenticator() = default;
    // Shows the prompt; true when the user passed it. May throw BiometricPlatformError.
    virtual QCoro::Task<bool> authenticate(QString reason, BiometricPromptOptions options) = 0;
    virtual QCoro::Task<QList<BiometricType>> enrolledBiometrics() = 0;
    // Whether biometrics can be checked on this device at all. May throw BiometricPlatformError.
    virtual QCoro::Task<bool> canCheckBiometrics() = 0;
};

// This desktop has no biometric hardware: nothing is enrolled and every prompt fails.
class DesktopBiometricAuthenticator final : public BiometricAuthenticator {
public:
    QCoro::Task<bool> authenticate(QString reason, BiometricPromptOptions options) override;
    QCoro::Task<QList<BiometricType>> enrolledBiometrics() override;
    QCoro::Task<bool> canCheckBiometrics() override;
};

} // namespace tamsel
