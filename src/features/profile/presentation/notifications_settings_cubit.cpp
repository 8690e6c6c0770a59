/*
 * Changes three notification switches on the server first and on the device second. An update
 * coroutine emits a loading state, awaits the repository and, if the answer is good, changes the
 * shared account store and, for the two timed reminders, the local schedule. The switches are read
 * straight from the account store, while the two times are kept here and in secure storage. The
 * store is changed before a state is emitted, since that state raises changed() and makes bindings
 * read the switches again.
 */
#include "features/profile/presentation/notifications_settings_cubit.h"

#include "core/background_service/background_services.h"
#include "core/controllers/notifications/challenges_notifications.h"
#include "core/controllers/notifications/motivational_notifications_utils.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/logging/app_log.h"
#include "core/network/network_exceptions.h"
#include "core/utilities/app_date_formatter.h"
#include "core/utilities/app_session.h"
#include "features/profile/data/repo/profile_repository.h"
#include "shared/account/account_store.h"


#include <exception>

namespace tamsel {

using namespace notifications_settings;

namespace {

// Runs a synchronous step of the device's schedule; a failure is logged.
template <class Step> void runStep(Step step, const char *what)
{
    // Logging instead of rethrowing lets the caller carry on with its remaining steps, such as
    // emitting its state. Only exceptions thrown while step() itself runs are caught, so awaited
    // work does not belong in here.
    try {
        step();
    } catch (const std::exception &e) {
        qCWarning(lcNotify) << what << "failed:" << e.what();
    }
}

QString timeText(const std::optional<QTime> &time)
{
    return time ? AppDateFormatter::timeOfDayToString(*time) : QString();
}

} // namespace

NotificationsSettingsCubit::NotificationsSettingsCubit(std::shared_ptr<ProfileRepository> repository,
                                                       std::shared_ptr<AccountStore> accountStore,
                                                       std::shared_ptr<SecureStorageHelper> secure,
                                                       std::shared_ptr<BackgroundServices> background)
    : Cubit(std::make_shared<NotificationsSettingsInitial>())
    , m_repository(std::move(repository))
    , m_accountStore(std::move(accountStore))
    , m_secure(std::move(secure))
    , m_background(std::move(background))
{
    // Connected before the two reads, so the states they emit already raise changed(). Both reads
    // finish inside the constructor, which leaves timesLoaded() true from the start.
    connect(this, &Cubit::stateChanged, this, &NotificationsSettingsCubit::changed);
    getChallengesTime();
    getMotivationalTime();
}

bool NotificationsSettingsCubit::dailyMotivationOn() const
{
    return m_accountStore->dailyMotivationOn();
}

bool NotificationsSettingsCubit::challengeReminderOn() const
{
    return m_accountStore->challengeReminderOn();
}

bool NotificationsSettingsCubit::tribeNotificationsEnabled() const
{
    return m_accountStore->tribeNotificationsEnabled();
}

QString NotificationsSettingsCubit::motivationalTimeText() const
{
    return timeText(m_motivationalTime);
}

QString NotificationsSettingsCubit::challengesTimeText() const
{
    return timeText(m_challengesTime);
}

void NotificationsSettingsCubit::getMotivationalTime()
{
    // The default is set first and overwritten only when the read returns, so a read that throws
    // leaves 20:00 in place.
    QTime time(20, 0);
    runStep([this, &time] { time = MotivationalNotificationsUtils::getMotivationalNotificationTime(*m_secure); },
            "Reading the motivational notification time");
    m_motivationalTime = time;
    emitNew<ChangeMotivationalNotificationsState>();
}

void NotificationsSettingsCubit::getChallengesTime()
{
    // Works like getMotivationalTime(), with 19:00 standing when the read throws.
    QTime time(19, 0);
    runStep([this, &time] { time = ChallengesNotifications::getChallengesNotificationsTime(*m_secure); },
            "Reading the challenges notification time");
    m_challengesTime = time;
    emitNew<ChangeChallengesNotificationsState>();
}

bool NotificationsSettingsCubit::saved(const NetworkResult<GeneralResponseModel> &result)
{
    // There are two ways to fail: the request itself, whose text comes from the network error, and
    // an answered request with status false, whose text comes from the server. Callers must stop
    // on false, because the error state has already been emitted and SuccessState must not follow
    // it.
    if (!result.isSuccess()) {
        emitNew<ErrorState>(NetworkExceptions::getErrorMessage(result.error()));
        return false;
    }
    if (!result.data().status) {
        // A refusal is not saved: the switch and the schedule stay as they were.
        emitNew<ErrorState>(result.data().message);
        return false;
    }
    return true;
}

QCoro::Task<void> NotificationsSettingsCubit::updateMotivationalNotifications(bool status, std::optional<QTime> time)
{
    const auto op = begin();
    emitNew<LoadingState>();
    UpdateMotivationalMessageModel body;
    body.dailyMotivationOn = status;
    // With no time given, the body carries none. Turning the reminder on at 07:30 sends true and
    // 07:30, and the same 07:30 is then scheduled on the device.
    body.dailyMotivationAt = time;
    const NetworkResult<GeneralResponseModel> result = co_await m_repository->updateMotivationalMessage(body);
    if (!saved(result))
        co_return;
    if (status) {
        // The time the server was given (its default when none was).
        co_await openMotivationalNotifications(time.value_or(QTime(20, 0)));
    } else {
        closeMotivationalNotifications();
    }
    // Emitted last, after the device's side is done, so a listener sees the change state before
    // SuccessState.
    emitNew<SuccessState>();
}

QCoro::Task<void> NotificationsSettingsCubit::updateChallengesNotifications(bool status, std::optional<QTime> time)
{
    const auto op = begin();
    emitNew<LoadingState>();
    UpdateChallengeMessageModel body;
    body.challengeReminderOn = status;
    body.challengeReminderAt = time;
    const NetworkResult<GeneralResponseModel> result = co_await m_repository->updateChallengeMessage(body);
    if (!saved(result))
        co_return;
    // Switching off passes no time on, and m_challengesTime keeps its value.
    if (status)
        openChallengesNotification(time.value_or(QTime(19, 0)));
    else
        closeChallengesNotifications();
    emitNew<SuccessState>();
}

QCoro::Task<void> NotificationsSettingsCubit::openMotivationalNotifications(QTime time)
{
    const auto op = begin();
    // The switch and the kept time change before the await below, so the getters already give the
    // new values while the background task is being started.
    m_accountStore->change([](ProfileModel &p) { p.dailyMotivationOn = true; });
    m_motivationalTime = time;
    // Saved before the notification is shown, because the next call is given only the store and
    // not the time. A failed save is logged and the remaining steps still run.
    runStep([this, time] { MotivationalNotificationsUtils::saveMotivationalNotificationsInitialTime(time, *m_secure); },
            "Saving the motivational notification time");
    MotivationalNotificationsUtils::showMotivationalNotification(*m_secure);
    co_await m_background->startMotivationalNotifications();
    emitNew<ChangeMotivationalNotificationsState>();
}

void NotificationsSettingsCubit::closeMotivationalNotifications()
{
    m_accountStore->change([](ProfileModel &p) { p.dailyMotivationOn = false; });
    runStep([this] { MotivationalNotificationsUtils::cancelMotivationalNotifications(*m_secure); },
            "Cancelling the motivational notification");
    // This method is not a coroutine, so the task's cancellation runs on its own and the state
    // below does not wait for it.
    runDetached(m_background->cancelMotivationalNotifications(),
                "Cancelling the motivational notification task");
    emitNew<ChangeMotivationalNotificationsState>();
}

void NotificationsSettingsCubit::openChallengesNotification(QTime time)
{
    m_accountStore->change([](ProfileModel &p) { p.challengeReminderOn = true; });
    m_challengesTime = time;
    // The time is handed over together with the store in one step; unlike the motivational
    // reminder, no background service is involved here.
    runStep([this, time] { ChallengesNotifications::startChallengesNotifications(time, *m_secure); },
            "Starting the challenges notification");
    emitNew<ChangeChallengesNotificationsState>();
}

void NotificationsSettingsCubit::closeChallengesNotifications()
{
    m_accountStore->change([](ProfileModel &p) { p.challengeReminderOn = false; });
    // Only the schedule is cancelled here; the kept time stays for display.
    runStep([this] { ChallengesNotifications::cancelChallengesNotifications(*m_secure); },
            "Cancelling the challenges notification");
    emitNew<ChangeChallengesNotificationsState>();
}

QCoro::Task<void> NotificationsSettingsCubit::updateTribeNotifications()
{
    const auto op = begin();
    emitNew<UpdateTribeNotificationsLoading>();
    // The request names no target value, so two calls ask for two flips rather than repeating one
    // setting.
    const NetworkResult<GeneralResponseModel> result = co_await m_repository->updateTribeNotifications();
    if (!result.isSuccess()) {
        qCWarning(lcNet).noquote() << QStringLiteral("Update Tribe Notifications Error : ")
                                          + QString::fromLatin1(NetworkExceptions::caseName(result.error().kind()));
        emitNew<UpdateTribeNotificationsError>(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    if (!result.data().status) {
        emitNew<UpdateTribeNotificationsError>(result.data().message);
        co_return;
    }
    // The local value is flipped to match, because the new value is not read from the answer. An
    // unset value counts as false and becomes true.
    m_accountStore->change([](ProfileModel &p) { p.tribeNotificationsEnabled = !p.tribeNotificationsEnabled.value_or(false); });
    emitNew<UpdateTribeNotificationsSuccess>();
}

} // namespace tamsel
