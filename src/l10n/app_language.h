#pragma once

#include <QString>

#include <functional>

namespace tamsel::l10n {

// Where the current language ("ar" or "en") is read. Its owner, the session, hands over a
// reader when it comes up, so that the texts depend on nothing above them. Until then, and
// when the reader gives nothing, the language is Arabic.
void setLanguageSource(std::function<QString()> source);
QString currentLanguageCode();

} // namespace tamsel::l10n
