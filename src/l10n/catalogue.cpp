#include "l10n/catalogue.h"

#include "l10n/app_language.h"
#include "l10n/app_localizations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace tamsel::l10n {

namespace {

// Texts of Qt's own file dialog (the picture picker) that no catalogue of Qt carries: ours
// translates them, under the context Qt looks them up by (the name of its view).
[[maybe_unused]] const char *const kQtDialogTexts[] = {
    QT_TRANSLATE_NOOP("FileDialog", "File name"),
    QT_TRANSLATE_NOOP("FileDialog", "Filter"),
};

} // namespace

CatalogueTranslator::CatalogueTranslator(QObject *parent) : QTranslator(parent)
{
    // Every catalogue is read here, on the application's thread: look-ups from any thread
    // then only read.
    for (const QString &code : AppLocalizations::supportedLanguageCodes()) {
        auto catalogue = std::make_shared<QTranslator>();
        if (catalogue->load(cataloguePath(code)))
            m_catalogues.insert(code, std::move(catalogue));
        // English is Qt's own language: it has no catalogue of it.
        if (code == QLatin1String("en"))
            continue;
        auto qt = std::make_shared<QTranslator>();
        if (qt->load(qtCataloguePath(code)))
            m_qtCatalogues.insert(code, std::move(qt));
    }
}

QString CatalogueTranslator::translate(const char *context, const char *sourceText, const char *disambiguation,
                                       int n) const
{
    const QString language = currentLanguageCode();
    const auto catalogue = m_catalogues.constFind(language);
    if (catalogue != m_catalogues.cend()) {
        QString text = (*catalogue)->translate(context, sourceText, disambiguation, n);
        if (!text.isNull())
            return text;
    }
    const auto qt = m_qtCatalogues.constFind(language);
    if (qt == m_qtCatalogues.cend())
        return {};
    return (*qt)->translate(context, sourceText, disambiguation, n);
}

QString CatalogueTranslator::cataloguePath(const QString &languageCode)
{
    return QStringLiteral(":/i18n/tamsel_%1.qm").arg(languageCode);
}

QString CatalogueTranslator::qtCataloguePath(const QString &languageCode)
{
    return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(QStringLiteral("qt_%1.qm").arg(languageCode));
}

const CatalogueTranslator *installedCatalogue()
{
    auto *app = QCoreApplication::instance();
    return app ? app->findChild<CatalogueTranslator *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void installCatalogue()
{
    auto *app = QCoreApplication::instance();
    if (!app || installedCatalogue())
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
