#include "core/utilities/app_form_validator.h"

#include <QRegularExpression>

namespace tamsel {

namespace {

// The whole text must match: a "$" that also matched before a final line break would let
// "0123456789\n" through.
bool matchesWhole(const QRegularExpression &pattern, const QString &text)
{
    const QRegularExpressionMatch m = pattern.match(text);
    return m.hasMatch() && m.capturedStart() == 0 && m.capturedEnd() == text.size();
}

} // namespace

bool AppFormValidator::isEmailValid(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^[\w-]+(\.[\w-]+)*@([\w-]+\.)+[a-zA-Z]{2,7}$)"));
    return matchesWhole(pattern, text.trimmed());
}

bool AppFormValidator::isValidMobileNumber(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^(01[0-9]{9}|1[0-9]{9})$)"));
    return matchesWhole(pattern, text);
}

bool AppFormValidator::isLinkValid(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(https?:\/\/)?([a-zA-Z0-9_-]+(\.[a-zA-Z0-9_-]+)+)(\/[^\s]*)?$)"));
    return matchesWhole(pattern, text.trimmed());
}

} // namespace tamsel
