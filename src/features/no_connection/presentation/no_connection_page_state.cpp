#include "features/no_connection/presentation/no_connection_page_state.h"

#include "core/bloc/run_detached.h"
#include "core/di/service_locator.h"
#include "core/network/network_info.h"
#include "core/router/go_router_config.h"
#include "core/utilities/app_session.h"
#include "core/utilities/utils.h"

#include <QPointer>

namespace tamsel {

NoConnectionPageState::NoConnectionPageState(QObject *parent) : QObject(parent) {}

void NoConnectionPageState::setChecking(bool checking)
{
    if (m_checking == checking)
        return;
    m_checking = checking;
    emit checkingChanged();
}

void NoConnectionPageState::retry()
{
    if (m_checking)
        return;
    runDetached(checkAgain(), "checkAgain");
}

QCoro::Task<> NoConnectionPageState::checkAgain()
{
    setChecking(true);
    QPointer<NoConnectionPageState> self(this);
    const bool online = co_await getIt().get<NetworkInfo>()->checkConnectivity();
    if (!self)
        co_return;
    setChecking(false);
    if (!online) {
        Utils::showToast(session().isEnglish() ? QStringLiteral("Check your internet connection")
                                               : QStringLiteral("تحقق من اتصالك بالإنترنت"),
                         ToastStates::error);
        co_return;
    }
    GoRouter *router = GoRouterConfig::router();
    if (router->canPop())
        router->pop();
    else
        router->go(QStringLiteral("/"));
}

} // namespace tamsel
