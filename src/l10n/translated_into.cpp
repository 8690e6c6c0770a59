/*
 * Looks a text up in the catalogue of a named language, apart from the application's installed
 * translator. catalogue() keeps the loaded translators in a table behind a mutex, and
 * translatedInto() asks the one it gets.
 */
#include "l10n/translated_into.h"

#include "l10n/catalogue.h"

#include <QHash>
#include <QTranslator>

#include <memory>
#include <mutex>

namespace tamsel::l10n {

namespace {

// Each language's catalogue, read once on first use and only read after that.
const QTranslator *catalogue(const QString &languageCode)
{
    static std::mutex mutex;
    static QHash<QString, std::shared_ptr<QTranslator>> catalogues;
    const std::lock_guard lock(mutex);
    auto found = catalogues.constFind(languageCode);
    if (found == catalogues.cend()) {
        auto translator = std::make_shared<QTranslator>();
        // A failed load is stored as null, so that language's file is not tried again.
        if (!translator->load(CatalogueTranslator::cataloguePath(languageCode)))
            translator.reset();
        found = catalogues.insert(languageCode, std::move(translator));
    }
    // Still valid once the lock is released: entries are not removed, and a rehash moves the
    // shared pointers, not the translators.
    return found->get();
}

} // namespace

QString translatedInto(const QString &languageCode, const char *context, const char *sourceText,
                       const char *disambiguation)
{
    const QTranslator *translator = catalogue(languageCode);
    const QString text = translator ? translator->translate(context, sourceText, disambiguation) : QString();
    return text.isNull() ? QString::fromUtf8(sourceText) : text;
}

} // namespace tamsel::l10n
