#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tamsel {

// The views' access to the current language. Views pick a text with L.t(english, arabic)
// (the QML singleton `L`, which reads `languageCode` so that bindings follow a change).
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

    // The English text under the English localisation, else the Arabic one.
    Q_INVOKABLE QString pick(const QString &english, const QString &arabic) const;

    // Tells the views that the session's language changed.
    void notifyLanguageChanged() { emit languageChanged(); }

signals:
    void languageChanged();

private:
    // Not default-constructible from outside, so that QML takes the one instance from
    // create() instead of making its own.
    explicit LocalizationHelper(QObject *parent = nullptr) : QObject(parent) {}
};

} // namespace tamsel
