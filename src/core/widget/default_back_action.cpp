/*
 * Optionally selects the first tab, then closes the current route through the callback given to
 * `wire` or, without one, through the shared context extension.
 */
#include "core/widget/default_back_action.h"

#include "core/controllers/main_layout_tabs.h"
#include "core/extension/build_context_extension.h"

namespace tamsel {

DefaultBackAction::DefaultBackAction(QObject *parent)
    : QObject(parent)
{
}

void DefaultBackAction::wire(std::shared_ptr<MainLayoutTabs> tabs, std::function<void()> closeRoute)
{
    m_tabs = std::move(tabs);
    m_closeRoute = std::move(closeRoute);
}

void DefaultBackAction::run(bool goHome)
{
    // Without tabs the route still closes.
    if (goHome && m_tabs)
        m_tabs->changeBottomNavBarIndex(0);
    if (m_closeRoute)
        m_closeRoute();
    else
        BuildContextExtension::instance()->popRoute();
}

} // namespace tamsel
