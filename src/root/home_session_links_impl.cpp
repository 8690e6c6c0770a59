// The home page's links to the session's holders of the profile, counter, battle tour,
// champions and layout features (the home feature reaches them only through
// HomeSessionLinks).
#include "core/controllers/home_session_links.h"
#include "core/counter/counter_store.h"
#include "core/di/injection.h"
#include "features/app_layout/presentation/layout_cubit.h"
#include "features/battle/presentation/battle_cubit.h"
#include "features/champions/presentation/tamsel_champions_cubit.h"
#include "features/counter/presentation/counter_cubit.h"
#include "features/profile/presentation/profile_cubit.h"

namespace tamsel {

using namespace profile;
using namespace counter;

namespace {

// Null when the type is not registered, so the methods below check a holder before using it and do
// nothing, or answer with a default, without it.
template <class T> std::shared_ptr<T> holder()
{
    return getIt().isRegistered<T>() ? getIt().get<T>() : nullptr;
}

// Works in two directions: state changes of the profile and counter cubits go out as this object's
// signals, and the home page's calls go in to the cubits. The holders are looked up once, in the
// constructor, so a type registered later stays null in an object that already exists.
class HomeSessionLinksImpl final : public HomeSessionLinks {
public:
    HomeSessionLinksImpl()
        : m_profile(holder<ProfileCubit>())
        , m_counter(holder<CounterCubit>())
        , m_battle(holder<BattleCubit>())
        , m_champions(holder<TamselChampionsCubit>())
        , m_layout(holder<LayoutCubit>())
        , m_counterStore(getIt().get<CounterStore>())
    {
        if (m_profile) {
            // The function captures a plain pointer, as m_profile already keeps the cubit alive. A
            // shared pointer held in the cubit's own connection would make the cubit own itself
            // for as long as the connection lasts.
            ProfileCubit *p = m_profile.get();
            // States not named here emit nothing. An error is read through stateAs, since its
            // message travels with the signal.
            connect(p, &Cubit::stateChanged, this, [this, p] {
                if (p->isIn<GetProfileLoading>())
                    emit profileLoading();
                else if (p->isIn<GetProfileSuccess>())
                    emit profileLoaded();
                else if (const auto *e = p->stateAs<GetProfileError>())
                    emit profileFailed(e->message);
                else if (p->isIn<ShowChallengeAbsenceMessageFinish>())
                    emit challengeAbsenceShown();
            });
            // Passed on directly, whatever state the cubit is in.
            connect(p, &ProfileCubit::changed, this, &HomeSessionLinks::profileChanged);
        }
        if (m_counter) {
            CounterCubit *c = m_counter.get();
            // Same scheme as for the profile: the signal carries no state, so the function asks
            // the cubit which one it is in now.
            connect(c, &Cubit::stateChanged, this, [this, c] {
                if (c->isIn<FollowupLoading>())
                    emit followupLoading();
                else if (const auto *e = c->stateAs<FollowupError>())
                    emit followupFailed(e->message);
                else if (c->isIn<AddVictoryState>())
                    emit victoryAdded();
                else if (c->isIn<AddSlipState>())
                    emit slipAdded();
            });
        }
    }

    QObject *profileHolder() const override { return m_profile.get(); }
    QObject *counterHolder() const override { return m_counter.get(); }
    QObject *battleHolder() const override { return m_battle.get(); }
    QObject *layoutHolder() const override { return m_layout.get(); }

    // True only with both a cubit and a loaded profile; the getters below rely on it before they
    // dereference the two.
    bool hasProfile() const override { return m_profile && m_profile->profile().has_value(); }
    std::optional<bool> profileCompleted() const override
    {
        // No value means that the answer is not known, which differs from false: without a loaded
        // profile the caller gets nullopt.
        return hasProfile() ? m_profile->profile()->profileCompleted : std::nullopt;
    }
    bool profileHasTracker() const override { return hasProfile() && m_profile->profile()->tracker.has_value(); }
    // Read from the counter store, so it answers even when no counter cubit is registered.
    bool counterRunning() const override { return m_counterStore->active(); }
    bool dailyTracked() const override { return hasProfile() && m_profile->profile()->dailyTracked; }
    bool appRequireUpdate() const override { return m_profile && m_profile->appRequireUpdate(); }
    QString profilePicture() const override
    {
        // Empty both without a profile and for a profile that has no picture.
        return hasProfile() ? m_profile->profile()->picture.value_or(QString()) : QString();
    }
    int unreadNotifications() const override { return m_profile ? m_profile->unreadNotifications() : 0; }

    void restoreCounterFromProfile() override
    {
        // profileHasTracker() vouches for the cubit, the profile and the tracker at once, which is
        // what allows the chain of dereferences below.
        if (m_counter && profileHasTracker())
            m_counter->setCounterData(*m_profile->profile()->tracker);
    }
    void showChallengeAbsenceMessage() override
    {
        if (m_profile)
            m_profile->startShowChallengeAbsenceMessage();
    }
    void increaseTrackingPoints() override
    {
        if (m_profile)
            m_profile->increaseTrackingPoints();
    }
    void decreaseTrackingPoints() override
    {
        if (m_profile)
            m_profile->decreaseTrackingPoints();
    }
    // One slip is told to the counter and to the battle tour. The two checks are separate, so a
    // missing holder does not keep the other from hearing of it.
    void confirmSlip() override
    {
        if (m_counter)
            m_counter->addSlip();
        if (m_battle)
            m_battle->slip();
    }
    void resetNotificationCount() override
    {
        if (m_profile)
            m_profile->resetNotificationCount();
    }
    void viewShield() override
    {
        if (m_counter)
            m_counter->viewShield();
    }
    void initCounterData() override
    {
        if (m_counter)
            m_counter->initCounterData();
    }
    void refreshChampions() override
    {
        if (m_champions)
            m_champions->load();
    }
    void selectTab(int index) override
    {
        if (m_layout)
            m_layout->changeBottomNavBarIndex(index);
    }

private:
    std::shared_ptr<ProfileCubit> m_profile;
    std::shared_ptr<CounterCubit> m_counter;
    std::shared_ptr<BattleCubit> m_battle;
    std::shared_ptr<TamselChampionsCubit> m_champions;
    std::shared_ptr<LayoutCubit> m_layout;
    // Fetched without the registration check of holder(), and used unchecked in counterRunning():
    // the store has to be registered before this object is made.
    std::shared_ptr<CounterStore> m_counterStore;
};

} // namespace

TAMSEL_DI_MODULE(di_order::Features + 1, home_session_links)
{
    // The holders are resolved when this function runs, not at registration. Each run makes an
    // object with connections of its own, so two of them over the same cubit both emit for one
    // state change.
    getIt.registerFactory<HomeSessionLinks>([] { return std::make_shared<HomeSessionLinksImpl>(); });
}

} // namespace tamsel
