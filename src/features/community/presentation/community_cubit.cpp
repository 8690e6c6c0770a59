#include "features/community/presentation/community_cubit.h"

#include "core/di/injection.h"
#include "core/router/go_router_config.h"

#include <QFile>

namespace tamsel {

using namespace community;

CommunityCubit::CommunityCubit() : Cubit(std::make_shared<const CommunityInitial>()) {}

void CommunityCubit::setPage(int page)
{
    if (m_page == page)
        return;
    m_page = page;
    emit pageChanged();
}

void CommunityCubit::setScrollOffset(qreal offset)
{
    if (qFuzzyCompare(m_scrollOffset + 1, offset + 1))
        return;
    m_scrollOffset = offset;
    emit scrollOffsetChanged();
}

QUrl CommunityCubit::forumView()
{
    const QUrl view = GoRouterConfig::view(QStringLiteral("features/forum/presentation/forum_page.qml"));
    return QFile::exists(QLatin1Char(':') + view.path()) ? view : QUrl();
}

void CommunityCubit::close()
{
    setScrollOffset(0);
    Cubit::close();
}

} // namespace tamsel
