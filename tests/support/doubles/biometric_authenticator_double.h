#pragma once

// Test doubles of "core/platform/biometrics/biometric_authenticator.h".
#include "core/platform/biometrics/biometric_authenticator.h"

namespace tamsel {

// Test double: answers as configured and counts the prompts.
class FakeBiometricAuthenticator final : public BiometricAuthenticator {
public:
    QList<BiometricType> enrolled;
    bool supported = false;
    QList<bool> promptAnswers; // consumed one per prompt; empty -> false
    bool throwOnPrompt = false;
    int promptCount = 0;
    QString lastReason;
    BiometricPromptOptions lastOptions;

    QCoro::Task<bool> authenticate(QString reason, BiometricPromptOptions options) override;
    QCoro::Task<QList<BiometricType>> enrolledBiometrics() override;
    QCoro::Task<bool> canCheckBiometrics() override;
};

} // namespace tamsel
