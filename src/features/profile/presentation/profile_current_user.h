#pragma once

#include "features/profile/data/models/profile_model.h"
#include "shared/account/current_user.h"

#include <memory>
#include <optional>

namespace tamsel {

class ProfileCubit;

// Whether `profile` grants `right` in `area` (see CurrentUser::can).
bool profileAllows(const ProfileModel &profile, const QString &area, const QString &right);

// The current user as the profile holder knows it. Follows the holder and signals only
// what moved: the profile (and its rights) or the counters.
class ProfileCurrentUser final : public CurrentUser {
    Q_OBJECT

public:
    explicit ProfileCurrentUser(std::shared_ptr<ProfileCubit> holder);

    bool signedIn() const override { return profileNow().has_value(); }
    QString id() const override;
    QString userName() const override;
    QString gender() const override;
    bool isAdmin() const override;
    bool isSuperAdmin() const override;
    bool canViewAnyTribe() const override;
    bool muted() const override;
    bool donationsOn() const override;
    QVariantMap profile() const override;
    bool can(const QString &area, const QString &right) const override;

    int unreadNotifications() const override { return counters().unread; }
    int pendingPromises() const override { return counters().promises; }
    int pendingPosts() const override { return counters().posts; }
    int pendingReports() const override { return counters().reports; }
    int pendingVerificationRequests() const override { return counters().verifications; }
    int challengeCups() const override { return counters().cups; }

private:
    struct Counters {
        int unread = 0;
        int promises = 0;
        int posts = 0;
        int reports = 0;
        int verifications = 0;
        int cups = 0;
        bool operator==(const Counters &) const = default;
    };

    // What the holder has now; the readers never lag behind the holder, whoever hears of
    // its change first.
    const std::optional<ProfileModel> &profileNow() const;
    Counters counters() const;
    // Signals what moved since the last signal.
    void follow();
    void followCups();

    std::shared_ptr<ProfileCubit> m_holder;
    // As last signalled.
    std::optional<ProfileModel> m_profile;
    Counters m_counters;
};

} // namespace tamsel
