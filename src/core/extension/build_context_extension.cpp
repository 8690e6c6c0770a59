/*
 * Gives QML one object for navigation, translations and the screen size. Navigation calls pass
 * straight to the router, while a reported size goes to ScreenUtil and, if it changed, out through
 * sizeChanged, which refreshes width, height and isTablet.
 */
#include "core/extension/build_context_extension.h"

#include "core/router/go_router_config.h"
#include "core/utilities/screen_util.h"
#include "l10n/app_localizations.h"

#include <QJSEngine>

namespace tamsel {

BuildContextExtension::BuildContextExtension(GoRouter *router, QObject *parent)
    : QObject(parent), m_router(router)
{
}

BuildContextExtension *BuildContextExtension::instance()
{
    // Made on the first call and never deleted, so it keeps the router it got then.
    static BuildContextExtension *context = new BuildContextExtension(GoRouterConfig::router());
    return context;
}

BuildContextExtension *BuildContextExtension::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine would own the singleton and delete it at its end, leaving the
    // static pointer dangling.
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

void BuildContextExtension::pushNamed(const QString &path, const QVariant &args, const QJSValue &onResult)
{
    m_router->pushWithCallback(path, args, onResult);
}

void BuildContextExtension::pushReplacementNamed(const QString &path, const QVariant &args)
{
    m_router->pushReplacement(path, args);
}

void BuildContextExtension::pushNamedAndRemoveUntil(const QString &path, const QVariant &args)
{
    m_router->pushAndRemoveUntil(path, args);
}

void BuildContextExtension::popRoute(const QVariant &result)
{
    m_router->pop(result);
}

AppLocalizations *BuildContextExtension::localization() const
{
    AppLocalizations *current = AppLocalizations::of();
    QJSEngine::setObjectOwnership(current, QJSEngine::CppOwnership);
    return current;
}

void BuildContextExtension::setScreenSize(double width, double height)
{
    // ScreenUtil gets every report, even one equal to the starting 360 x 690, which emits no
    // signal.
    ScreenUtil::instance()->setScreenSize(QSizeF(width, height));
    if (width == m_width && height == m_height)
        return;
    // Both sides are stored before the signal so that bindings read a matching pair.
    m_width = width;
    m_height = height;
    emit sizeChanged();
}

} // namespace tamsel
