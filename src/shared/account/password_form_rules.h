#pragma once

#include <QString>

#include <optional>

namespace tamsel {

// The checks of the password forms (recovery and change). Each gives the text shown under
// the field, or an empty text when the value passes; `server` is the server's message for
// the field from the last failed call, shown when the local rules pass. Lengths count the
// text as typed.
struct PasswordFormRules {
    static constexpr int kMinLength = 6;

    // Empty or not an e-mail address, else the server's message.
    static QString emailError(const QString &text, const std::optional<QString> &server);
    // Empty, shorter than six, else the server's message.
    static QString newPasswordError(const QString &text, const std::optional<QString> &server);
    // Empty, different from the new password, else the server's message.
    static QString confirmationError(const QString &text, const QString &password,
                                     const std::optional<QString> &server);
    // The current password of the change form: empty, shorter than six, else the server's
    // message.
    static QString currentPasswordError(const QString &text, const std::optional<QString> &server);
};

} // namespace tamsel
