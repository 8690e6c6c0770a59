#include "features/support/presentation/support_cubit.h"

#include "core/config/app_config.h"
#include "core/platform/url_launcher/outside_links.h"

namespace tamsel {

using namespace support;

SupportCubit::SupportCubit() : Cubit(std::make_shared<const SupportInitial>()) {}

void SupportCubit::changeTab(int index)
{
    m_selectedTab = index;
    emit selectedTabChanged();
    emitNew<ChangeTab>();
}

bool SupportCubit::contactUs()
{
    return openOutsideLink(AppConfig::instance().supportChatUrl);
}

} // namespace tamsel
