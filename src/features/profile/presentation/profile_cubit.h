#pragma once

#include "core/bloc/cubit.h"
#include "features/profile/data/models/profile_model.h"
#include "features/profile/data/repo/profile_repository.h"
#include "features/profile/domain/session_services.h"

#include <QCoroTask>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tamsel {

TAMSEL_SIMPLE_STATE(ProfileInitial)
TAMSEL_SIMPLE_STATE(GetProfileLoading)
TAMSEL_SIMPLE_STATE(GetProfileSuccess)
TAMSEL_MESSAGE_STATE(GetProfileError)
TAMSEL_SIMPLE_STATE(LogoutLoading)
TAMSEL_SIMPLE_STATE(DeleteAccountLoading)
TAMSEL_SIMPLE_STATE(DeleteAccountSuccess)
// Carries the reason, so that the user learns that the account was not deleted.
TAMSEL_MESSAGE_STATE(DeleteAccountError)
TAMSEL_SIMPLE_STATE(ChangeTrackingPoints)
TAMSEL_SIMPLE_STATE(UpdateCachedProfile)
TAMSEL_SIMPLE_STATE(DecreasePendingPromisesNumber)
TAMSEL_SIMPLE_STATE(DecreasePendingReportsNumber)
TAMSEL_SIMPLE_STATE(DecreasePendingVerificationRequests)
TAMSEL_SIMPLE_STATE(ResetNotificationNumber)
TAMSEL_SIMPLE_STATE(ShowChallengeAbsenceMessageFinish)

// The one process-wide holder of the current user: loads the profile (falling back to the
// cached copy without internet), copies it into the session cache and the counter values,
// keeps the small counters other screens lower, answers whether an update is required and
// ends the session by logout or account deletion.
class ProfileCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(bool hasProfile READ hasProfile NOTIFY changed)
    Q_PROPERTY(QVariantMap profile READ profileMap NOTIFY changed)
    Q_PROPERTY(int unreadNotifications READ unreadNotifications NOTIFY changed)
    Q_PROPERTY(int pendingPromises READ pendingPromises NOTIFY changed)
    Q_PROPERTY(int pendingPosts READ pendingPosts NOTIFY changed)
    Q_PROPERTY(int pendingReports READ pendingReports NOTIFY changed)

public:
    ProfileCubit(std::shared_ptr<ProfileRepository> repository, std::shared_ptr<SessionServices> services);

    const std::optional<ProfileModel> &profile() const { return m_profile; }
    bool hasProfile() const { return m_profile.has_value(); }
    // The profile under its wire keys (empty before the first load).
    QVariantMap profileMap() const;
    int unreadNotifications() const { return m_unreadNotifications; }
    int pendingPromises() const { return m_pendingPromises; }
    int pendingPosts() const { return m_pendingPosts; }
    int pendingReports() const { return m_pendingReports; }

    // Whether the user holds `right` in `area` (wire keys, either spelling of an area:
    // can("community.post", "edit")); false without a profile or the block.
    Q_INVOKABLE bool can(const QString &area, const QString &right) const;

    // Loads the profile; completes when the answer has been handled. One load at a time.
    QCoro::Task<void> getProfile(bool justSignedIn);
    Q_INVOKABLE void startGetProfile(bool justSignedIn);

    // Ends the session: Google sign-out for social accounts, POST /logout (whatever it
    // answers), the local clean-up, then "/login" as the only page.
    QCoro::Task<void> logout();
    Q_INVOKABLE void startLogout();

    // DELETE /user; the local clean-up only when the server confirms the deletion. A
    // refusal or failure emits DeleteAccountError with the reason and keeps the session.
    QCoro::Task<void> deleteAccount();
    Q_INVOKABLE void startDeleteAccount();

    // The local clean-up shared by logout and deletion.
    void closeAndResetDependencies();

    Q_INVOKABLE void increaseTrackingPoints();
    Q_INVOKABLE void decreaseTrackingPoints();
    Q_INVOKABLE void updateCachedProfile();
    Q_INVOKABLE void decreasePendingPromisesNumber();
    Q_INVOKABLE void decreasePendingReportsNumber();
    Q_INVOKABLE void decreasePendingVerificationRequests();
    Q_INVOKABLE void resetNotificationCount();

    // Opens "/challenge-absence" once per session when the profile carries an absence
    // message, and emits ShowChallengeAbsenceMessageFinish once that page has closed (at
    // once when there is nothing to show).
    QCoro::Task<void> showChallengeAbsenceMessage();
    Q_INVOKABLE void startShowChallengeAbsenceMessage();

    // True when the profile's required version is above this application's version.
    Q_INVOKABLE bool appRequireUpdate() const;

    // Marks the held profile's verification request pending and caches it.
    Q_INVOKABLE void markVerificationRequested();

signals:
    // With every state: the profile and the counters may have changed.
    void changed();

private:
    void setProfileConstants(const ProfileModel &profile);
    void setCounterTracker(const ProfileModel &profile);
    void runInBackground(QCoro::Task<void> task, const char *what);

    std::shared_ptr<ProfileRepository> m_repository;
    std::shared_ptr<SessionServices> m_services;
    std::optional<ProfileModel> m_profile;
    int m_unreadNotifications = 0;
    int m_pendingPromises = 0;
    int m_pendingPosts = 0;
    int m_pendingReports = 0;
};

} // namespace tamsel
