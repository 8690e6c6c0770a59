#pragma once

#include <QHash>
#include <QString>
#include <QTranslator>

#include <memory>

namespace tamsel::l10n {

// The interface texts' translations: one catalogue per language besides English, the
// language the texts are written in (src/l10n/tamsel_<code>.ts, built into the library's
// resources). The translator asks for the current language at every look-up, so that qsTr()
// in the views and tr() in C++ give the session's language without a copy of it; under
// English it answers nothing and the English source text shows.
// Qt's own views (the picture picker's file dialog, a dialog's standard buttons) take their
// texts from Qt's catalogue of the language, read from Qt's translations folder where the
// system has it (Debian: qt6-translations-l10n): a text ours lacks is looked up there, under
// the same language, so that Qt's texts follow a switch as ours do.
class CatalogueTranslator : public QTranslator {
    Q_OBJECT
public:
    explicit CatalogueTranslator(QObject *parent = nullptr);

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return m_catalogues.isEmpty() && m_qtCatalogues.isEmpty(); }

    // The resource a language's catalogue is read from.
    static QString cataloguePath(const QString &languageCode);
    // Where Qt's own catalogue of a language is read from ("qt_ar.qm", which takes in those of
    // Qt's modules), and whether this system has it.
    static QString qtCataloguePath(const QString &languageCode);
    bool hasQtCatalogue(const QString &languageCode) const { return m_qtCatalogues.contains(languageCode); }

private:
    QHash<QString, std::shared_ptr<QTranslator>> m_catalogues;
    QHash<QString, std::shared_ptr<QTranslator>> m_qtCatalogues;
};

// The translator installed in the application (null before it is).
const CatalogueTranslator *installedCatalogue();

// Installs the translator in the application, once per process. Done when the application
// object is made, before any view or text is read.
void installCatalogue();

} // namespace tamsel::l10n
