#pragma once

namespace tamsel {

class GoRouter;

// For runs driven from outside (the end-to-end tests): TAMSEL_OPEN_ROUTE names a page to push
// once the main layout first shows, and TAMSEL_OPEN_ROUTE_ARGUMENT its argument (a tribe id for
// "/single-tribe"). Without the variable nothing happens.
void openRouteFromEnvironment(GoRouter *router);

} // namespace tamsel
