/*
 * Connects the home page to the session links, the tips holder and two controllers, and answers
 * the page's actions. wire() has to run first; before it, actions that need the links or the tips
 * do nothing. A follow-up passes through a connectivity check and then ends in one of three
 * signals for the page to show. After dispose() the follow-up steps and the absence message stay
 * silent.
 */
#include "features/home/presentation/home_page_state.h"

#include "core/bloc/run_detached.h"
#include "core/controllers/home_session_links.h"
#include "core/network/network_info.h"
#include "core/router/root_navigator.h"
#include "core/platform/url_launcher/outside_links.h"
#include "core/utilities/utils.h"
#include "features/home/presentation/home_counter_controller.h"
#include "features/home/presentation/home_cubit.h"
#include "features/home/presentation/home_profile_controller.h"

#include <QCoroTask>

namespace tamsel {

using namespace home;

namespace {

// The check keeps its service alive, whatever happens to the page meanwhile.
QCoro::Task<bool> checkKeeping(std::shared_ptr<NetworkInfo> info)
{
    QCoro::Task<bool> check = info->checkConnectivity();
    co_return co_await std::move(check);
}

} // namespace

HomePageState::HomePageState(QObject *parent) : QObject(parent) {}

void HomePageState::wire(std::shared_ptr<HomeSessionLinks> links, std::shared_ptr<HomeCubit> home,
                         std::shared_ptr<NetworkInfo> networkInfo, std::shared_ptr<ToastService> toasts,
                         std::shared_ptr<AdvertisementPrompt> ads)
{
    // Only the first complete call counts, so no signal is connected twice. networkInfo must be
    // given too, because checkKeeping() dereferences it.
    if (m_links || !links || !home)
        return;
    m_links = std::move(links);
    m_home = std::move(home);
    m_networkInfo = std::move(networkInfo);
    // toasts is copied here and moved in the next statement; changing the order of the two
    // controllers means changing which one gets the move.
    m_profileController = new HomeProfileController(m_links, m_home, toasts, std::move(ads), this);
    m_counterController = new HomeCounterController(m_links, std::move(toasts), this);
    connect(m_links.get(), &HomeSessionLinks::profileChanged, this, &HomePageState::profileChanged);
    connect(m_profileController, &HomeProfileController::upgradeRequested, this, &HomePageState::upgradeRequested);
    connect(m_counterController, &HomeCounterController::waitingChanged, this, &HomePageState::waitingChanged);
    // Every successful tips load asks for the challenge-absence message.
    connect(m_home.get(), &Cubit::stateChanged, this, [this] {
        // A state that arrives after dispose() must not bring up a message.
        if (!m_disposed && m_home->isIn<GetHomeDataSuccess>())
            m_links->showChallengeAbsenceMessage();
    });
}

HomePageState::~HomePageState()
{
    // Covers a page destroyed without an explicit dispose(); after one, this call returns at once.
    dispose();
}

// Before wire() these getters answer null, an empty string or 0, so early bindings still get a
// value.
QObject *HomePageState::profile() const { return m_links ? m_links->profileHolder() : nullptr; }
QObject *HomePageState::counter() const { return m_links ? m_links->counterHolder() : nullptr; }
QObject *HomePageState::battle() const { return m_links ? m_links->battleHolder() : nullptr; }
QString HomePageState::picture() const { return m_links ? m_links->profilePicture() : QString(); }
int HomePageState::unreadCount() const { return m_links ? m_links->unreadNotifications() : 0; }

bool HomePageState::waiting() const
{
    // One flag covers two stages: the connectivity check made here, then the server's answer,
    // tracked by the counter controller.
    return m_checking || (m_counterController && m_counterController->waiting());
}

void HomePageState::followUp()
{
    // A second tap while the check is running is dropped, so one check leads to one question.
    if (m_checking || m_disposed || !m_links)
        return;
    m_checking = true;
    emit waitingChanged();
    // Not called once the page is gone (the page is the context).
    runDetached(checkKeeping(m_networkInfo), "connectivity check", this,
                [this](bool online) { connectivityChecked(online); });
}

void HomePageState::confirmSlip()
{
    if (!m_disposed && m_links)
        m_links->confirmSlip();
}

void HomePageState::connectivityChecked(bool online)
{
    // Lowered before the test for disposal, so the flag cannot stay up on any path.
    m_checking = false;
    emit waitingChanged();
    if (m_disposed || !m_links)
        return;
    // Being offline is tested first: with no internet and the day already tracked, only
    // internetRequiredShown is sent.
    if (!online)
        emit internetRequiredShown();
    else if (m_links->dailyTracked())
        emit alreadyTrackedShown();
    else
        emit followupQuestionRequested();
}

void HomePageState::openNotifications()
{
    // The count is reset even when there is no navigator to open the page with.
    if (m_links)
        m_links->resetNotificationCount();
    if (RootNavigator *navigator = rootNavigator())
        navigator->push(QStringLiteral("/notifications"));
}

void HomePageState::openCounterTab()
{
    if (m_links)
        m_links->selectTab(3);
}

void HomePageState::nextTip()
{
    // Draws again from the tips already held; nothing is loaded, and the widget keeps its tip.
    if (m_home)
        m_home->getRandomTip();
}

void HomePageState::openStore()
{
    // The outside links are not among the arguments of wire(), so they are tested on their own.
    if (m_outsideLinks)
        m_outsideLinks->openAppOnStore();
}

void HomePageState::dispose()
{
    if (m_disposed)
        return;
    // Set before the calls below, so a dispose() reached again through them returns at once.
    m_disposed = true;
    // The controller and the tips holder are null if wire() never took effect. The links are kept,
    // so the getters go on answering after disposal.
    if (m_profileController)
        m_profileController->unmount();
    if (m_home)
        m_home->close();
}

} // namespace tamsel
