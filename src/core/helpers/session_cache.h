#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

namespace tamsel {

class CounterStore;
class DatabaseHelper;
class CacheManagerHelper;
class LocalAuthHelper;
class SecureStorageHelper;
class SharedPrefHelper;

// The session cache: the session values kept in the stores between two runs.
class SessionCache {
public:
    // Loads the session cache from the secure store `secure`, and the kept counter into
    // `counter`; never reports an error. Gives the gender the last session kept ("M" when
    // none was kept), which belongs to the account store; nothing, and nothing changed, when
    // the load failed. `localAuth` tells whether biometrics are enrolled.
    static QCoro::Task<std::optional<QString>> getCachedData(std::shared_ptr<LocalAuthHelper> localAuth,
                                                             std::shared_ptr<SecureStorageHelper> secure,
                                                             std::shared_ptr<CounterStore> counter);
    // The logout reset of the session cache and the stores, the local tables of `db`, the
    // session's preferences in `prefs`, its secure values in `secure` and the offline articles
    // file in `files` and the counter in `counter` included.
    static void resetCachedData(DatabaseHelper &db, SharedPrefHelper &prefs, SecureStorageHelper &secure, CacheManagerHelper &files,
                                CounterStore &counter);
    // A stored counter date as the session cache reads it: parseCounterDate.
    static std::optional<QDateTime> parseStoredDateTime(const QString &text);
};

} // namespace tamsel
