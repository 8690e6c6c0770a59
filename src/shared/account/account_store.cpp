/*
 * Holds the session's profile, counters and gender, and tells listeners which parts of them a
 * write moved. Each writer follows the same three steps: take a snapshot, change the members, then
 * pass the snapshot to signalChanges(), which compares it with the new state. The comparison works
 * on groups of profile fields, listed in the small functions at the top. Counters live both in the
 * profile and beside it in m_counters, and the gender is likewise kept apart from the profile's
 * own, so the two copies may differ.
 */
#include "shared/account/account_store.h"

#include <tuple>

namespace tamsel {

namespace {

// The tuple holds references into `p`, not copies, so it must not outlive the profile it was made
// from. A field added to ProfileModel needs a place in one of these groups, or its change reaches
// listeners through profileChanged alone.
auto identityOf(const ProfileModel &p)
{
    return std::tie(p.id, p.name, p.firstName, p.lastName, p.userName, p.email, p.verified, p.hasPassword, p.gender,
                    p.picture, p.avatar, p.isBadged, p.badgeName, p.isSocialLogin, p.profileCompleted);
}

auto standingOf(const ProfileModel &p)
{
    return std::tie(p.isAdmin, p.isSuperAdmin, p.canViewAnyTribe, p.announcement, p.ads, p.user, p.tribes, p.community,
                    p.report, p.communityPost, p.communityStory, p.communityComment, p.tribe, p.communityStoryOther,
                    p.verificationRequests, p.mutedAt,
                    p.unmuteAt, p.isCurrentlyMuted, p.partiallyBannedAt, p.canSendStory, p.donationsOn,
                    p.isFemaleVerified, p.hasPendingVerificationRequest);
}

auto tribeOf(const ProfileModel &p)
{
    return std::tie(p.tribeData, p.maxNumberOfTribeMembers, p.userInternationalTribe);
}

auto settingsOf(const ProfileModel &p)
{
    return std::tie(p.dailyMotivationOn, p.dailyMotivationAt, p.challengeReminderOn, p.challengeReminderAt,
                    p.tribeNotificationsEnabled, p.challengesActivated, p.timezoneOffset);
}

// Keep these fields in step with withoutCounters(): one listed here but not reset there would make
// a mere counter move signal profileChanged as well.
auto countersOf(const ProfileModel &p)
{
    return std::tie(p.unreadNotifications, p.pendingStories, p.pendingReports, p.pendingPosts,
                    p.femaleVerificationRequestsCount, p.challengeCups, p.dailyTrackerPoints, p.dailyTracked);
}

// The profile without its counters: what `profileChanged` compares.
std::optional<ProfileModel> withoutCounters(std::optional<ProfileModel> p)
{
    // The parameter is taken by value, so these resets touch a copy. Setting both sides of the
    // comparison to the same neutral values makes the counters drop out of it.
    if (p) {
        p->unreadNotifications = p->pendingStories = p->pendingReports = p->dailyTrackerPoints = 0;
        p->pendingPosts = p->femaleVerificationRequestsCount = p->challengeCups = std::nullopt;
        p->dailyTracked = false;
    }
    return p;
}

// Whether one group reads the same in both: both without a profile, or both with one whose
// fields of the group are equal.
template <class Group>
bool same(const std::optional<ProfileModel> &a, const std::optional<ProfileModel> &b, Group group)
{
    // A profile that has come or gone counts as a change in every group, whatever its fields hold.
    // Past this check both sides are alike, so testing `a` alone is enough before both are
    // dereferenced.
    if (a.has_value() != b.has_value())
        return false;
    return !a || group(*a) == group(*b);
}

} // namespace

QString AccountStore::userId() const
{
    // A profile that carries no id also gives an empty text, so an empty result does not prove
    // that nobody is signed in.
    return m_profile && m_profile->id ? QString::number(*m_profile->id) : QString();
}

QString AccountStore::email() const
{
    return m_profile ? m_profile->email.value_or(QString()) : QString();
}

QString AccountStore::userName() const
{
    return m_profile ? m_profile->userName.value_or(QString()) : QString();
}

std::optional<QString> AccountStore::unmuteAt() const
{
    return m_profile ? m_profile->unmuteAt : std::nullopt;
}

int AccountStore::timezoneOffset() const
{
    return m_profile ? m_profile->timezoneOffset : 0;
}

std::optional<QString> AccountStore::partiallyBannedAt() const
{
    return m_profile ? m_profile->partiallyBannedAt : std::nullopt;
}

std::optional<TribeModel> AccountStore::ownTribe() const
{
    return m_profile ? m_profile->tribeData : std::nullopt;
}

int AccountStore::maxTribeMembers() const
{
    return m_profile ? m_profile->maxNumberOfTribeMembers.value_or(0) : 0;
}

std::optional<QString> AccountStore::internationalTribeId() const
{
    return m_profile ? m_profile->userInternationalTribe : std::nullopt;
}

bool AccountStore::tribeNotificationsEnabled() const
{
    return m_profile && m_profile->tribeNotificationsEnabled.value_or(false);
}

int AccountStore::pendingVerificationRequests() const
{
    return m_profile ? m_profile->femaleVerificationRequestsCount.value_or(0) : 0;
}

void AccountStore::restoreGender(const QString &gender)
{
    const Snapshot before = snapshot();
    m_gender = gender;
    signalChanges(before);
}

void AccountStore::takeLoaded(const ProfileModel &profile)
{
    const Snapshot before = snapshot();
    m_profile = profile;
    // A load restarts the counters from the profile's figures, with a missing optional count taken
    // as 0.
    m_counters = Counters{profile.unreadNotifications, profile.pendingStories, profile.pendingPosts.value_or(0),
                          profile.pendingReports, profile.challengeCups.value_or(0)};
    m_gender = profile.gender.value_or(QStringLiteral("M"));
    signalChanges(before);
}

void AccountStore::takeEdited(const ProfileModel &profile, bool takeGender)
{
    // m_counters is left alone on purpose: if 5 unread were loaded and changeCounters() has since
    // made them 3, an edited profile that still says 5 leaves the badge at 3.
    const Snapshot before = snapshot();
    m_profile = profile;
    if (takeGender)
        m_gender = profile.gender.value_or(QStringLiteral("M"));
    signalChanges(before);
}

void AccountStore::change(const std::function<void(ProfileModel &)> &edit)
{
    if (!m_profile)
        return;
    const Snapshot before = snapshot();
    // The edit works on the held profile in place. A gender changed this way does not reach
    // m_gender, which only the load, edit, restore and clear paths write.
    edit(*m_profile);
    signalChanges(before);
}

void AccountStore::changeCounters(const std::function<void(Counters &)> &edit)
{
    if (!m_profile)
        return;
    const Snapshot before = snapshot();
    edit(m_counters);
    signalChanges(before);
}

void AccountStore::clear()
{
    // Clearing an already empty store finds no difference and signals nothing.
    const Snapshot before = snapshot();
    m_profile.reset();
    m_counters = Counters{};
    m_gender.clear();
    signalChanges(before);
}

void AccountStore::signalChanges(const Snapshot &before)
{
    // The comparisons are finished before the first signal goes out, so a slot that writes to the
    // store again cannot alter what this round reports. The gender is compared separately because
    // it can move without the profile, as in restoreGender().
    const bool identity = !same(before.profile, m_profile, identityOf) || before.gender != m_gender;
    const bool standing = !same(before.profile, m_profile, standingOf);
    const bool tribe = !same(before.profile, m_profile, tribeOf);
    const bool settings = !same(before.profile, m_profile, settingsOf);
    // Either copy of the counters is enough to signal, since change() moves those in the profile
    // and changeCounters() those beside it.
    const bool counters = !same(before.profile, m_profile, countersOf) || !(before.counters == m_counters);
    // For example, dailyTrackerPoints going from 10 to 11 through change() differs in countersOf
    // but is 0 on both sides here, so countersChanged goes out and profileChanged does not.
    const bool profile = withoutCounters(before.profile) != withoutCounters(m_profile) || before.gender != m_gender;
    if (identity)
        emit identityChanged();
    if (standing)
        emit standingChanged();
    if (tribe)
        emit tribeChanged();
    if (settings)
        emit settingsChanged();
    if (counters)
        emit countersChanged();
    if (profile)
        emit profileChanged();
}

} // namespace tamsel
