/*
 * Turns an invitation link into a page of the router. Links that arrive while running and the one
 * the program was launched with both end in handleLink(), which filters them by path and by the
 * session's token, then chooses between pushing and replacing by the page now open.
 */
#include "root/deep_links_helper.h"

#include "core/di/service_locator.h"
#include "core/logging/app_log.h"
#include "core/platform/deep_links/deep_link_source.h"
#include "core/router/root_navigator.h"
#include "core/utilities/app_session.h"
#include "root/service_wiring.h"

#include <QTimer>

namespace tamsel {

DeepLinksHelper::DeepLinksHelper(std::shared_ptr<DeepLinkSource> source, NavigatorFn navigator,
                                 SecureWriter writer, QObject *parent)
    : QObject(parent), m_source(source ? std::move(source) : getIt().get<DeepLinkSource>()),
      m_navigator(navigator ? std::move(navigator) : NavigatorFn(&rootNavigator)),
      m_writer(writer ? std::move(writer) : SecureWriter(&wiring::writeSecureValue))
{
}

DeepLinksHelper::~DeepLinksHelper() = default;

void DeepLinksHelper::initDeepLinkListener()
{
    // A second round of connections would handle each link twice.
    if (m_listening)
        return;
    m_listening = true;
    connect(m_source.get(), &DeepLinkSource::linkReceived, this, &DeepLinksHelper::handleLink);
    connect(m_source.get(), &DeepLinkSource::linkError, this,
            [](const QString &message) { qCDebug(lcPlatform) << "deep link error ignored:" << message; });
    // Connected first, so that a link emitted from within listen() is not lost.
    m_source->listen();
    if (const auto launch = m_source->initialLink())
        handleLink(*launch);
}

void DeepLinksHelper::handleLink(const QUrl &link)
{
    if (link.path() != QLatin1String("/invite"))
        return;
    if (!session().sessionToken.isEmpty())
        return; // a logged-in user is not invited again
    // Asked for at each link; without a navigator the link is dropped before the first-time flag
    // changes.
    RootNavigator *navigator = m_navigator();
    if (!navigator)
        return;

    // The stored flag is written on a later turn of the event loop, the session's at once, so a
    // second link skips this step.
    if (session().isFirstTime) {
        // The onboarding counts as done and the login page lies under the registration.
        QTimer::singleShot(0, this, [writer = m_writer] { writer(QStringLiteral("is_first_time"), QStringLiteral("1")); });
        session().isFirstTime = false;
        navigator->pushReplacement(QStringLiteral("/login"));
    }

    // Escapes stay encoded: the query user=5&device=a%26b gives "/invite?user=5&device=a%26b", and
    // the %26 does not split the value.
    const QString location = link.path() + QLatin1Char('?') + link.query(QUrl::FullyEncoded);
    const QString current = navigator->currentLocation().section(QLatin1Char('?'), 0, 0);
    if (current == QLatin1String("/register") || current == QLatin1String("/invite"))
        navigator->pushReplacement(location);
    else
        navigator->push(location);
}

} // namespace tamsel
