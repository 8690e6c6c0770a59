#pragma once

#include "core/router/go_router.h"

namespace tamsel {

// The route table as features fill it. Each feature adds its routes in its own .cpp with
// TAMSEL_ROUTES(name) { routes.add("/path", builder); }; a route is only added once its
// page exists.
class RouteTable {
public:
    using Builder = std::function<RoutePage(const GoRouterState &)>;

    // The transition kind follows from the path (see AppTransitionPage).
    void add(const QString &path, Builder builder);
    const QList<GoRoute> &routes() const { return m_routes; }

private:
    QList<GoRoute> m_routes;
};

using RouteModuleFn = void (*)(RouteTable &routes);

struct RouteRegistrar {
    RouteRegistrar(const char *name, RouteModuleFn fn);
};

// The process-wide router and the table it is built from.
class GoRouterConfig {
public:
    // Every registered route.
    static QList<GoRoute> routes();
    // The one router of the process, built on first use at "/" and installed as the root
    // navigator.
    static GoRouter *router();
    // The address of a view file of the QML module, e.g. "features/splash/presentation/splash_page.qml".
    static QUrl view(const QString &relativePath);

    template <class T> static PageHolder newHolder(const QString &name);
    template <class T> static PageHolder sharedHolder(const QString &name);
};

} // namespace tamsel

#include "core/di/service_locator.h"

template <class T> tamsel::PageHolder tamsel::GoRouterConfig::newHolder(const QString &name)
{
    return PageHolder{name, [] { return std::static_pointer_cast<Cubit>(getIt().get<T>()); }, true};
}

template <class T> tamsel::PageHolder tamsel::GoRouterConfig::sharedHolder(const QString &name)
{
    return PageHolder{name, [] { return std::static_pointer_cast<Cubit>(getIt().get<T>()); }, false};
}

#define TAMSEL_ROUTES_CONCAT_(a, b) a##b
#define TAMSEL_ROUTES_CONCAT(a, b) TAMSEL_ROUTES_CONCAT_(a, b)

// Declares a feature's routes: TAMSEL_ROUTES(splash) { routes.add("/", ...); }
#define TAMSEL_ROUTES(name)                                                                        \
    static void TAMSEL_ROUTES_CONCAT(tamselRoutes_, name)(::tamsel::RouteTable &);                 \
    static const ::tamsel::RouteRegistrar TAMSEL_ROUTES_CONCAT(tamselRouteRegistrar_, name)(       \
        #name, &TAMSEL_ROUTES_CONCAT(tamselRoutes_, name));                                        \
    static void TAMSEL_ROUTES_CONCAT(tamselRoutes_, name)(::tamsel::RouteTable & routes)
