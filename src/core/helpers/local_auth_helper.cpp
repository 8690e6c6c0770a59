/*
 * Wraps the biometric service in coroutines that give plain yes or no answers. The prompt and the
 * support check turn a BiometricPlatformError into false; other exceptions reach whoever awaits
 * the task.
 */
#include "core/helpers/local_auth_helper.h"

#include "core/di/injection.h"
#include "core/platform/biometrics/biometric_authenticator.h"

namespace tamsel {

LocalAuthHelper::LocalAuthHelper(std::shared_ptr<BiometricAuthenticator> platform)
    : m_platform(std::move(platform))
{
}

// Each task keeps the platform layer alive while it waits, whatever happens to this helper.
QCoro::Task<bool> LocalAuthHelper::authenticate(QString reason) const
{
    const std::shared_ptr<BiometricAuthenticator> platform = m_platform;
    try {
        co_return co_await platform->authenticate(reason, BiometricPromptOptions{});
    } catch (const BiometricPlatformError &) {
        co_return false;
    }
}

// Has no catch of its own: an error here reaches SessionCache::getCachedData, which then gives up
// the whole load.
QCoro::Task<bool> LocalAuthHelper::checkDeviceHasBiometrics() const
{
    const std::shared_ptr<BiometricAuthenticator> platform = m_platform;
    const auto enrolled = co_await platform->enrolledBiometrics();
    co_return !enrolled.isEmpty();
}

QCoro::Task<bool> LocalAuthHelper::checkDeviceSupportBiometric() const
{
    const std::shared_ptr<BiometricAuthenticator> platform = m_platform;
    try {
        co_return co_await platform->canCheckBiometrics();
    } catch (const BiometricPlatformError &) {
        co_return false;
    }
}

TAMSEL_DI_MODULE(di_order::Core, local_auth)
{
    // Built on first use, so the authenticator is resolved only then.
    getIt.registerLazySingleton<LocalAuthHelper>(
        [&getIt] { return std::make_shared<LocalAuthHelper>(getIt.get<BiometricAuthenticator>()); });
}

} // namespace tamsel
