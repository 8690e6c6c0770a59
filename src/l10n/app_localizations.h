#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <stdexcept>

namespace tamsel {

// The application's localisation for one language. The two languages carry no texts of
// their own: every visible text is an English and an Arabic literal at its place of use,
// chosen by whether the current localisation is the English one.
class AppLocalizations : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use Context.localization")
    Q_PROPERTY(QString localeName READ localeName CONSTANT)
    Q_PROPERTY(bool isEnglish READ isEnglish CONSTANT)

public:
    virtual QString localeName() const = 0;
    bool isEnglish() const;

    static QStringList supportedLanguageCodes();
    static bool isSupported(const QString &languageCode);
    // The localisation of the current language (the session's `appLanguage`).
    static AppLocalizations *of();

protected:
    using QObject::QObject;
};

class AppLocalizationsAr : public AppLocalizations {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using AppLocalizations::AppLocalizations;
    QString localeName() const override { return QStringLiteral("ar"); }
};

class AppLocalizationsEn : public AppLocalizations {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using AppLocalizations::AppLocalizations;
    QString localeName() const override { return QStringLiteral("en"); }
};

class UnsupportedLocaleError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The localisation for a language code: "ar" or "en"; any other throws UnsupportedLocaleError.
std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QString &languageCode);
std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QLocale &locale);

} // namespace tamsel
