/*
 * Gives other features a read-only view of the current user, answering with empty values or false
 * while no profile is held. The getters read the holder's profile directly. The copies in
 * m_profile and m_counters are there for comparison: follow() uses them to turn the holder's broad
 * `changed` signal into profileChanged or countersChanged, each only when its part differs. The
 * challenge cups come from the session and are followed through their own signal.
 */
#include "features/profile/presentation/profile_current_user.h"

#include "core/utilities/app_session.h"
#include "features/profile/presentation/profile_cubit.h"

namespace tamsel {

bool profileAllows(const ProfileModel &profile, const QString &area, const QString &right)
{
    // This area is answered from its own field and knows a single right, "manage"; any other right
    // is denied.
    if (area == QLatin1String("verification_requests"))
        return right == QLatin1String("manage") && profile.verificationRequests.manage;
    // The pointer may be null and the optional behind it may be empty; either one denies the
    // right.
    const std::optional<PermissionModel> *block = profile.permissionsOf(area);
    return block && *block && (*block)->allows(right);
}

ProfileCurrentUser::ProfileCurrentUser(std::shared_ptr<ProfileCubit> holder) : m_holder(std::move(holder))
{
    connect(m_holder.get(), &ProfileCubit::changed, this, &ProfileCurrentUser::follow);
    connect(&session().userChallengeCups, &SessionValueSignal::changed, this, &ProfileCurrentUser::followCups);
    // Takes over a profile the holder already has, since no `changed` may come for it.
    follow();
}

const std::optional<ProfileModel> &ProfileCurrentUser::profileNow() const
{
    return m_holder->profile();
}

ProfileCurrentUser::Counters ProfileCurrentUser::counters() const
{
    const std::optional<ProfileModel> &held = m_holder->profile();
    Counters counters;
    // Without a profile the counters keep their defaults, cups included, so a sign-out does not
    // leave the last user's numbers showing.
    if (held) {
        counters.unread = m_holder->unreadNotifications();
        counters.promises = m_holder->pendingPromises();
        counters.posts = m_holder->pendingPosts();
        counters.reports = m_holder->pendingReports();
        counters.verifications = held->femaleVerificationRequestsCount.value_or(0);
        counters.cups = session().userChallengeCups;
    }
    return counters;
}

void ProfileCurrentUser::follow()
{
    const std::optional<ProfileModel> &held = m_holder->profile();
    const Counters now = counters();
    // Both comparisons are made and both copies updated before either signal goes out. A slot that
    // leads back into follow() then finds nothing new and does not repeat the signals.
    const bool profileMoved = m_profile != held;
    const bool countersMoved = !(now == m_counters);
    m_profile = held;
    m_counters = now;
    if (profileMoved)
        emit profileChanged();
    if (countersMoved)
        emit countersChanged();
}

void ProfileCurrentUser::followCups()
{
    // A load sets the cups before it ends; follow() takes them with the rest of it.
    if (!m_profile || m_counters.cups == session().userChallengeCups)
        return;
    // Only the cups are taken here; the other counters wait for follow().
    m_counters.cups = session().userChallengeCups;
    emit countersChanged();
}

QString ProfileCurrentUser::id() const
{
    const std::optional<ProfileModel> &p = profileNow();
    // A profile without an id gives an empty string and not "0"; id 42 gives "42".
    return p && p->id ? QString::number(*p->id) : QString();
}

QString ProfileCurrentUser::userName() const
{
    const std::optional<ProfileModel> &p = profileNow();
    return p ? p->userName.value_or(QString()) : QString();
}

QString ProfileCurrentUser::gender() const
{
    const std::optional<ProfileModel> &p = profileNow();
    return p ? p->gender.value_or(QString()) : QString();
}

bool ProfileCurrentUser::isAdmin() const
{
    const std::optional<ProfileModel> &p = profileNow();
    return p && p->isAdmin.value_or(false);
}

bool ProfileCurrentUser::isSuperAdmin() const
{
    const std::optional<ProfileModel> &p = profileNow();
    return p && p->isSuperAdmin.value_or(false);
}

bool ProfileCurrentUser::canViewAnyTribe() const
{
    const std::optional<ProfileModel> &p = profileNow();
    return p && p->canViewAnyTribe;
}

bool ProfileCurrentUser::muted() const
{
    const std::optional<ProfileModel> &p = profileNow();
    return p && p->isCurrentlyMuted.value_or(false);
}

bool ProfileCurrentUser::donationsOn() const
{
    const std::optional<ProfileModel> &p = profileNow();
    return p && p->donationsOn;
}

QVariantMap ProfileCurrentUser::profile() const
{
    const std::optional<ProfileModel> &p = profileNow();
    return p ? p->toViewJson().toVariantMap() : QVariantMap();
}

bool ProfileCurrentUser::can(const QString &area, const QString &right) const
{
    const std::optional<ProfileModel> &p = profileNow();
    // Uses the same rule as ProfileCubit::can, so both give the same answer for the same profile.
    return p && profileAllows(*p, area, right);
}

} // namespace tamsel
