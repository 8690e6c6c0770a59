/*
 * Gathers the routes that features register and builds the process's router from them. Registrar
 * objects each store a function during static initialization; routes() runs these against a fresh
 * table, and router() does so once, on its first call. A module registered later does not reach
 * that router.
 */
#include "core/router/go_router_config.h"

#include "core/logging/app_log.h"
#include "core/router/app_transition_page.h"

namespace tamsel {

namespace {

struct RouteModule {
    const char *name;
    RouteModuleFn fn;
};

std::vector<RouteModule> &routeModules()
{
    // A local static exists before the first registrar uses it, whichever source file is
    // initialized first.
    static std::vector<RouteModule> list;
    return list;
}

} // namespace

void RouteTable::add(const QString &path, Builder builder)
{
    Q_ASSERT(path.startsWith(QLatin1Char('/')));
    for (const GoRoute &route : std::as_const(m_routes)) {
        if (route.path == path) {
            qCWarning(lcRouter) << "route added twice:" << path;
            // The first builder added for a path stays.
            return;
        }
    }
    m_routes.append(GoRoute{path, std::move(builder),
                            AppTransitionPage::usedBy(path) ? TransitionKind::Slide : TransitionKind::Default});
}

RouteRegistrar::RouteRegistrar(const char *name, RouteModuleFn fn)
{
    routeModules().push_back(RouteModule{name, fn});
}

QList<GoRoute> GoRouterConfig::routes()
{
    RouteTable table;
    for (const RouteModule &module : routeModules())
        module.fn(table);
    return table.routes();
}

GoRouter *GoRouterConfig::router()
{
    static GoRouter *instance = [] {
        auto *r = new GoRouter(routes());
        // Before setRootNavigator, so that others never find a root navigator with an empty stack.
        r->go(QStringLiteral("/"));
        setRootNavigator(r);
        return r;
    }();
    return instance;
}

QUrl GoRouterConfig::view(const QString &relativePath)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Tamsel/") + relativePath);
}

} // namespace tamsel
