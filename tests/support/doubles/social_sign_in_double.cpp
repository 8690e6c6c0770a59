/*
 * Plays both sign-in services: a call is counted first, then throws or answers with the account
 * the test configured.
 */
#include "support/doubles/social_sign_in_double.h"

#include <QStringList>

namespace tamsel {

QCoro::Task<std::optional<SocialAccount>> FakeGoogleSignIn::signIn()
{
    ++signInCount;
    calls << QStringLiteral("signIn");
    // Checked before providerError, so with both set the caller sees SocialSignInUnavailable.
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
    // The task keeps the exception and rethrows it to the caller that awaits it.
    if (providerError)
        throw std::runtime_error("apple: credential request failed");
    co_return credential;
}

} // namespace tamsel
