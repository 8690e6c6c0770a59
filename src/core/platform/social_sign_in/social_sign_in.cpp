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
    co_return std::nullopt;
}

QCoro::Task<SocialAccount> DesktopAppleSignIn::requestCredential()
{
    throw SocialSignInUnavailable("Apple sign in not available");
    co_return SocialAccount{};
}

QCoro::Task<std::optional<SocialAccount>> FakeGoogleSignIn::signIn()
{
    ++signInCount;
    calls << QStringLiteral("signIn");
    if (unavailable)
        throw SocialSignInUnavailable(DesktopGoogleSignIn::unavailableMessage().toStdString());
    if (providerError)
        throw std::runtime_error("google: sign-in failed");
    co_return account;
}

QCoro::Task<void> FakeGoogleSignIn::signOut()
{
    ++signOutCount;
    calls << QStringLiteral("signOut");
    co_return;
}

QCoro::Task<SocialAccount> FakeAppleSignIn::requestCredential()
{
    ++requestCount;
    if (providerError)
        throw std::runtime_error("apple: credential request failed");
    co_return credential;
}

TAMSEL_DI_MODULE(di_order::Platform, social_sign_in)
{
    if (environment == PlatformEnvironment::Test) {
        getIt.registerLazySingleton<GoogleSignIn>([] { return std::make_shared<FakeGoogleSignIn>(); });
        getIt.registerLazySingleton<AppleSignIn>([] { return std::make_shared<FakeAppleSignIn>(); });
    } else {
        getIt.registerLazySingleton<GoogleSignIn>([] { return std::make_shared<DesktopGoogleSignIn>(); });
        getIt.registerLazySingleton<AppleSignIn>([] { return std::make_shared<DesktopAppleSignIn>(); });
    }
}

} // namespace tamsel
