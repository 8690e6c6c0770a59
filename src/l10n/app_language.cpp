/*
 * Keeps the one language reader of the program and asks it anew on each call, so a language change
 * shows without being announced.
 */
#include "l10n/app_language.h"

namespace tamsel::l10n {

namespace {
// A function-local static is built on first use, so the reader can be set at any point during
// start-up.
std::function<QString()> &languageSource()
{
    static std::function<QString()> source;
    return source;
}
} // namespace

void setLanguageSource(std::function<QString()> source)
{
    languageSource() = std::move(source);
}

QString currentLanguageCode()
{
    const std::function<QString()> &source = languageSource();
    const QString code = source ? source() : QString();
    return code.isEmpty() ? QStringLiteral("ar") : code;
}

} // namespace tamsel::l10n
