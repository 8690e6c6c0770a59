#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace tamsel {

// What a provider tells about the account that signed in. The identity token is the
// provider's signed statement of that account; the back end checks it.
struct SocialAccount {
    QString id;                         // the provider's account id ("" when none is given)
    std::optional<QString> email;       // absent when the provider keeps it back
    std::optional<QString> displayName; // Google only
    std::optional<QString> photoUrl;    // Google only
    QString identityToken;

    bool operator==(const SocialAccount &) const = default;
};

// The provider cannot be used on this device; `what()` is the text to show.
class SocialSignInUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Google sign-in: the interactive account chooser with the profile and e-mail scopes.
class GoogleSignIn {
public:
    virtual ~GoogleSignIn() = default;
    // The chosen account, or nothing when the user closed the chooser. Throws
    // SocialSignInUnavailable on a device without Google sign-in, anything else on a
    // provider error.
    virtual QCoro::Task<std::optional<SocialAccount>> signIn() = 0;
    // Forgets the signed-in account, so that the next sign-in shows the chooser again.
    virtual QCoro::Task<void> signOut() = 0;
};

// Sign in with Apple: an Apple ID credential with the scopes e-mail and full name.
class AppleSignIn {
public:
    virtual ~AppleSignIn() = default;
    virtual QCoro::Task<bool> isAvailable() = 0;
    // Throws on a provider error or when the user cancels.
    virtual QCoro::Task<SocialAccount> requestCredential() = 0;
};

// This desktop has no Google account service.
class DesktopGoogleSignIn final : public GoogleSignIn {
public:
    static QString unavailableMessage();
    QCoro::Task<std::optional<SocialAccount>> signIn() override;
    QCoro::Task<void> signOut() override { co_return; }
};

// This desktop has no Sign in with Apple.
class DesktopAppleSignIn final : public AppleSignIn {
public:
    QCoro::Task<bool> isAvailable() override { co_return false; }
    QCoro::Task<SocialAccount> requestCredential() override;
};

} // namespace tamsel
