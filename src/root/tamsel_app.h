#pragma once

#include "root/initial_route_handler.h"
#include "root/deep_links_helper.h"
#include "l10n/translated_into.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlApplicationEngine;
class QQmlEngine;
class QJSEngine;

namespace tamsel {

class LayoutCubit;

// The root of the user interface: the window (src/root/main.qml) with the router's pages,
// the language, direction, theme and primary colour it is built with, and the first-screen
// decision. The window rebuilds with new values when `LayoutCubit` changes the language,
// the theme or the primary colour.
class TamselApp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY rebuilt)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY rebuilt)
    Q_PROPERTY(bool isDarkMode READ isDarkMode NOTIFY rebuilt)
    Q_PROPERTY(int primaryColor READ primaryColor NOTIFY rebuilt)
    Q_PROPERTY(int rebuildCount READ rebuildCount NOTIFY rebuilt)

public:
    static TamselApp *instance();
    static TamselApp *create(QQmlEngine *, QJSEngine *);

    static QString title() { return l10n::inArabic(QT_TRANSLATE_NOOP("ArabicInBothLanguages", "Tamsel")); }
    QString languageCode() const;
    bool rightToLeft() const;
    bool isDarkMode() const;
    int primaryColor() const;
    int rebuildCount() const { return m_rebuildCount; }

    // Replaces the session-cache load of the first-screen decision (before start()).
    void setCacheLoader(InitialRouteHandler::CacheLoader loader) { m_cacheLoader = std::move(loader); }

    // Called by the window once it exists: hands the layout state down, checks the
    // biometric hardware once and starts the first-screen decision.
    Q_INVOKABLE void start();

    // Loads the root window into `engine`; false when it fails to load.
    static bool load(QQmlApplicationEngine &engine);

signals:
    void rebuilt();

private:
    // Not default-constructible from outside, so that QML takes the one instance from
    // create() instead of making its own.
    explicit TamselApp(QObject *parent = nullptr) : QObject(parent) {}
    void rebuild();

    std::shared_ptr<LayoutCubit> m_layoutCubit;
    InitialRouteHandler::CacheLoader m_cacheLoader;
    std::unique_ptr<InitialRouteHandler> m_routeHandler;
    int m_rebuildCount = 0;
    bool m_started = false;
};

} // namespace tamsel
