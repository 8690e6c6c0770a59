#include "core/helpers/local_auth_helper.h"

#include "core/di/service_locator.h"
#include "core/platform/biometrics/biometric_authenticator.h"

namespace tamsel {

QCoro::Task<bool> LocalAuthHelper::authenticate(QString reason)
{
    auto platform = getIt().get<BiometricAuthenticator>();
    try {
        co_return co_await platform->authenticate(reason, BiometricPromptOptions{});
    } catch (const BiometricPlatformError &) {
        co_return false;
    }
}

QCoro::Task<bool> LocalAuthHelper::checkDeviceHasBiometrics()
{
    auto platform = getIt().get<BiometricAuthenticator>();
    const auto enrolled = co_await platform->enrolledBiometrics();
    co_return !enrolled.isEmpty();
}

QCoro::Task<bool> LocalAuthHelper::checkDeviceSupportBiometric()
{
    auto platform = getIt().get<BiometricAuthenticator>();
    try {
        co_return co_await platform->canCheckBiometrics();
    } catch (const BiometricPlatformError &) {
        co_return false;
    }
}

} // namespace tamsel
