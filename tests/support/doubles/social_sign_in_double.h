#pragma once

// Test doubles of "core/platform/social_sign_in/social_sign_in.h".
#include "core/platform/social_sign_in/social_sign_in.h"

namespace tamsel {

// Test double: answers with `account` (nothing = cancelled), or throws.
class FakeGoogleSignIn final : public GoogleSignIn {
public:
    std::optional<SocialAccount> account;
    bool unavailable = false;
    bool providerError = false;
    int signInCount = 0;
    int signOutCount = 0;
    // Calls in order: "signOut", "signIn".
    QStringList calls;

    QCoro::Task<std::optional<SocialAccount>> signIn() override;
    QCoro::Task<void> signOut() override;
};

// Test double: answers with `credential` when available, or throws.
class FakeAppleSignIn final : public AppleSignIn {
public:
    bool available = true;
    bool providerError = false;
    SocialAccount credential;
    int requestCount = 0;

    QCoro::Task<bool> isAvailable() override { co_return available; }
    QCoro::Task<SocialAccount> requestCredential() override;
};

} // namespace tamsel
