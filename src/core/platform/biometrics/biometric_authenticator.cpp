/*
 * Answers every biometric question at once with a fixed negative and ignores the reason and the
 * prompt options, so these coroutines never suspend, show a prompt or throw a
 * BiometricPlatformError.
 */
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

TAMSEL_DI_MODULE(di_order::Platform, biometrics)
{
    getIt.registerLazySingleton<BiometricAuthenticator>([] { return std::make_shared<DesktopBiometricAuthenticator>(); });
}

} // namespace tamsel
