/*
 * Runs the current user's operations as coroutines, writes their results to the account store and
 * tells the pages about them through states. A load fills the store and the counter first, then
 * brings widgets, reminders, preferences and secure storage into step with the answer. Form edits
 * go through sendUpdate, which takes the user the server returns into the store and then caches
 * it. begin() with a flag refuses a second run of the same operation; without one, runs may
 * overlap. The start methods launch the same coroutines detached, for callers that cannot await.
 */
#include "features/profile/presentation/profile_cubit.h"


#include "core/counter/counter_store.h"
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/platform/image_cropper/image_cropper.h"
#include "core/platform/image_picker/image_picker.h"
#include "core/logging/app_log.h"
#include "core/router/go_router.h"
#include "core/utilities/app_date_formatter.h"
#include "core/utilities/app_session.h"
#include "core/utilities/clock.h"
#include "core/utilities/upload_pictures.h"
#include "shared/account/account_current_user.h"

namespace tamsel {

using namespace account;
using namespace profile;

namespace {

namespace K = SecureStorageKeys;
using Services = std::shared_ptr<SessionServices>;

// Only a stored "1" counts as on. A read that throws counts as off, so the callers below schedule
// a reminder again rather than rely on one they could not confirm.
bool storedFlagOn(const SecureStorageHelper &secure, const char *key)
{
    try {
        return secure.getData(QLatin1String(key)) == QStringLiteral("1");
    } catch (const std::exception &e) {
        qCWarning(lcStorage) << "could not read" << key << ":" << e.what();
        return false;
    }
}

// Seconds are ignored, so 08:30:00 and 08:30:45 are the same reminder time and cause no
// rescheduling. An invalid time has hour and minute -1 and so differs from every valid one.
bool sameTimeOfDay(QTime a, QTime b)
{
    return a.hour() == b.hour() && a.minute() == b.minute();
}

// Puts the daily challenges reminder in step with the profile.
QCoro::Task<void> reconcileChallengesReminder(Services s, std::shared_ptr<SecureStorageHelper> secure, bool on, QTime at)
{
    // The coroutine owns its shared pointers by value, so both objects last through the awaits
    // even if the holder goes first.
    const bool assigned = storedFlagOn(*secure, K::challengesNotificationsAssigned);
    const QTime stored = co_await s->getChallengesNotificationsTime();
    // Turning off cancels whatever the stored flag says, so a flag that is missing or unreadable
    // cannot leave a reminder running.
    if (!on) {
        co_await s->cancelChallengesNotifications();
    } else if (!assigned || !sameTimeOfDay(stored, at)) {
        // The old schedule goes before the new one starts. With 08:00 stored and 09:30 in the
        // profile, 08:00 is cancelled and 09:30 started; with 09:30 stored and the flag on,
        // neither call is made.
        co_await s->cancelChallengesNotifications();
        co_await s->startChallengesNotifications(at);
    }
}

// Puts the motivational message of the day in step with the profile.
QCoro::Task<void> reconcileMotivationalMessage(Services s, std::shared_ptr<SecureStorageHelper> secure, bool on, QTime at)
{
    const bool assigned = storedFlagOn(*secure, K::motivationalNotificationsAssigned);
    const QTime stored = co_await s->getMotivationalNotificationTime();
    if (on && assigned && sameTimeOfDay(stored, at))
        co_return;
    // Reached when the message is off, was never assigned or has another time. Both the foreground
    // and the background schedule are cancelled, and only an active message is set up again.
    co_await s->cancelMotivationalNotifications();
    co_await s->cancelBackgroundMotivationalNotifications();
    if (!on)
        co_return;
    // The time is saved first because neither of the two calls after it is passed one.
    co_await s->saveMotivationalNotificationsInitialTime(at);
    co_await s->showMotivationalNotification();
    co_await s->startBackgroundMotivationalNotifications();
}

} // namespace

ProfileCubit::ProfileCubit(std::shared_ptr<ProfileRepository> repository, std::shared_ptr<SessionServices> services,
                           std::shared_ptr<SessionEndService> sessionEnd, std::shared_ptr<AccountStore> store,
                           std::shared_ptr<CounterStore> counter, std::shared_ptr<SharedPrefHelper> prefs,
                           std::shared_ptr<SecureStorageHelper> secure, std::shared_ptr<ImagePicker> picker,
                           std::shared_ptr<ImageCropper> cropper)
    : Cubit(std::make_shared<ProfileInitial>()), m_repository(std::move(repository)), m_services(std::move(services)),
      m_sessionEnd(std::move(sessionEnd)), m_store(std::move(store)), m_counter(std::move(counter)),
      m_prefs(std::move(prefs)), m_secure(std::move(secure)), m_picker(std::move(picker)), m_cropper(std::move(cropper))
{
    // Properties read straight from the store have `changed` as their notifier, so the store's
    // signals are forwarded as well as the states. Bindings then refresh even when a store change
    // comes without a state.
    connect(this, &Cubit::stateChanged, this, &ProfileCubit::changed);
    connect(m_store.get(), &AccountStore::profileChanged, this, &ProfileCubit::changed);
    connect(m_store.get(), &AccountStore::countersChanged, this, &ProfileCubit::changed);
    connect(m_store.get(), &AccountStore::identityChanged, this, &ProfileCubit::changed);
}

bool ProfileCubit::can(const QString &area, const QString &right) const
{
    return profile() && profileAllows(*profile(), area, right);
}

// ---- Profile load ----

QCoro::Task<void> ProfileCubit::getProfile(bool justSignedIn)
{
    // While a load is running, a second call gets an empty `op` and returns without emitting a
    // state.
    const auto op = begin(m_loadingProfile, &ProfileCubit::busyChanged);
    if (!op)
        co_return;
    // Cleared before the loading state goes out, so a page that reacts to it does not read the
    // previous load's failure.
    m_loadFailed = false;
    emitNew<GetProfileLoading>();

    QString pushToken;
    // A push token that cannot be had does not stop the load; the query then carries an empty one.
    try {
        pushToken = co_await m_services->getFcmToken();
    } catch (...) {
        pushToken.clear();
    }

    // One clock reading serves both the zone name and the offset, so the two describe the same
    // moment.
    const QDateTime now = clockNow();
    GetProfileDto query;
    query.fcm = pushToken;
    query.timezone = GetProfileDto::timezoneName(now);
    query.timezoneOffset = GetProfileDto::wholeHourOffset(now);
    query.deviceId = session().deviceId;
    // Local counter values are sent only for an active counter and never on the load that follows
    // a sign-in, when the server's tracker is to be taken instead.
    if (const CounterValues &c = m_counter->values(); !justSignedIn && c.active) {
        query.counter = GetProfileCounterValues{c.startDate, c.lastCleanDate, c.cleanDays, c.slipDays,
                                                c.numberOfSlips, c.longestCleanDays, c.lastShieldShown,
                                                c.lastShieldCertificate, c.counterShape};
    }

    const NetworkResult<UserProfileResponse> result = co_await m_repository->getUserProfile(query);
    if (result.isFailure()) {
        const NetworkExceptions error = result.error();
        m_loadFailed = true;
        m_loadError = NetworkExceptions::getErrorMessage(error);
        emitNew<GetProfileError>(m_loadError);
        // Only an unauthorised answer ends the session; after other failures this method leaves
        // the held profile as it was. Logout runs detached so that this load can finish and
        // release its flag without waiting for it.
        if (error.is(NetworkExceptions::Case::unauthorizedRequest))
            runDetached(logout(), "logout after an unauthorised profile load");
        co_return;
    }
    const UserProfileResponse &answer = result.data();
    // The server answered but refused, or sent no profile. Its own message is shown and the
    // session goes on.
    if (!answer.success || !answer.data) {
        m_loadFailed = true;
        m_loadError = answer.message;
        emitNew<GetProfileError>(answer.message);
        co_return;
    }

    const ProfileModel profile = *answer.data;
    // The store and the counter take the answer before the first suspension below, so code that
    // runs during the awaits already sees the new profile.
    m_store->takeLoaded(profile);
    setCounterTracker(profile);

    // The steps below capture this copy and not `this`, so the detached ones do not depend on the
    // holder staying alive.
    const Services services = m_services;
    // Built before the co_await: GCC 12 destroys temporaries of a co_await operand twice.
    QCoro::Task<void> widgets = runLoggedStep([services] { return services->initHomeWidgets(); },
                                     "HomeWidgetsService::initHomeWidgets");
    // Awaited, unlike the later steps, so that widget setup has ended before setActiveCounter may
    // start.
    co_await widgets;

    const QJsonArray announcements = profile.scheduledAnnouncements;
    runDetached(runLoggedStep([services, announcements] { return services->setupScheduledNotifications(announcements); },
                     "ScheduledNotifications::setupScheduledNotification"),
                "scheduled announcements");
    if (justSignedIn && profile.tracker) {
        runDetached(runLoggedStep([services] { return services->setActiveCounter(); }, "HomeWidgetsService::setActiveCounter"),
                    "widget counter");
        runDetached(runLoggedStep([services] { return services->startPeriodicBackgroundCounter(); },
                         "BackgroundServices::startPeriodicBackgroundCounter"),
                    "background counter");
    }
    // After a sign-in the journey starts where the server has it. Preferences rebuilt after
    // damage (or holding something unreadable) have lost the start: the profile gives it back
    // as a sign-in would, rather than the journey starting again today; a readable start stays.
    const QString journeyKey = QLatin1String(SharedPrefKeys::journeyStartDate);
    if (profile.journeyStartDate && (justSignedIn || !m_prefs->getString(journeyKey))) {
        // A failed write is logged only; a storage error must not turn a loaded profile into a
        // failed load.
        try {
            m_prefs->setString(journeyKey, *profile.journeyStartDate);
        } catch (const std::exception &e) {
            qCWarning(lcStorage) << "journey start date not stored:" << e.what();
        }
    }
    // Both reminder tasks run detached, so GetProfileSuccess may be emitted before the reminders
    // have been rescheduled.
    runDetached(reconcileChallengesReminder(services, m_secure, profile.challengeReminderOn, profile.challengeReminderAt),
                "challenges reminder");
    runDetached(reconcileMotivationalMessage(services, m_secure, profile.dailyMotivationOn, profile.dailyMotivationAt),
                "motivational message");
    // A profile without a gender leaves the stored one in place.
    if (profile.gender) {
        try {
            m_secure->saveData(QLatin1String(K::gender), *profile.gender);
        } catch (const std::exception &e) {
            qCWarning(lcStorage) << "gender not stored:" << e.what();
        }
    }
    emitNew<GetProfileSuccess>();
}

QString ProfileCubit::profileLoadError() const
{
    return m_loadError;
}

void ProfileCubit::startGetProfile(bool justSignedIn)
{
    runDetached(getProfile(justSignedIn), "getProfile");
}

// The tracker is handed over even when empty, so the counter also learns that there is none; the
// stored active flag is then removed too. A refused tracker and a failed removal are logged and do
// not stop the load.
void ProfileCubit::setCounterTracker(const ProfileModel &profile)
{
    if (!m_counter->followTracker(profile.tracker, clockNow()))
        qCWarning(lcStorage) << "counter tracker starting in the future or before the earliest start; not taken";
    if (!profile.tracker) {
        try {
            m_secure->removeData(QLatin1String(K::counterActive));
        } catch (const std::exception &e) {
            qCWarning(lcStorage) << "counter_active not removed:" << e.what();
        }
    }
}

// ---- Session end ----

QCoro::Task<void> ProfileCubit::logout()
{
    const auto op = begin(m_loggingOut, &ProfileCubit::busyChanged);
    if (!op)
        co_return;
    emitNew<LogoutLoading>();
    // The social-login flag is read from the held profile, so this has to come before the store is
    // cleared. No profile or no flag counts as not social.
    co_await m_sessionEnd->signOutOfProvider(profile() && profile()->isSocialLogin.value_or(false));
    // The user is gone now, whatever the server answers.
    m_store->clear();
    co_await m_sessionEnd->logout();
}

void ProfileCubit::startLogout()
{
    runDetached(logout(), "logout");
}

QCoro::Task<void> ProfileCubit::deleteAccount()
{
    const auto op = begin(m_deletingAccount, &ProfileCubit::busyChanged);
    if (!op)
        co_return;
    emitNew<DeleteAccountLoading>();
    co_await m_sessionEnd->signOutOfProvider(profile() && profile()->isSocialLogin.value_or(false));
    // The store is cleared only after a confirmed deletion, so the profile is still held when
    // DeleteAccountError reaches the page.
    if (!co_await m_sessionEnd->deleteAccount()) {
        emitNew<DeleteAccountError>();
        co_return;
    }
    m_store->clear();
    // Called directly because this path does not go through m_sessionEnd->logout().
    m_sessionEnd->clearLocalSession();
    emitNew<DeleteAccountSuccess>();
}

void ProfileCubit::startDeleteAccount()
{
    runDetached(deleteAccount(), "deleteAccount");
}

void ProfileCubit::closeAndResetDependencies()
{
    m_sessionEnd->clearLocalSession();
}

// ---- Small counters ----

void ProfileCubit::increaseTrackingPoints()
{
    if (!profile())
        return;
    m_store->change([](ProfileModel &p) {
        p.dailyTracked = true;
        p.dailyTrackerPoints += 1;
    });
    // The cache is written from the store, so this must follow the change. Listeners get
    // UpdateCachedProfile first and ChangeTrackingPoints second.
    updateCachedProfile();
    emitNew<ChangeTrackingPoints>();
}

void ProfileCubit::decreaseTrackingPoints()
{
    if (!profile())
        return;
    m_store->change([](ProfileModel &p) {
        // Points stop at zero: 3 becomes 2, while 0 stays 0. The day is marked as tracked and the
        // state is emitted in both cases.
        if (p.dailyTrackerPoints > 0)
            p.dailyTrackerPoints -= 1;
        p.dailyTracked = true;
    });
    updateCachedProfile();
    emitNew<ChangeTrackingPoints>();
}

void ProfileCubit::updateCachedProfile()
{
    if (!profile())
        return;
    m_repository->cacheProfileData(*profile());
    emitNew<UpdateCachedProfile>();
}

void ProfileCubit::markVerificationRequested()
{
    if (!profile())
        return;
    // Emits no state of its own; updateCachedProfile below announces the change.
    m_store->change([](ProfileModel &p) { p.hasPendingVerificationRequest = true; });
    updateCachedProfile();
}

void ProfileCubit::decreasePendingPromisesNumber()
{
    // At zero nothing changes and no state is emitted, so repeated requests cannot take the
    // counter below zero.
    if (pendingPromises() <= 0)
        return;
    m_store->changeCounters([](AccountStore::Counters &c) { --c.promises; });
    emitNew<DecreasePendingPromisesNumber>();
}

void ProfileCubit::decreasePendingReportsNumber()
{
    if (pendingReports() <= 0)
        return;
    m_store->changeCounters([](AccountStore::Counters &c) { --c.reports; });
    emitNew<DecreasePendingReportsNumber>();
}

void ProfileCubit::decreasePendingVerificationRequests()
{
    if (m_store->pendingVerificationRequests() <= 0)
        return;
    // The count is optional, and dereferencing it relies on the check above having found a
    // positive number.
    m_store->change([](ProfileModel &p) { p.femaleVerificationRequestsCount = *p.femaleVerificationRequestsCount - 1; });
    emitNew<DecreasePendingVerificationRequests>();
}

void ProfileCubit::resetNotificationCount()
{
    m_store->changeCounters([](AccountStore::Counters &c) { c.unread = 0; });
    emitNew<ResetNotificationNumber>();
}

QCoro::Task<void> ProfileCubit::showChallengeAbsenceMessage()
{
    const auto op = begin();
    if (profile() && profile()->absenceMessage && !session().absenceMessageShown) {
        const QVariantMap argument = profile()->absenceMessage->toJson().toVariantMap();
        const QString path = QStringLiteral("/challenge-absence");
        // Only a GoRouter can be awaited until the page closes. With another navigator the push
        // returns at once, and the finishing state follows without waiting for the page.
        if (auto *router = dynamic_cast<GoRouter *>(rootNavigator())) {
            co_await router->pushForResult(path, argument);
        } else if (RootNavigator *navigator = rootNavigator()) {
            navigator->push(path, argument);
        }
        session().absenceMessageShown = true;
    }
    emitNew<ShowChallengeAbsenceMessageFinish>();
}

void ProfileCubit::startShowChallengeAbsenceMessage()
{
    runDetached(showChallengeAbsenceMessage(), "showChallengeAbsenceMessage");
}

bool ProfileCubit::appRequireUpdate() const
{
    // The comparison is strict: a required version equal to the running one asks for no update.
    return profile() && profile()->appleVersion > AppSession::appVersion;
}

void ProfileCubit::setUpdating(bool on)
{
    // Overlapping edits call this repeatedly with true; only a real switch emits busyChanged.
    if (m_updating == on)
        return;
    m_updating = on;
    emit busyChanged();
}

void ProfileCubit::setFirstName(const QString &text)
{
    // Returning on equal text ends the echo when a bound text field writes back the value it was
    // just given.
    if (text == m_firstName)
        return;
    m_firstName = text;
    emit formChanged();
}

void ProfileCubit::setUserName(const QString &text)
{
    if (text == m_userName)
        return;
    m_userName = text;
    emit formChanged();
}

void ProfileCubit::initProfileForm()
{
    m_picture.reset();
    ++m_formKey;
    const std::optional<ProfileModel> &held = profile();
    // The members are set directly and not through the setters, so the whole reset produces a
    // single formChanged.
    m_firstName = held ? held->name.value_or(QString()) : QString();
    m_userName = held ? held->userName.value_or(QString()) : QString();
    m_gender = held ? held->gender : std::nullopt;
    emit formChanged();
}

QCoro::Task<void> ProfileCubit::selectImage()
{
    const auto op = begin(); // the holder, and with it the picker, stay while the user chooses
    const std::optional<QString> picked = co_await m_picker->pickImage();
    // A cancelled picker leaves an earlier choice in the form.
    if (picked) {
        m_picture = picked;
        emit formChanged();
    }
}

void ProfileCubit::startSelectImage()
{
    runDetached(selectImage(), "selectImage");
}

QCoro::Task<void> ProfileCubit::updateImage()
{
    const auto op = begin();
    const std::optional<QString> picked = co_await m_picker->pickImage();
    if (!picked)
        co_return;
    const std::optional<QString> cropped = co_await m_cropper->cropImage(*picked);
    if (!cropped)
        co_return;
    // Kept only after both steps have succeeded, so cancelling the crop leaves the previous
    // picture. It must be set before updateProfileImage, which reads it from here.
    m_picture = cropped;
    emit formChanged();
    emitNew<CropImage>();
    co_await updateProfileImage();
}

void ProfileCubit::startUpdateImage()
{
    runDetached(updateImage(), "updateImage");
}

void ProfileCubit::selectGender(const QString &gender)
{
    m_gender = gender;
    emit formChanged();
    emitNew<SelectGender>();
}

QCoro::Task<void> ProfileCubit::verifyUserName()
{
    const auto op = begin();
    emitNew<VerifyUserNameLoading>();
    const NetworkResult<GeneralResponseModel> result = co_await m_repository->verifyUserName(m_userName);
    if (result.isFailure())
        emitNew<VerifyUserNameError>(NetworkExceptions::getErrorMessage(result.error()));
    else
        emitNew<VerifyUserNameSuccess>();
}

void ProfileCubit::startVerifyUserName()
{
    runDetached(verifyUserName(), "verifyUserName");
}

QCoro::Task<void> ProfileCubit::sendUpdate(UpdateProfileFields fields, bool takeGender)
{
    // Edits of single fields may overlap; the flag stays up until the last one ends.
    const auto op = begin();
    // Two overlapping edits raise the count to 2. The first to end lowers it to 1 and `updating`
    // stays true; the second lowers it to 0 and clears it.
    ++m_updates;
    setUpdating(true);
    emitNew<UpdateProfileLoading>();
    // The picture goes up as a bounded JPEG copy, kept until the answer has come.
    std::optional<UploadFile> picture;
    if (fields.picturePath) {
        const UploadPreparation prepared = co_await UploadPictures::prepare(*fields.picturePath);
        if (!prepared.ok()) {
            // This early exit has to lower the count itself; otherwise `updating` would stay true
            // and updateProfile would refuse to run from then on.
            setUpdating(--m_updates > 0);
            emitNew<UpdateProfileError>(prepared.message());
            co_return;
        }
        picture = prepared.file;
        fields.picturePath = picture->path();
    }
    const NetworkResult<UpdateProfileResponse> result = co_await m_repository->updateProfile(std::move(fields));
    // Lowered before any result state goes out, so a page handling that state no longer sees this
    // edit as running.
    setUpdating(--m_updates > 0);
    if (result.isFailure()) {
        emitNew<UpdateProfileError>(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    const UpdateProfileResponse &answer = result.data();
    if (!answer.success || !answer.user) {
        emitNew<UpdateProfileError>(answer.message);
        co_return;
    }
    // The server's version of the user replaces the held one, not the texts typed here. The cache
    // is written from the store, so it comes second.
    m_store->takeEdited(*answer.user, takeGender);
    updateCachedProfile();
    emitNew<UpdateProfileSuccess>();
}

QCoro::Task<void> ProfileCubit::updateFirstName()
{
    const auto op = begin();
    // Only the first name is filled in, so other unsent changes in the form stay local.
    UpdateProfileFields fields;
    fields.firstName = m_firstName;
    co_await sendUpdate(std::move(fields), false);
}

void ProfileCubit::startUpdateFirstName()
{
    runDetached(updateFirstName(), "updateFirstName");
}

QCoro::Task<void> ProfileCubit::updateUsername()
{
    const auto op = begin();
    UpdateProfileFields fields;
    fields.userName = m_userName;
    co_await sendUpdate(std::move(fields), false);
}

void ProfileCubit::startUpdateUsername()
{
    runDetached(updateUsername(), "updateUsername");
}

QCoro::Task<void> ProfileCubit::updateProfileImage()
{
    const auto op = begin();
    // Without a picture it ends before sendUpdate, so no loading state appears.
    if (!m_picture)
        co_return;
    UpdateProfileFields fields;
    fields.picturePath = m_picture;
    co_await sendUpdate(std::move(fields), false);
}

void ProfileCubit::startUpdateProfileImage()
{
    runDetached(updateProfileImage(), "updateProfileImage");
}

QCoro::Task<void> ProfileCubit::updateProfile()
{
    const auto op = begin();
    // Unlike the single-field edits, the full form gives way to any edit in flight. Nothing
    // suspends between this check and sendUpdate setting the flag, so a double tap sends one
    // request.
    if (m_updating)
        co_return;
    UpdateProfileFields fields;
    fields.firstName = m_firstName;
    fields.userName = m_userName;
    fields.gender = m_gender;
    // Empty when no picture was picked, in which case sendUpdate skips the preparation step.
    fields.picturePath = m_picture;
    co_await sendUpdate(std::move(fields), true);
}

void ProfileCubit::startUpdateProfile()
{
    runDetached(updateProfile(), "updateProfile");
}

} // namespace tamsel
