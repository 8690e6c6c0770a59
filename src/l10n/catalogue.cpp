#include "l10n/catalogue.h"

#include "l10n/app_language.h"
#include "l10n/app_localizations.h"

#include <QCoreApplication>

namespace tamsel::l10n {

CatalogueTranslator::CatalogueTranslator(QObject *parent) : QTranslator(parent)
{
    // Every catalogue is read here, on the application's thread: look-ups from any thread
    // then only read.
    for (const QString &code : AppLocalizations::supportedLanguageCodes()) {
        auto catalogue = std::make_shared<QTranslator>();
        if (catalogue->load(cataloguePath(code)))
            m_catalogues.insert(code, std::move(catalogue));
    }
}

QString CatalogueTranslator::translate(const char *context, const char *sourceText, const char *disambiguation,
                                       int n) const
{
    const auto catalogue = m_catalogues.constFind(currentLanguageCode());
    if (catalogue == m_catalogues.cend())
        return {};
    return (*catalogue)->translate(context, sourceText, disambiguation, n);
}

QString CatalogueTranslator::cataloguePath(const QString &languageCode)
{
    return QStringLiteral(":/i18n/tamsel_%1.qm").arg(languageCode);
}

void installCatalogue()
{
    auto *app = QCoreApplication::instance();
    if (!app || app->findChild<CatalogueTranslator *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    QCoreApplication::installTranslator(new CatalogueTranslator(app));
}

} // namespace tamsel::l10n

// Before the first window or text of any program linking the library: the application, the
// tests and the tools alike.
static void installTamselCatalogue()
{
    tamsel::l10n::installCatalogue();
}
Q_COREAPP_STARTUP_FUNCTION(installTamselCatalogue)
