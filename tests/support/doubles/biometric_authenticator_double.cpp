/*
 * Answers biometric queries from fields the test sets, and records each prompt before deciding its
 * outcome.
 */
#include "support/doubles/biometric_authenticator_double.h"

namespace tamsel {

QCoro::Task<bool> FakeBiometricAuthenticator::authenticate(QString reason, BiometricPromptOptions options)
{
    ++promptCount;
    lastReason = reason;
    lastOptions = options;
    // Throwing comes before an answer is taken, so the queued answers remain for later prompts.
    if (throwOnPrompt)
        throw BiometricPlatformError("biometric service unavailable");
    if (promptAnswers.isEmpty())
        co_return false;
    co_return promptAnswers.takeFirst();
}

QCoro::Task<QList<BiometricType>> FakeBiometricAuthenticator::enrolledBiometrics()
{
    co_return enrolled;
}

QCoro::Task<bool> FakeBiometricAuthenticator::canCheckBiometrics()
{
    co_return supported;
}

} // namespace tamsel
