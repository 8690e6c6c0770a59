/*
 * Keeps the chosen tab and opens the support chat. A tab change stores the index first, then
 * signals it and emits a state, so listeners read the new value; contactUs() passes on the
 * opener's result.
 */
#include "features/support/presentation/support_cubit.h"

#include "core/config/app_config.h"
#include "core/platform/url_launcher/outside_links.h"

namespace tamsel {

using namespace support;

SupportCubit::SupportCubit(std::shared_ptr<OutsideLinks> links)
    : Cubit(std::make_shared<const SupportInitial>())
    , m_links(std::move(links))
{
}

void SupportCubit::changeTab(int index)
{
    m_selectedTab = index;
    emit selectedTabChanged();
    emitNew<ChangeTab>();
}

bool SupportCubit::contactUs()
{
    return m_links->openOutsideLink(AppConfig::instance().supportChatUrl);
}

} // namespace tamsel
