/*
 * Holds one plain pointer to the navigator; setting another replaces it without deleting anything.
 */
#include "core/router/root_navigator.h"

namespace tamsel {

namespace {
RootNavigator *g_navigator = nullptr;
}

RootNavigator *rootNavigator()
{
    return g_navigator;
}

void setRootNavigator(RootNavigator *navigator)
{
    g_navigator = navigator;
}

} // namespace tamsel
