#pragma once

#include <QString>

namespace tamsel::l10n {

// A text of the catalogue in the given language ("ar" or "en") whatever the current one: for
// the few records that keep a text in both languages side by side, as the server sends them.
// The English source text when the language's catalogue has no translation for it.
QString translatedInto(const QString &languageCode, const char *context, const char *sourceText,
                       const char *disambiguation = nullptr);

// A text shown in Arabic under both languages (a notification, a shared message, a few
// messages that have no English): written as
// inArabic(QT_TRANSLATE_NOOP("ArabicInBothLanguages", "English meaning")), its Arabic is
// the Arabic catalogue's translation whatever the current language.
inline QString inArabic(const char *sourceText)
{
    return translatedInto(QStringLiteral("ar"), "ArabicInBothLanguages", sourceText);
}

} // namespace tamsel::l10n
