#include "core/platform/biometrics/biometric_authenticator.h"

#include "core/di/injection.h"

namespace tamsel {

QCoro::Task<bool> DesktopBiometricAuthenticator::authenticate(QString, BiometricPromptOptions)
{
    co_return false;
}

QCoro::Task<QList<BiometricType>> DesktopBiometricAuthenticator::enrolledBiometrics()
{
    co_return QList<BiometricType>{};
}

QCoro::Task<bool> DesktopBiometricAuthenticator::canCheckBiometrics()
{
    co_return false;
}

QCoro::Task<bool> FakeBiometricAuthenticator::authenticate(QString reason, BiometricPromptOptions options)
{
    ++promptCount;
    lastReason = reason;
    lastOptions = options;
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

TAMSEL_DI_MODULE(di_order::Platform, biometrics)
{
    if (environment == PlatformEnvironment::Test)
        getIt.registerLazySingleton<BiometricAuthenticator>([] { return std::make_shared<FakeBiometricAuthenticator>(); });
    else
        getIt.registerLazySingleton<BiometricAuthenticator>([] { return std::make_shared<DesktopBiometricAuthenticator>(); });
}

} // namespace tamsel
