/*
 * Carries the session between the stores and memory. getCachedData collects the stored texts in a
 * local map, then parses them into the shared AppSession and the CounterStore; at logout
 * resetCachedData removes the session's keys and clears values in the same two objects. Loading is
 * all or nothing, whereas the logout goes on past a clean-up step that fails.
 */
#include "core/helpers/session_cache.h"

#include "core/counter/counter_store.h"
#include "core/helpers/cache_manager_helper.h"
#include "core/helpers/database_helper.h"
#include "core/helpers/local_auth_helper.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/logging/app_log.h"
#include "core/utilities/app_session.h"
#include "core/utilities/counter_date.h"
#include "core/utilities/utils.h"

#include <QHash>

#include <exception>
#include <functional>
#include <optional>

namespace tamsel {

namespace {

namespace K = SecureStorageKeys;

// Integers are decimal text; anything else (3.5 included) counts as 0.
int parseStoredInt(const std::optional<QString> &text)
{
    bool ok = false;
    // A missing entry reads as "0". A number too large for int, such as "3000000000", fails to
    // parse and gives 0 as well.
    const int value = text.value_or(QStringLiteral("0")).toInt(&ok, 10);
    return ok ? value : 0;
}

bool isOn(const std::optional<QString> &text)
{
    // Only the exact text "1" is on: a missing entry, "0" and "true" are all off.
    return text == QStringLiteral("1");
}

// The session keys removed at logout, in their order.
const char *const kLogoutKeys[] = {
    K::profile,
    K::token,
    K::counterActive,
    K::primaryColor,
    K::counterStartDate,
    K::lastCleanDate,
    K::numberOfSlips,
    K::longestCleanDays,
    K::cleanDays,
    K::slipDays,
    K::counterShape,
    K::lastShieldShown,
    K::lastShieldCertificate,
    K::biometric,
    K::motivationalNotificationsAssigned,
    K::motivationalNotificationsHour,
    K::motivationalNotificationsMinute,
    K::challengesNotificationsAssigned,
    K::challengesNotificationsHour,
    K::challengesNotificationsMinute,
    K::offlinePosts,
    K::promisesTimer,
    K::promisesHashtags,
    K::articlesUrl,
    K::articlesLastUpdate,
};

// One logout step: a failure is logged and the reset goes on with the next step.
void attempt(const char *what, const std::function<void()> &step)
{
    try {
        step();
    } catch (const std::exception &e) {
        qCWarning(lcStorage) << "logout clean-up:" << what << "failed:" << e.what();
    }
}

} // namespace

QCoro::Task<std::optional<QString>> SessionCache::getCachedData(std::shared_ptr<LocalAuthHelper> localAuth,
                                                                std::shared_ptr<SecureStorageHelper> secure,
                                                                std::shared_ptr<CounterStore> counter)
{
    // Everything is read before the session is touched, and the only co_await lies in this part. A
    // failed read therefore leaves the session and counter as they were, and no other code sees
    // them half filled while the task waits.
    QHash<QString, std::optional<QString>> stored;
    bool hasBiometrics = false;
    try {
        const auto read = [&](const char *key) { stored.insert(QLatin1String(key), secure->getData(QLatin1String(key))); };
        for (const char *key : {K::token, K::locale, K::isFirstTime, K::gender, K::counterStartDate,
                                K::counterActive, K::lastCleanDate, K::numberOfSlips, K::longestCleanDays,
                                K::cleanDays, K::slipDays, K::primaryColor, K::counterShape, K::dark,
                                K::lastShieldShown, K::lastShieldCertificate})
            read(key);
        // Without a helper hasBiometrics stays false, which switches the lock off below.
        if (localAuth)
            hasBiometrics = co_await localAuth->checkDeviceHasBiometrics();
        read(K::biometric);
        read(K::articlesUrl);
    } catch (const std::exception &e) {
        qCWarning(lcStorage) << "session cache not loaded:" << e.what();
        co_return std::nullopt;
    }

    const auto value = [&](const char *key) { return stored.value(QLatin1String(key)); };
    // A missing or unreadable date becomes the current time, so a counter without a stored start
    // date counts from now.
    const auto dateOrNow = [&](const char *key) {
        const std::optional<QString> text = value(key);
        const std::optional<QDateTime> parsed = text ? parseCounterDate(*text) : std::nullopt;
        return parsed.value_or(QDateTime::currentDateTime());
    };

    AppSession &s = session();
    s.sessionToken = value(K::token).value_or(QString());
    s.appLanguage = value(K::locale).value_or(QStringLiteral("ar"));
    // The stored flag has the opposite sense: "1" gives isFirstTime false, and a missing entry
    // gives true.
    s.isFirstTime = !isOn(value(K::isFirstTime));
    s.appPrimaryColor = parseStoredInt(value(K::primaryColor));
    s.isDarkMode = isOn(value(K::dark));
    // A stored "1" is not enough: with nothing enrolled the lock is off for this session, though
    // the stored entry stays.
    s.biometricLockEnabled = hasBiometrics && isOn(value(K::biometric));
    s.cachedArticlesUrl = value(K::articlesUrl);

    CounterValues kept;
    kept.startDate = dateOrNow(K::counterStartDate);
    kept.active = isOn(value(K::counterActive));
    kept.lastCleanDate = dateOrNow(K::lastCleanDate);
    kept.numberOfSlips = parseStoredInt(value(K::numberOfSlips));
    kept.longestCleanDays = parseStoredInt(value(K::longestCleanDays));
    kept.cleanDays = parseStoredInt(value(K::cleanDays));
    kept.slipDays = parseStoredInt(value(K::slipDays));
    kept.counterShape = parseStoredInt(value(K::counterShape));
    kept.lastShieldShown = parseStoredInt(value(K::lastShieldShown));
    kept.lastShieldCertificate = parseStoredInt(value(K::lastShieldCertificate));
    counter->restoreKept(kept);
    co_return value(K::gender).value_or(QStringLiteral("M"));
}

void SessionCache::resetCachedData(DatabaseHelper &db, SharedPrefHelper &prefs, SecureStorageHelper &secure, CacheManagerHelper &files,
                                   CounterStore &counter)
{
    // Keys outside kLogoutKeys outlive the session, among them the locale, gender, dark mode and
    // device_id.
    for (const char *key : kLogoutKeys)
        attempt(key, [key, &secure] { secure.removeData(QLatin1String(key)); });
    // didRunBefore must not join these two: without it SharedPrefHelper::setupIosCache would take
    // the next start for a first run and clear the secure store.
    for (const char *key : {SharedPrefKeys::journeyStartDate, SharedPrefKeys::mediaCacheDate})
        attempt(key, [key, &prefs] { prefs.removeValue(QLatin1String(key)); });

    AppSession &s = session();
    // The file goes while cachedArticlesUrl is still set; the session forgets the address only
    // afterwards.
    attempt("articles file", [&files] { Utils::removeArticlesFile(files); });

    s.sessionToken.clear();
    s.appPrimaryColor = 0;
    counter.endSession(QDateTime::currentDateTime());
    s.cachedArticlesUrl.reset();
    s.absenceMessageShown = false;

    attempt("local tables", [&db] { db.clearAllTables(); });
}

// Unlike dateOrNow above, an unreadable text gives nothing here instead of the current time.
std::optional<QDateTime> SessionCache::parseStoredDateTime(const QString &text)
{
    return parseCounterDate(text);
}

} // namespace tamsel
