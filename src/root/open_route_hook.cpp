/*
 * Waits for the router to reach the main layout, then pushes the one page named by the
 * environment. A helper object owned by the router carries the connection, so removing that object
 * ends the watching.
 */
#include "root/open_route_hook.h"

#include "core/logging/app_log.h"
#include "core/router/go_router.h"

#include <QPointer>
#include <QTimer>

namespace tamsel {

void openRouteFromEnvironment(GoRouter *router)
{
    const QString route = qEnvironmentVariable("TAMSEL_OPEN_ROUTE");
    if (!router || !route.startsWith(QLatin1Char('/')))
        return;
    const QString argument = qEnvironmentVariable("TAMSEL_OPEN_ROUTE_ARGUMENT");
    auto *const opened = new QObject(router); // lives until the route is pushed once
    QObject::connect(router, &GoRouter::locationChanged, opened, [router, opened, route, argument] {
        // The query is cut off before comparing, so "/app-layout?tab=1" matches too.
        if (router->currentLocation().section(QLatin1Char('?'), 0, 0) != QLatin1String("/app-layout"))
            return;
        opened->deleteLater();
        // deleteLater() acts only on a later event loop turn; cutting the connection now keeps
        // another location change from pushing a second time.
        QObject::disconnect(router, nullptr, opened, nullptr);
        qCInfo(lcStartup).noquote() << "opening" << route << "as the environment asks";
        QTimer::singleShot(0, router, [router = QPointer<GoRouter>(router), route, argument] {
            if (router)
                router->push(route, argument.isEmpty() ? QVariant() : QVariant(argument));
        });
    });
}

} // namespace tamsel
