#include "shared/account/password_form_rules.h"

#include "core/utilities/app_form_validator.h"
#include "l10n/localization_helper.h"

namespace tamsel {

namespace {

QString serverText(const std::optional<QString> &server)
{
    return server.value_or(QString());
}

QString passwordRequired()
{
    return localized("Please enter your password", "يرجى إدخال كلمة المرور");
}

QString passwordShort()
{
    return localized("Password should be at least 6 characters", "كلمة المرور يجب أن تكون 6 حروف على الأقل");
}

} // namespace

QString PasswordFormRules::emailError(const QString &text, const std::optional<QString> &server)
{
    if (text.isEmpty() || !AppFormValidator::isEmailValid(text))
        return localized("Please enter a valid email", "البريد الإليكتروني غير صحيح");
    return serverText(server);
}

QString PasswordFormRules::newPasswordError(const QString &text, const std::optional<QString> &server)
{
    if (text.isEmpty())
        return passwordRequired();
    if (text.size() < kMinLength)
        return passwordShort();
    return serverText(server);
}

QString PasswordFormRules::confirmationError(const QString &text, const QString &password,
                                             const std::optional<QString> &server)
{
    if (text.isEmpty())
        return passwordRequired();
    if (text != password)
        return localized("Password doesn't match", "كلمة المرور غير متطابقة");
    return serverText(server);
}

QString PasswordFormRules::currentPasswordError(const QString &text, const std::optional<QString> &server)
{
    if (text.isEmpty())
        return localized("Please enter your current password", "كلمة المرور الحالية مطلوبة");
    if (text.size() < kMinLength)
        return passwordShort();
    return serverText(server);
}

} // namespace tamsel
