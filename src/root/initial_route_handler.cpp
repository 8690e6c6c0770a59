/*
 * Picks the first page from the session values, sends the navigator there and then turns on the
 * link listener. start() launches run(), which awaits the cache load. A successful load leads
 * through a delay to navigate() and the listener, while a failed one calls navigate() at once and
 * stops. navigate() reads the shared session, so the load has to be over before it runs.
 */
#include "root/initial_route_handler.h"

#include "core/bloc/run_detached.h"
#include "core/logging/app_log.h"
#include "core/router/root_navigator.h"
#include "core/utilities/app_session.h"
#include "root/deep_links_helper.h"
#include "root/service_wiring.h"

#include <QPointer>
#include <QTimer>

namespace tamsel {

InitialRouteHandler::InitialRouteHandler(CacheLoader loadCache, NavigatorFn navigator,
                                         std::unique_ptr<DeepLinksHelper> deepLinks, QObject *parent)
    : QObject(parent), m_loadCache(loadCache ? std::move(loadCache) : CacheLoader(&wiring::loadSessionCache)),
      m_navigator(navigator ? std::move(navigator) : NavigatorFn(&rootNavigator)),
      m_deepLinks(std::move(deepLinks))
{
}

InitialRouteHandler::~InitialRouteHandler() = default;

// The order of the checks is the rule: with isFirstTime set the answer is /onboarding even if a
// token is kept, and the biometric page needs a token as well as the lock.
QString InitialRouteHandler::firstLocation(const AppSession &values)
{
    if (values.isFirstTime)
        return QStringLiteral("/onboarding");
    if (values.sessionToken.isEmpty())
        return QStringLiteral("/login");
    if (values.biometricLockEnabled)
        return QStringLiteral("/biometric-auth");
    return QStringLiteral("/app-layout");
}

void InitialRouteHandler::start()
{
    if (m_started)
        return;
    m_started = true;
    if (!m_deepLinks)
        m_deepLinks = std::make_unique<DeepLinksHelper>(nullptr, m_navigator);
    runDetached(run(), "initial route");
}

QCoro::Task<void> InitialRouteHandler::run()
{
    // The handler can be destroyed while the load is suspended, so this guard is tested before a
    // member is touched again.
    QPointer<InitialRouteHandler> self(this);
    bool loadFailed = false;
    try {
        co_await m_loadCache();
    } catch (const std::exception &e) {
        qCWarning(lcStartup) << "session cache load failed:" << e.what();
        loadFailed = true;
    } catch (...) {
        qCWarning(lcStartup) << "session cache load failed";
        loadFailed = true;
    }
    if (!self)
        co_return;
    if (loadFailed) {
        // Straight on, and without the link listener.
        navigate();
        co_return;
    }
    // Passing this as the timer's context drops the callback if the handler is destroyed during
    // the delay.
    QTimer::singleShot(navigationDelay, this, [this] {
        navigate();
        // 200 microseconds: the listener starts on a following turn of the event loop.
        QTimer::singleShot(0, this, [this] {
            m_deepLinks->initDeepLinkListener();
            emit deepLinkListenerStarted();
        });
    });
}

void InitialRouteHandler::navigate()
{
    m_done = true;
    const QString location = firstLocation(session());
    // Without a navigator the decision still counts as done, and navigated() still reports the
    // chosen location.
    if (RootNavigator *navigator = m_navigator())
        navigator->go(location);
    else
        qCWarning(lcStartup) << "no navigator for the first screen";
    emit navigated(location);
}

} // namespace tamsel
