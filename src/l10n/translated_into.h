#pragma once

#include <QString>

namespace tamsel::l10n {

// A text of the catalogue in the given language ("ar" or "en") whatever the current one: for
// the few records that keep a text in both languages side by side, as the server sends them.
// The English source text when the language's catalogue has no translation for it.
QString translatedInto(const QString &languageCode, const char *context, const char *sourceText,
                       const char *disambiguation = nullptr);

} // namespace tamsel::l10n
