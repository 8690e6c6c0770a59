/*
 * Holds the process-wide hooks, built from the wired defaults on first use.
 */
#include "features/app_layout/presentation/layout_hooks.h"

namespace tamsel {

LayoutHooks &layoutHooks()
{
    static LayoutHooks hooks = wiredLayoutHooks();
    return hooks;
}

void resetLayoutHooks()
{
    // Assigning in place keeps references already handed out valid.
    layoutHooks() = wiredLayoutHooks();
}

} // namespace tamsel
