/*
 * Ties the challenges page to its cubit. start finds or makes the cubit and triggers the load;
 * from then on onState turns the cubit's states into toasts, signals and the season check. The
 * open functions lead away from the page, and do nothing when the helper they need is absent.
 */
#include "features/challenges/presentation/challenges_page_state.h"

#include "core/platform/url_launcher/outside_links.h"
#include "core/router/root_navigator.h"
#include "core/utilities/app_date_formatter.h"
#include "core/utilities/app_session.h"
#include "core/utilities/web_address.h"
#include "features/challenges/presentation/challenges_cubit.h"
#include "shared/account/current_user.h"
#include "l10n/translated_into.h"


namespace tamsel {

using namespace challenges;

ChallengesPageState::ChallengesPageState(QObject *parent)
    : CubitPageState(parent)
{
}

// Closes only a cubit made here; one handed in belongs to its giver. After onDispose m_own is
// empty and nothing is left to do.
ChallengesPageState::~ChallengesPageState()
{
    if (m_own)
        m_own->close();
}

ChallengesCubit *ChallengesPageState::cubit() const
{
    return held<ChallengesCubit>();
}

void ChallengesPageState::setCubit(ChallengesCubit *cubit)
{
    if (follow(cubit))
        emit cubitChanged();
}

void ChallengesPageState::start()
{
    // An empty std::function would throw when called, hence the test. m_own keeps the new cubit
    // alive, as setCubit takes a bare pointer.
    if (!cubit() && m_makeHolder) {
        m_own = m_makeHolder();
        setCubit(m_own.get());
    }
    if (!cubit())
        return;
    cubit()->load();
}

void ChallengesPageState::openLink(const QString &url)
{
    if (m_links && isWebAddress(QUrl(url)))
        m_links->openOutsideLink(url);
}

void ChallengesPageState::openTribes()
{
    const std::optional<ProfileModel> &profile = m_user ? m_user->profile() : std::optional<ProfileModel>();
    // An empty ban date counts as no ban, and so does a missing profile.
    if (profile && profile->partiallyBannedAt && !profile->partiallyBannedAt->isEmpty()) {
        toast(tr("You have been banned from forum for breaking rules"),
              ToastStates::error);
        return;
    }
    if (RootNavigator *navigator = rootNavigator())
        navigator->push(QStringLiteral("/tribes"));
}

void ChallengesPageState::openChampions()
{
    if (cubit() && rootNavigator())
        rootNavigator()->push(QStringLiteral("/challenges-champions"), cubit()->championsArgs());
}

// Goes by the type of the cubit's current state, not by the name passed in. States without a
// branch, such as GetChallengesError, cause nothing here.
void ChallengesPageState::onState(const QString &)
{
    ChallengesCubit *const holder = cubit();
    if (holder->isIn<GetChallengesSuccess>()) {
        // After every load, while the season is closed: the next season's start (an instant,
        // its zone kept) from the profile, and its countdown unless it is less than a minute away.
        const std::optional<ProfileModel> &profile = m_user ? m_user->profile() : std::optional<ProfileModel>();
        if (!profile || profile->challengesActivated)
            return;
        // Must come before checkActivation, which compares this start with the clock. A missing
        // start becomes an invalid time: it replaces an older one, the check answers false, and
        // seasonClosed carries the invalid time on.
        holder->setUpcomingRoundAt(profile->upcomingRoundAt.value_or(QDateTime()));
        if (!holder->checkActivation())
            emit seasonClosed(holder->upcomingRoundAt());
    } else if (const auto *s = holder->stateAs<CompleteTaskSuccess>()) {
        emit cupsWon(tr("You have got %1 cups").arg(s->cups));
    } else if (const auto *s = holder->stateAs<CompleteTasksError>()) {
        toast(s->message, ToastStates::error);
    } else if (holder->isIn<AddChallengeSuccess>()) {
        emit taskSaved();
    } else if (const auto *s = holder->stateAs<AddChallengeError>()) {
        toast(s->message, ToastStates::error);
    } else if (holder->isIn<DeleteChallengeSuccess>()) {
        toast(l10n::inArabic(QT_TRANSLATE_NOOP("ArabicInBothLanguages", "The challenge was deleted")), ToastStates::success);
    } else if (const auto *s = holder->stateAs<DeleteChallengeError>()) {
        toast(s->message, ToastStates::error);
    }
}

void ChallengesPageState::onDispose()
{
    // Releasing the pointer here keeps the destructor from closing the cubit a second time.
    if (m_own) {
        m_own->close();
        m_own.reset();
    }
}

} // namespace tamsel
