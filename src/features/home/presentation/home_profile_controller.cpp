/*
 * Reacts to the three signals of the shared HomeSessionLinks on behalf of the home page. A loaded
 * profile drives the main path: tips first, then the counter, then either the completion page or
 * the advertisement, and last the update request. A failed load ends in a toast, and the
 * challenge-absence signal is passed back to the links as a shield view. The toast service and the
 * advertisement prompt may be null, while the links and the tips holder are used unchecked.
 */
#include "features/home/presentation/home_profile_controller.h"

#include "core/controllers/advertisement_prompt.h"
#include "core/controllers/home_session_links.h"
#include "core/router/root_navigator.h"
#include "core/utilities/app_session.h"
#include "core/utilities/toast_service.h"
#include "features/home/presentation/home_cubit.h"

namespace tamsel {

HomeProfileController::HomeProfileController(std::shared_ptr<HomeSessionLinks> links, std::shared_ptr<HomeCubit> home,
                                             std::shared_ptr<ToastService> toasts, std::shared_ptr<AdvertisementPrompt> ads,
                                             QObject *parent)
    : QObject(parent)
    , m_links(std::move(links))
    , m_home(std::move(home))
    , m_toasts(std::move(toasts))
    , m_ads(std::move(ads))
{
    // Each connection has this object as receiver, so Qt drops it when the controller is
    // destroyed.
    connect(m_links.get(), &HomeSessionLinks::profileLoaded, this, &HomeProfileController::onProfileLoaded);
    connect(m_links.get(), &HomeSessionLinks::profileFailed, this, &HomeProfileController::onProfileFailed);
    connect(m_links.get(), &HomeSessionLinks::challengeAbsenceShown, this,
            &HomeProfileController::onChallengeAbsenceShown);
}

void HomeProfileController::onProfileLoaded()
{
    m_home->loadTips();

    // A counter running on this device is never replaced by the server's copy.
    if (!m_links->counterRunning() && m_links->profileHasTracker())
        m_links->restoreCounterFromProfile();

    // Without a profile this is false, so the advertisement branch runs instead.
    if (m_links->hasProfile() && m_links->profileCompleted() == false) {
        if (m_toasts)
            m_toasts->show(tr("Please complete your profile"),
                           ToastStates::warning);
        // With no root navigator the user gets only the toast.
        if (RootNavigator *navigator = rootNavigator())
            navigator->push(QStringLiteral("/complete-profile"));
    } else if (m_ads) {
        m_ads->getAdvertisement();
    }

    // Separate from the branch above, so the request can follow the push to the completion page;
    // after unmount() it is withheld.
    if (m_mounted && m_links->appRequireUpdate())
        emit upgradeRequested();
}

void HomeProfileController::onProfileFailed(const QString &message)
{
    if (m_toasts)
        m_toasts->show(message, ToastStates::error);
}

void HomeProfileController::onChallengeAbsenceShown()
{
    m_links->viewShield();
}

} // namespace tamsel
