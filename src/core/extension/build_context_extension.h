#pragma once

#include "l10n/app_localizations.h"

#include <QJSValue>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tamsel {

class GoRouter;

// The navigation and screen helpers every page uses, reachable from QML as `Context`:
// Context.pushNamed("/otp", {email: mail}), Context.popRoute(result), Context.isTablet...
class BuildContextExtension : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Context)
    QML_SINGLETON
    Q_PROPERTY(double width READ width NOTIFY sizeChanged)
    Q_PROPERTY(double height READ height NOTIFY sizeChanged)
    Q_PROPERTY(bool isTablet READ isTablet NOTIFY sizeChanged)
    Q_PROPERTY(tamsel::AppLocalizations *localization READ localization NOTIFY localizationChanged)

public:
    explicit BuildContextExtension(GoRouter *router, QObject *parent = nullptr);

    static BuildContextExtension *instance();
    static BuildContextExtension *create(QQmlEngine *, QJSEngine *);

    // Pushes the route on top; `onResult`, when given, receives what the page pops with.
    Q_INVOKABLE void pushNamed(const QString &path, const QVariant &args = {}, const QJSValue &onResult = {});
    Q_INVOKABLE void pushReplacementNamed(const QString &path, const QVariant &args = {});
    // The route becomes the whole stack.
    Q_INVOKABLE void pushNamedAndRemoveUntil(const QString &path, const QVariant &args = {});
    Q_INVOKABLE void popRoute(const QVariant &result = {});

    AppLocalizations *localization() const;
    double width() const { return m_width; }
    double height() const { return m_height; }
    bool isTablet() const { return isTabletWidth(m_width); }
    static bool isTabletWidth(double width) { return width > 800.0; }

    // The root window reports its size here.
    Q_INVOKABLE void setScreenSize(double width, double height);
    void notifyLocalizationChanged() { emit localizationChanged(); }

signals:
    void sizeChanged();
    void localizationChanged();

private:
    GoRouter *m_router;
    double m_width = 360.0;
    double m_height = 690.0;
};

} // namespace tamsel
