/*
 * Picks the localisation object for a language. The function of() follows the current language and
 * lends shared objects, while the lookup functions make a new one that the caller owns.
 */
#include "l10n/app_localizations.h"

#include "l10n/app_language.h"

namespace tamsel {

bool AppLocalizations::isEnglish() const
{
    // Decided by the object's type, not by the current language.
    return qobject_cast<const AppLocalizationsEn *>(this) != nullptr;
}

QStringList AppLocalizations::supportedLanguageCodes()
{
    return {QStringLiteral("ar"), QStringLiteral("en")};
}

bool AppLocalizations::isSupported(const QString &languageCode)
{
    return supportedLanguageCodes().contains(languageCode);
}

AppLocalizations *AppLocalizations::of()
{
    // Both live until the program ends; callers must not delete them.
    static AppLocalizationsAr arabic;
    static AppLocalizationsEn english;
    if (l10n::currentLanguageCode() == QLatin1String("en"))
        return &english;
    return &arabic;
}

std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QString &languageCode)
{
    if (languageCode == QLatin1String("ar"))
        return std::make_unique<AppLocalizationsAr>();
    if (languageCode == QLatin1String("en"))
        return std::make_unique<AppLocalizationsEn>();
    throw UnsupportedLocaleError("AppLocalizations.delegate failed to load unsupported locale \""
                                 + languageCode.toStdString() + "\".");
}

std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QLocale &locale)
{
    const QString name = locale.name();
    // Keeps the part before the underscore: "en_US" becomes "en", while "de_DE" becomes "de" and
    // throws.
    return lookupAppLocalizations(name.section(QLatin1Char('_'), 0, 0));
}

} // namespace tamsel
