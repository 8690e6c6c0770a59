/*
 * A retry runs as a detached coroutine: retry() starts checkAgain() only while no check is
 * running, and m_checking, set before the wait and cleared after it, is both that guard and the
 * property QML reads. wire() has to come first, since without a NetworkInfo a retry does nothing.
 */
#include "features/no_connection/presentation/no_connection_page_state.h"

#include "core/bloc/run_detached.h"
#include "core/network/network_info.h"
#include "core/router/go_router_config.h"
#include "core/utilities/app_session.h"
#include "core/utilities/toast_service.h"

#include <QPointer>

namespace tamsel {

NoConnectionPageState::NoConnectionPageState(QObject *parent) : QObject(parent) {}

NoConnectionPageState::~NoConnectionPageState() = default;

void NoConnectionPageState::wire(std::shared_ptr<NetworkInfo> networkInfo, std::shared_ptr<ToastService> toasts)
{
    m_networkInfo = std::move(networkInfo);
    m_toasts = std::move(toasts);
}

void NoConnectionPageState::setChecking(bool checking)
{
    if (m_checking == checking)
        return;
    m_checking = checking;
    emit checkingChanged();
}

void NoConnectionPageState::retry()
{
    if (m_checking || !m_networkInfo)
        return;
    runDetached(checkAgain(), "checkAgain");
}

QCoro::Task<> NoConnectionPageState::checkAgain()
{
    if (!m_networkInfo)
        co_return;
    setChecking(true);
    // The page can be destroyed during the wait. The QPointer then turns null and the coroutine
    // ends without touching a member, while the local shared_ptr keeps the NetworkInfo alive until
    // the check returns.
    QPointer<NoConnectionPageState> self(this);
    const std::shared_ptr<NetworkInfo> networkInfo = m_networkInfo;
    const bool online = co_await networkInfo->checkConnectivity();
    if (!self)
        co_return;
    // Cleared before the toast or the navigation, so a failed check leaves the page ready for the
    // next retry.
    setChecking(false);
    if (!online) {
        if (m_toasts)
            m_toasts->show(tr("Check your internet connection"),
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
