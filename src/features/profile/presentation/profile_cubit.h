#pragma once

#include "core/bloc/cubit.h"
#include "shared/account/profile_model.h"
#include "features/profile/data/repo/profile_repository.h"
#include "features/profile/domain/session_end_service.h"
#include "features/profile/domain/session_services.h"
#include "shared/account/account_store.h"
// VerifyUserName* and SelectGender are shared with the registration form.
#include "shared/account/account_form_states.h"

#include <QCoroTask>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tamsel {

class CounterStore;
class ImageCropper;
class ImagePicker;
class SecureStorageHelper;
class SharedPrefHelper;

namespace profile {
TAMSEL_SIMPLE_STATE(ProfileInitial)
TAMSEL_SIMPLE_STATE(GetProfileLoading)
TAMSEL_SIMPLE_STATE(GetProfileSuccess)
TAMSEL_MESSAGE_STATE(GetProfileError)
TAMSEL_SIMPLE_STATE(LogoutLoading)
TAMSEL_SIMPLE_STATE(DeleteAccountLoading)
TAMSEL_SIMPLE_STATE(DeleteAccountSuccess)
TAMSEL_SIMPLE_STATE(DeleteAccountError)
TAMSEL_SIMPLE_STATE(ChangeTrackingPoints)
TAMSEL_SIMPLE_STATE(UpdateCachedProfile)
TAMSEL_SIMPLE_STATE(DecreasePendingPromisesNumber)
TAMSEL_SIMPLE_STATE(DecreasePendingReportsNumber)
TAMSEL_SIMPLE_STATE(DecreasePendingVerificationRequests)
TAMSEL_SIMPLE_STATE(ResetNotificationNumber)
TAMSEL_SIMPLE_STATE(ShowChallengeAbsenceMessageFinish)
TAMSEL_SIMPLE_STATE(UpdateProfileLoading)
TAMSEL_SIMPLE_STATE(UpdateProfileSuccess)
TAMSEL_MESSAGE_STATE(UpdateProfileError)
TAMSEL_SIMPLE_STATE(CropImage)
} // namespace profile

// The one process-wide holder of the current user's operations: loads the profile (falling
// back to the cached copy without internet) into the account store and the counter's values,
// lowers the small counters as other screens ask, answers whether an update is required,
// edits the profile (the form of the edit and complete-profile pages: the texts of the name
// and user-name fields, the chosen gender and the picked picture, the user-name check and
// the edits sent to the server) and lets the user go when the session ends
// (SessionEndService does the ending and its clean-up). It is the account store's writer;
// other features read the user through CurrentUser or the store itself.
class ProfileCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(bool hasProfile READ hasProfile NOTIFY changed)
    // The last profile load: under way, or failed (with the text to show).
    Q_PROPERTY(bool profileLoading READ profileLoading NOTIFY changed)
    Q_PROPERTY(bool profileLoadFailed READ profileLoadFailed NOTIFY changed)
    Q_PROPERTY(QString profileLoadError READ profileLoadError NOTIFY changed)
    Q_PROPERTY(int unreadNotifications READ unreadNotifications NOTIFY changed)
    Q_PROPERTY(int pendingPromises READ pendingPromises NOTIFY changed)
    Q_PROPERTY(int pendingPosts READ pendingPosts NOTIFY changed)
    Q_PROPERTY(int pendingReports READ pendingReports NOTIFY changed)
    // What runs now: each set by its operation for its length.
    Q_PROPERTY(bool loadingProfile READ isLoadingProfile NOTIFY busyChanged)
    Q_PROPERTY(bool loggingOut READ isLoggingOut NOTIFY busyChanged)
    Q_PROPERTY(bool deletingAccount READ isDeletingAccount NOTIFY busyChanged)
    // The editing form: texts of the name and user-name fields, the chosen gender and the
    // picked picture (a local path, empty when none), and a key that changes with every
    // initProfileForm so that a form shown again starts afresh.
    Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY formChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY formChanged)
    Q_PROPERTY(QString gender READ gender NOTIFY formChanged)
    Q_PROPERTY(QString picture READ picture NOTIFY formChanged)
    Q_PROPERTY(int formKey READ formKey NOTIFY formChanged)
    // An edit is on its way.
    Q_PROPERTY(bool updating READ isUpdating NOTIFY busyChanged)

