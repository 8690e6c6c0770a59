#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tamsel {

// The views' access to the current language. The views' texts are qsTr("English") from the
// catalogue (l10n/catalogue.h); a language change refreshes every binding that reads one in
// each engine that shows the views.
class LocalizationHelper : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Localization)
    QML_SINGLETON
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)
    Q_PROPERTY(bool isEnglish READ isEnglish NOTIFY languageChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY languageChanged)

public:
    static LocalizationHelper *instance();
    static LocalizationHelper *create(QQmlEngine *, QJSEngine *);

    QString languageCode() const;
    bool isEnglish() const;
    bool rightToLeft() const { return !isEnglish(); }

    // The English text under the English localisation, else the Arabic one (texts chosen in
    // C++ that are not in the catalogue yet).
    QString pick(const QString &english, const QString &arabic) const;

    // Tells the views that the session's language changed: their texts are read again.
    void notifyLanguageChanged();

    // The engine's texts follow the language from now on. An engine that reads this
    // singleton is followed by itself; a program that loads views tells of its engine.
    void follow(QQmlEngine *engine);

signals:
    void languageChanged();

private:
    // Not default-constructible from outside, so that QML takes the one instance from
    // create() instead of making its own.
    explicit LocalizationHelper(QObject *parent = nullptr) : QObject(parent) {}

    QList<QPointer<QQmlEngine>> m_engines;
};

} // namespace tamsel
