#pragma once

#include "features/profile/data/repo/profile_repository.h"
#include "features/profile/domain/session_services.h"

#include <QCoroTask>
#include <QString>

#include <memory>

namespace tamsel {

class CounterStore;
class DatabaseHelper;
class CacheManagerHelper;
class SecureStorageHelper;
class SharedPrefHelper;

// Ends the signed-in session, by logout or by deleting the account, and clears what the
// session left behind: the stored session values, the local tables, the background tasks,
// the reminders and notifications, the push token and the widget counter. The profile
// holder sequences it with its own states; this service never touches the holder.
class SessionEndService {
public:
    // The local clean-up empties the tables of `database`, the session's preferences in `prefs`
    // and its secure values in `secure`, drops the offline articles file from `files` and
    // ends the counter in `counter`.
    SessionEndService(std::shared_ptr<ProfileRepository> repository, std::shared_ptr<SessionServices> services,
                      std::shared_ptr<DatabaseHelper> database, std::shared_ptr<SharedPrefHelper> prefs,
                      std::shared_ptr<SecureStorageHelper> secure, std::shared_ptr<CacheManagerHelper> files,
                      std::shared_ptr<CounterStore> counter);

    // Google sign-out for an account that signed in through a provider; nothing otherwise.
    // A failure is logged and the session end goes on.
    QCoro::Task<void> signOutOfProvider(bool socialLogin);

    // POST /logout (whatever it answers), the local clean-up, then "/login" as the only page.
    QCoro::Task<void> logout();

    // DELETE /user. True when the server confirmed the deletion. Clears nothing: the
    // holder lets the user go first, then calls clearLocalSession().
    QCoro::Task<bool> deleteAccount();

    // The local clean-up shared by logout and deletion; the other services' steps run in
    // the background and a failing one is logged.
    void clearLocalSession();

private:
    std::shared_ptr<ProfileRepository> m_repository;
    std::shared_ptr<SessionServices> m_services;
    std::shared_ptr<DatabaseHelper> m_database;
    std::shared_ptr<SharedPrefHelper> m_prefs;
    std::shared_ptr<SecureStorageHelper> m_secure;
    std::shared_ptr<CacheManagerHelper> m_files;
    std::shared_ptr<CounterStore> m_counter;
};

} // namespace tamsel