public:
    ProfileCubit(std::shared_ptr<ProfileRepository> repository, std::shared_ptr<SessionServices> services,
                 std::shared_ptr<SessionEndService> sessionEnd, std::shared_ptr<AccountStore> store,
                 std::shared_ptr<CounterStore> counter, std::shared_ptr<SharedPrefHelper> prefs,
                 std::shared_ptr<SecureStorageHelper> secure, std::shared_ptr<ImagePicker> picker,
                 std::shared_ptr<ImageCropper> cropper);

    const std::optional<ProfileModel> &profile() const { return m_store->profile(); }
    bool hasProfile() const { return m_store->signedIn(); }
    bool profileLoading() const { return isIn<profile::GetProfileLoading>(); }
    bool profileLoadFailed() const { return m_loadFailed; }
    // The failure's message; a general one when the failure brought no text.
    QString profileLoadError() const;
    int unreadNotifications() const { return m_store->counters().unread; }
    int pendingPromises() const { return m_store->counters().promises; }
    int pendingPosts() const { return m_store->counters().posts; }
    int pendingReports() const { return m_store->counters().reports; }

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
    // refusal or failure emits DeleteAccountError and keeps the session.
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

    QString firstName() const { return m_firstName; }
    void setFirstName(const QString &text);
    QString userName() const { return m_userName; }
    void setUserName(const QString &text);
    QString gender() const { return m_gender.value_or(QString()); }
    QString picture() const { return m_picture.value_or(QString()); }
    int formKey() const { return m_formKey; }
    bool isUpdating() const { return m_updating; }

    // Starts the form again from the held profile: no picture, name and user name of the
    // profile (empty when absent), its gender.
    Q_INVOKABLE void initProfileForm();
    // Lets the user pick a picture and keeps it; emits nothing.
    QCoro::Task<void> selectImage();
    Q_INVOKABLE void startSelectImage();
    // Picks a picture, crops it to a square and uploads it; cancelling either step sends nothing.
    QCoro::Task<void> updateImage();
    Q_INVOKABLE void startUpdateImage();
    // Keeps the chosen gender ("M" or "F").
    Q_INVOKABLE void selectGender(const QString &gender);
    // Asks whether the user-name field's text is free.
    QCoro::Task<void> verifyUserName();
    Q_INVOKABLE void startVerifyUserName();

    // POST /settings/account with only the field each one names.
    QCoro::Task<void> updateFirstName();
    Q_INVOKABLE void startUpdateFirstName();
    QCoro::Task<void> updateUsername();
    Q_INVOKABLE void startUpdateUsername();
    QCoro::Task<void> updateProfileImage();
    Q_INVOKABLE void startUpdateProfileImage();
    // The complete-profile form: name, user name, gender and the picture when one was
    // picked. Nothing while an update is under way.
    QCoro::Task<void> updateProfile();
    Q_INVOKABLE void startUpdateProfile();

    bool isLoadingProfile() const { return m_loadingProfile; }
    bool isLoggingOut() const { return m_loggingOut; }
    bool isDeletingAccount() const { return m_deletingAccount; }

signals:
    // With every state and every change of the account store: the profile and the counters
    // may have changed.
    void changed();
    // An operation started or ended (loadingProfile, loggingOut, deletingAccount, updating).
    void busyChanged();
    // A field of the editing form changed.
    void formChanged();

private:
    void setCounterTracker(const ProfileModel &profile);
    void setUpdating(bool on);
    // Sends one edit, keeps the answer's user as the profile and caches it; `takeGender` also
    // makes its gender the one the session goes by.
    QCoro::Task<void> sendUpdate(UpdateProfileFields fields, bool takeGender);

    std::shared_ptr<ProfileRepository> m_repository;
    std::shared_ptr<SessionServices> m_services;
    std::shared_ptr<SessionEndService> m_sessionEnd;
    std::shared_ptr<AccountStore> m_store;
    std::shared_ptr<CounterStore> m_counter;
    std::shared_ptr<SharedPrefHelper> m_prefs;
    std::shared_ptr<SecureStorageHelper> m_secure;
    std::shared_ptr<ImagePicker> m_picker;
    std::shared_ptr<ImageCropper> m_cropper;
    bool m_loadFailed = false;
    QString m_loadError;

    bool m_loadingProfile = false;
    bool m_loggingOut = false;
    bool m_deletingAccount = false;

    QString m_firstName;
    QString m_userName;
    std::optional<QString> m_gender;
    std::optional<QString> m_picture;
    int m_formKey = 0;
    bool m_updating = false;
    int m_updates = 0;
};

} // namespace tamsel
