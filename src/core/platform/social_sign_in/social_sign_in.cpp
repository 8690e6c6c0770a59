/*
 * Provides sign-in services for a platform that has none: requests for an account end in
 * SocialSignInUnavailable.
 */
#include "core/platform/social_sign_in/social_sign_in.h"

#include "core/di/injection.h"

#include <QStringList>

namespace tamsel {

QString DesktopGoogleSignIn::unavailableMessage()
{
    return QStringLiteral("Google sign in not available");
}

QCoro::Task<std::optional<SocialAccount>> DesktopGoogleSignIn::signIn()
{
    throw SocialSignInUnavailable(unavailableMessage().toStdString());
    // Never reached, but the co_return makes this function a coroutine, so the exception is kept
    // in the task and rethrown where the caller awaits it, not at the call.
    co_return std::nullopt;
}

QCoro::Task<SocialAccount> DesktopAppleSignIn::requestCredential()
{
    throw SocialSignInUnavailable("Apple sign in not available");
    co_return SocialAccount{};
}

TAMSEL_DI_MODULE(di_order::Platform, social_sign_in)
{
    getIt.registerLazySingleton<GoogleSignIn>([] { return std::make_shared<DesktopGoogleSignIn>(); });
    getIt.registerLazySingleton<AppleSignIn>([] { return std::make_shared<DesktopAppleSignIn>(); });
}

} // namespace tamsel
