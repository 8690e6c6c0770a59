#pragma once

#include "core/utilities/account_facts.h"
#include "shared/account/profile_model.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace tamsel {

// The signed-in user, held once: the profile as the last load or edit gave it, the small
// counters the badges show, and the gender this session goes by. The profile feature writes
// it with what its repository answers (a load, an edit, the counters it mirrors, the
// session's end); another feature writes only the one fact its own answer moved (a won
// challenge's cups, an opened season, the user's tribe). Everything else reads it, the views
// and holders through CurrentUser.
//
// Each write compares what it changed and signals only the groups that moved:
//
//   identity  who the user is: id, names, e-mail, gender, picture, avatar, badge
//   standing  what the user may do: administrator flags, rights blocks, mute, partial ban,
//             stories, donations, verification
//   tribe     the user's own tribe, its member limit, the international tribe
//   settings  reminders, tribe notifications, the challenges season, the time zone
//   counters  unread notifications, pending promises, posts, reports and verification
//             requests, challenge cups, the follow-up points
//
// `profileChanged` follows any change of the held profile (a profile held or gone included)
// or of the gender, whichever group it belongs to; a move of the counters alone, in the
// profile or beside it, signals countersChanged only.
class AccountStore final : public QObject, public AccountFacts {
    Q_OBJECT

public:
    struct Counters {
        int unread = 0;
        int promises = 0;
        int posts = 0;
        int reports = 0;
        int cups = 0;
        bool operator==(const Counters &) const = default;
    };

    AccountStore() = default;

    const std::optional<ProfileModel> &profile() const { return m_profile; }
    bool signedIn() const { return m_profile.has_value(); }
    const Counters &counters() const { return m_counters; }

    // Empty without a profile.
    QString userId() const override;
    QString email() const override;
    QString userName() const;
    std::optional<QString> unmuteAt() const override;
    int timezoneOffset() const override;
    // The gender this session goes by: the one kept from the last session until the first
    // load ("M" when none was kept), then the profile's ("M" when it gives none); empty once
    // the session has ended.
    const QString &gender() const { return m_gender; }
    bool isAdmin() const { return m_profile && m_profile->isAdmin.value_or(false); }
    bool isSuperAdmin() const { return m_profile && m_profile->isSuperAdmin.value_or(false); }
    bool canViewAnyTribe() const { return m_profile && m_profile->canViewAnyTribe; }
    bool muted() const { return m_profile && m_profile->isCurrentlyMuted.value_or(false); }
    std::optional<QString> partiallyBannedAt() const;
    bool canSendStory() const { return m_profile && m_profile->canSendStory; }
    std::optional<TribeModel> ownTribe() const;
    int maxTribeMembers() const;
    std::optional<QString> internationalTribeId() const;
    bool dailyMotivationOn() const { return m_profile && m_profile->dailyMotivationOn; }
    bool challengeReminderOn() const { return m_profile && m_profile->challengeReminderOn; }
    bool tribeNotificationsEnabled() const;
    bool challengesActivated() const { return m_profile && m_profile->challengesActivated; }
    int dailyTrackerPoints() const { return m_profile ? m_profile->dailyTrackerPoints : 0; }
    int pendingVerificationRequests() const;

    // ---- Writers: the profile feature, with what its repository answered ----

    // The gender kept by the last session, read at start before any load.
    void restoreGender(const QString &gender);
    // A profile load: the profile, its counters and its gender.
    void takeLoaded(const ProfileModel &profile);
    // An accepted edit: the profile as the server now has it; the counters stay. The gender
    // follows only when the edit changed it (`takeGender`).
    void takeEdited(const ProfileModel &profile, bool takeGender);
    // A change the server has confirmed to one part of the held profile (a reminder switched,
    // a tribe created, a season opened, a follow-up point); nothing without a profile.
    void change(const std::function<void(ProfileModel &)> &edit);
    // The counters as the server has moved them since the load (cups won, promises and
    // reports handled, notifications read); nothing without a profile.
    void changeCounters(const std::function<void(Counters &)> &edit);
    // The session's end: no profile, no counters, no gender.
    void clear();

signals:
    void identityChanged();
    void standingChanged();
    void tribeChanged();
    void settingsChanged();
    void countersChanged();
    void profileChanged();

private:
    struct Snapshot {
        std::optional<ProfileModel> profile;
        Counters counters;
        QString gender;
    };
    Snapshot snapshot() const { return {m_profile, m_counters, m_gender}; }
    // Signals the groups that differ between `before` and now.
    void signalChanges(const Snapshot &before);

    std::optional<ProfileModel> m_profile;
    Counters m_counters;
    QString m_gender = QStringLiteral("M");
};

} // namespace tamsel
