/*
 * Ends a session on the server and on the device. The asynchronous methods pass copies of the
 * shared pointers to free coroutines, so work that is waiting does not depend on the service
 * object. Logout waits for the server call, runs the local clean-up and then navigates, while
 * account deletion only reports the outcome and leaves the clean-up to its caller. The clean-up
 * resets the cached data first and then starts the steps of the other services without waiting for
 * them.
 */
#include "features/profile/domain/session_end_service.h"

#include "core/bloc/run_detached.h"
#include "core/counter/counter_store.h"
#include "core/helpers/cache_manager_helper.h"
#include "core/helpers/database_helper.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/session_cache.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/router/root_navigator.h"
#include "core/utilities/app_session.h"

namespace tamsel {

namespace {

using Services = std::shared_ptr<SessionServices>;
using Repository = std::shared_ptr<ProfileRepository>;
using Database = std::shared_ptr<DatabaseHelper>;
using Prefs = std::shared_ptr<SharedPrefHelper>;
using Secure = std::shared_ptr<SecureStorageHelper>;
using Files = std::shared_ptr<CacheManagerHelper>;
using Counter = std::shared_ptr<CounterStore>;

// Returns without awaiting the background steps, so a caller may navigate while some of them are
// still running. The helpers are taken by reference and must be valid during the call.
void clearSession(const Services &services, DatabaseHelper &database, SharedPrefHelper &prefs,
                  SecureStorageHelper &secure, CacheManagerHelper &files, CounterStore &counter)
{
    SessionCache::resetCachedData(database, prefs, secure, files, counter);
    // Takes a pointer to member so that one lambda can start any step that has no arguments and no
    // result. Capturing `services` by reference is fine because the lambda is used only inside
    // this call.
    const auto background = [&services](std::function<QCoro::Task<void>()> SessionServices::*member, const char *what) {
        const std::function<QCoro::Task<void>()> run = (*services).*member;
        // The logging wrapper goes inside the detached task, so a failing step is logged under its
        // own name and does not stop the ones started after it.
        runDetached(runLoggedStep(run, what), what);
    };
    background(&SessionServices::cancelPeriodicBackgroundCounter, "BackgroundServices::cancelPeriodicBackgroundCounter");
    background(&SessionServices::cancelBackgroundMotivationalNotifications, "BackgroundServices::cancelMotivationalNotifications");
    background(&SessionServices::cancelMotivationalNotifications, "MotivationalNotificationsUtils::cancelMotivationalNotifications");
    background(&SessionServices::cancelChallengesNotifications, "ChallengesNotifications::cancelChallengesNotifications");
    background(&SessionServices::cancelAllNotifications, "LocalNotificationsServices::cancelAllNotifications");
    background(&SessionServices::deleteFcmToken, "NotificationServices::deleteFcmToken");
    background(&SessionServices::stopHomeWidgetCounter, "HomeWidgetsService::stopHomeWidgetCounter");
}

// The coroutines take what they need by value: they outlive no member of the service.
QCoro::Task<void> signOutWith(Services services, bool socialLogin)
{
    // For an account without a provider the task finishes at once and Google is not contacted.
    if (!socialLogin)
        co_return;
    QCoro::Task<void> signOut = runLoggedStep(services->googleSignOut, "Google sign-out");
    co_await signOut;
}

QCoro::Task<void> logoutWith(Repository repository, Services services, Database database, Prefs prefs, Secure secure,
                             Files files, Counter counter)
{
    // Whatever the server answers, the session ends here.
    co_await repository->logout();
    // Runs only after the server call has finished, since the clean-up resets the stored session
    // values. The result of that call is dropped, so an error answer leads here as well.
    clearSession(services, *database, *prefs, *secure, *files, *counter);
    RootNavigator *navigator = rootNavigator();
    // There may be no navigator, or one without a context; the session is cleared all the same and
    // only the page change is skipped.
    if (navigator && navigator->hasContext())
        navigator->pushAndRemoveUntil(QStringLiteral("/login"));
}

// An answer whose `success` is false deleted nothing: it is no deletion either.
QCoro::Task<bool> deleteWith(Repository repository)
{
    const NetworkResult<GeneralResponseModel> result = co_await repository->deleteAccount();
    // The failure check comes first, so data() is read only from a result that holds an answer. A
    // failed request and an answer with a false status both give false.
    co_return !result.isFailure() && result.data().status;
}

} // namespace

SessionEndService::SessionEndService(std::shared_ptr<ProfileRepository> repository,
                                     std::shared_ptr<SessionServices> services, std::shared_ptr<DatabaseHelper> database,
                                     std::shared_ptr<SharedPrefHelper> prefs, std::shared_ptr<SecureStorageHelper> secure,
                                     std::shared_ptr<CacheManagerHelper> files, std::shared_ptr<CounterStore> counter)
    : m_repository(std::move(repository))
    , m_services(std::move(services))
    , m_database(std::move(database))
    , m_prefs(std::move(prefs))
    , m_secure(std::move(secure))
    , m_files(std::move(files))
    , m_counter(std::move(counter))
{
}

QCoro::Task<void> SessionEndService::signOutOfProvider(bool socialLogin)
{
    return signOutWith(m_services, socialLogin);
}

QCoro::Task<void> SessionEndService::logout()
{
    // The coroutine's frame holds its own shared pointers, which keeps the repository and the
    // helpers alive across the wait for the server.
    return logoutWith(m_repository, m_services, m_database, m_prefs, m_secure, m_files, m_counter);
}

QCoro::Task<bool> SessionEndService::deleteAccount()
{
    return deleteWith(m_repository);
}

void SessionEndService::clearLocalSession()
{
    clearSession(m_services, *m_database, *m_prefs, *m_secure, *m_files, *m_counter);
}

} // namespace tamsel
