/*
 * Runs a field's text through its local rules in turn and returns at the first that fails, so at
 * most one message comes back. No state is kept between calls: the caller passes the server's
 * message in each time, and it comes back unchanged even if the text was edited since.
 */
#include "shared/account/password_form_rules.h"

#include <QCoreApplication>

#include "core/utilities/app_form_validator.h"

namespace tamsel {

namespace {

QString serverText(const std::optional<QString> &server)
{
    return server.value_or(QString());
}

QString passwordRequired()
{
    return QCoreApplication::translate("PasswordFormRules", "Please enter your password");
}

QString passwordShort()
{
    return QCoreApplication::translate("PasswordFormRules", "Password should be at least 6 characters");
}

} // namespace

QString PasswordFormRules::emailError(const QString &text, const std::optional<QString> &server)
{
    if (text.isEmpty() || !AppFormValidator::isEmailValid(text))
        return QCoreApplication::translate("PasswordFormRules", "Please enter a valid email");
    return serverText(server);
}

QString PasswordFormRules::newPasswordError(const QString &text, const std::optional<QString> &server)
{
    if (text.isEmpty())
        return passwordRequired();
    // size() counts UTF-16 units: "abcde" (5) is refused and "abcdef" (6) goes on.
    if (text.size() < kMinLength)
        return passwordShort();
    return serverText(server);
}

QString PasswordFormRules::confirmationError(const QString &text, const QString &password,
                                             const std::optional<QString> &server)
{
    if (text.isEmpty())
        return passwordRequired();
    // An exact, case-sensitive comparison. Length is not checked here, so two equal short
    // passwords pass this field and newPasswordError has to refuse them.
    if (text != password)
        return QCoreApplication::translate("PasswordFormRules", "Password doesn't match");
    return serverText(server);
}

QString PasswordFormRules::currentPasswordError(const QString &text, const std::optional<QString> &server)
{
    if (text.isEmpty())
        return QCoreApplication::translate("PasswordFormRules", "Please enter your current password");
    if (text.size() < kMinLength)
        return passwordShort();
    return serverText(server);
}

} // namespace tamsel
