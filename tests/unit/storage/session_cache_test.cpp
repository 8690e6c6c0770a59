/*
 * Checks how a session is loaded at start-up and cleared at logout, with in-memory doubles for the
 * stores. getCachedData turns stored text into the global AppSession and the values of the counter
 * store; resetCachedData clears the stores and then has to leave both in their logged-out state.
 * Tests seed the secure store through the fixture's pointer, call load() or logout(), and read
 * session() and keptCounter(). Since the session and the dependency container are global, SetUp
 * renews them before each test and again for table rows that need a clean start.
 */
#include "core/counter/counter_store.h"
#include "core/di/injection.h"
#include "support/run_task.h"
#include "core/helpers/cache_manager_helper.h"
#include "core/helpers/database_helper.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/platform/biometrics/biometric_authenticator.h"
#include "core/platform/file_cache/file_cache.h"
#include "core/platform/secure_store/secure_store.h"
#include "core/utilities/app_session.h"
#include "core/helpers/local_auth_helper.h"
#include "core/helpers/session_cache.h"
#include "core/utilities/utils.h"
#include "support/kept_counter.h"
#include "support/test_doubles.h"

#include <QCoroTask>
#include <gtest/gtest.h>

#include <functional>

using namespace tamsel;

namespace {

class SessionCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        configureDependencies(PlatformEnvironment::Test);
        session() = AppSession{};
        // The container's helper owns the store and this is only a view of it. A store of another
        // type makes the cast give null, which the ASSERT below reports before a test can use the
        // pointer.
        store = dynamic_cast<InMemorySecureStore *>(&getIt().get<SecureStorageHelper>()->store());
        biometrics = std::dynamic_pointer_cast<FakeBiometricAuthenticator>(getIt().get<BiometricAuthenticator>());
        ASSERT_NE(store, nullptr);
        ASSERT_NE(biometrics, nullptr);
    }

    // The load, and the kept gender it hands to the account store.
    std::optional<QString> load()
    {
        // The helpers are looked up at each call, so after a repeated SetUp the load works with
        // what the container holds then. runTask returns once the coroutine has ended, so checks
        // can follow directly.
        return tamsel::test::runTask(
            SessionCache::getCachedData(getIt().get<LocalAuthHelper>(), getIt().get<SecureStorageHelper>(), getIt().get<CounterStore>()));
    }
    void logout()
    {
        SessionCache::resetCachedData(*getIt().get<DatabaseHelper>(), *getIt().get<SharedPrefHelper>(),
                                      *getIt().get<SecureStorageHelper>(), *getIt().get<CacheManagerHelper>(), test::counterStore());
    }
    // A reference to the counter store's values, not to the session: the counter is kept apart
    // from AppSession.
    static const CounterValues &keptCounter() { return test::counterStore().values(); }

    // The load takes the time a little before the check does, so a difference below five seconds
    // in either direction is accepted.
    static bool isAboutNow(const QDateTime &t) { return qAbs(t.secsTo(QDateTime::currentDateTime())) < 5; }

    InMemorySecureStore *store = nullptr;
    std::shared_ptr<FakeBiometricAuthenticator> biometrics;
};

TEST_F(SessionCacheTest, EmptyStoresGiveTheDefaults)
{
    // Values left over in memory must be overwritten by the load.
    AppSession &s = session();
    s.sessionToken = "stale";
    s.appLanguage = "en";
    s.isFirstTime = false;
    test::keepCounter([](CounterValues &v) {
        v.numberOfSlips = 9;
        v.longestCleanDays = 9;
        v.startDate = QDateTime(QDate(2000, 1, 1), QTime(0, 0));
    });
    s.cachedArticlesUrl = "https://example.org/articles.json";

    const std::optional<QString> gender = load();

    EXPECT_EQ(s.sessionToken, "");
    EXPECT_EQ(s.appLanguage, "ar");
    EXPECT_TRUE(s.isFirstTime);
    EXPECT_EQ(gender, "M");
    EXPECT_FALSE(s.isDarkMode);
    const CounterValues &c = keptCounter();
    EXPECT_FALSE(c.active);
    EXPECT_FALSE(s.biometricLockEnabled);
    EXPECT_TRUE(isAboutNow(c.startDate));
    EXPECT_TRUE(isAboutNow(c.lastCleanDate));
    for (int n : {c.numberOfSlips, c.longestCleanDays, c.cleanDays, c.slipDays, s.appPrimaryColor,
                  c.counterShape, c.lastShieldShown, c.lastShieldCertificate})
        EXPECT_EQ(n, 0);
    // No stored address means no value at all, which differs from an empty text.
    EXPECT_FALSE(s.cachedArticlesUrl.has_value());
}

TEST_F(SessionCacheTest, StoredTextIsConverted)
{
    using Check = std::function<void(const AppSession &, const CounterValues &)>;
    struct Case {
        const char *key;
        const char *stored;
        Check check;
    };
    const QDateTime may1(QDate(2024, 5, 1), QTime(21, 7, 3, 120));
    // Flags count as set only for "1". is_first_time is stored the other way round: "1" means the
    // first start is over, so "0" and "true" both read as a first time. Numbers must be whole:
    // "3.5" and "x" give 0, while "-4" is taken as it is. Dates may have a space or a T in the
    // middle, and .120456 is cut to .120. The 30th of February and "yesterday" are no dates and
    // become the current time.
    const std::vector<Case> cases = {
        {"is_first_time", "1", [](auto &s, auto &) { EXPECT_FALSE(s.isFirstTime); }},
        {"is_first_time", "0", [](auto &s, auto &) { EXPECT_TRUE(s.isFirstTime); }},
        {"is_first_time", "true", [](auto &s, auto &) { EXPECT_TRUE(s.isFirstTime); }},
        {"dark", "1", [](auto &s, auto &) { EXPECT_TRUE(s.isDarkMode); }},
        {"dark", "true", [](auto &s, auto &) { EXPECT_FALSE(s.isDarkMode); }},
        {"counter_active", "1", [](auto &, auto &c) { EXPECT_TRUE(c.active); }},
        {"locale", "en", [](auto &s, auto &) { EXPECT_EQ(s.appLanguage, "en"); }},
        {"token", "abc", [](auto &s, auto &) { EXPECT_EQ(s.sessionToken, "abc"); }},
        {"number_of_slips", "12", [](auto &, auto &c) { EXPECT_EQ(c.numberOfSlips, 12); }},
        {"number_of_slips", "3.5", [](auto &, auto &c) { EXPECT_EQ(c.numberOfSlips, 0); }},
        {"longest_clean_days", "-4", [](auto &, auto &c) { EXPECT_EQ(c.longestCleanDays, -4); }},
        {"primary_color", "7", [](auto &s, auto &) { EXPECT_EQ(s.appPrimaryColor, 7); }},
        {"last_shield_certificate", "x", [](auto &, auto &c) { EXPECT_EQ(c.lastShieldCertificate, 0); }},
        {"counter_start_date", "2024-05-01 21:07:03.120", [=](auto &, auto &c) { EXPECT_EQ(c.startDate, may1); }},
        {"counter_start_date", "2024-05-01 21:07:03.120456", [=](auto &, auto &c) { EXPECT_EQ(c.startDate, may1); }},
        {"counter_start_date", "2024-05-01T21:07:03.120", [=](auto &, auto &c) { EXPECT_EQ(c.startDate, may1); }},
        {"last_clean_date", "2024-02-30 10:00:00.000", [](auto &, auto &c) { EXPECT_TRUE(isAboutNow(c.lastCleanDate)); }},
        {"last_clean_date", "yesterday", [](auto &, auto &c) { EXPECT_TRUE(isAboutNow(c.lastCleanDate)); }},
        {"articles_url", "https://cdn.example.org/a.json",
         [](auto &s, auto &) { EXPECT_EQ(s.cachedArticlesUrl, QString("https://cdn.example.org/a.json")); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
        // Rows reuse keys and share one session, so without this an entry or a result of the
        // previous row could make the next one pass.
        SetUp();
        store->write(c.key, c.stored);
        load();
        c.check(session(), keptCounter());
    }

    // The kept gender is handed on, not kept here.
    SetUp();
    store->write("gender", "F");
    EXPECT_EQ(load(), "F");
}

TEST_F(SessionCacheTest, BiometricLockNeedsEnrolledBiometrics)
{
    struct Case {
        const char *stored;
        bool enrolled;
        bool expected;
    };
    // The stored wish and the device must agree: "1" without enrolled biometrics stays off, and
    // enrolled biometrics do not turn on a stored "0".
    for (const Case &c : {Case{"1", false, false}, Case{"1", true, true}, Case{"0", true, false}}) {
        SCOPED_TRACE(std::string(c.stored) + (c.enrolled ? " enrolled" : " none enrolled"));
        SetUp();
        store->write("biometric", c.stored);
        // The first row relies on the new fake having nothing enrolled.
        if (c.enrolled)
            biometrics->enrolled = {BiometricType::Fingerprint};
        load();
        EXPECT_EQ(session().biometricLockEnabled, c.expected);
    }
}

TEST_F(SessionCacheTest, AFailedReadAssignsNothing)
{
    store->write("token", "abc");
    store->write("locale", "en");
    store->write("number_of_slips", "4");
    // When the last read fails, the others have already succeeded. The values must therefore be
    // gathered first and assigned only when all are there: the stored 4 slips were readable, yet
    // the 9 in memory has to stay.
    for (const char *failing : {"token", "articles_url"}) { // the first and the last read
        SCOPED_TRACE(failing);
        // Only memory is renewed here. A call to SetUp would also drop the three entries written
        // above the loop.
        session() = AppSession{};
        test::keepCounter([](CounterValues &v) { v.numberOfSlips = 9; });
        store->failingReads = {failing};
        EXPECT_NO_THROW(load());
        // The empty token and "ar" are the defaults of the AppSession just assigned, not results
        // of the load.
        EXPECT_EQ(session().sessionToken, "");
        EXPECT_EQ(session().appLanguage, "ar");
        EXPECT_EQ(keptCounter().numberOfSlips, 9);
    }
}

// Adds nothing to the fixture; it gives the logout tests a suite name of their own.
class LogoutTest : public SessionCacheTest {};

TEST_F(LogoutTest, KeepsTheSettingsAndClearsTheSession)
{
    // The value "v" is the same for each key, so what remains after the logout can only depend on
    // the key.
    const QStringList allKeys = {
        "token", "locale", "is_first_time", "gender", "dark", "primary_color", "counter_shape", "biometric",
        "counter_active", "counter_start_date", "last_clean_date", "number_of_slips", "longest_clean_days",
        "clean_days", "slip_days", "last_shield_shown", "last_shield_certificate", "profile",
        "motivational_notifications_assigned", "motivational_notifications_hour",
        "motivational_notifications_minute", "challenges_notifications_assigned",
        "challenges_notifications_hour", "challenges_notifications_minute", "post_categories",
        "offline_posts", "articles_url", "promises_timer", "promises_hashtags", "articles_last_update",
        "device_id"};
    for (const QString &key : allKeys)
        store->write(key, "v");
    for (const char *key : {"didRunBefore", "books_cache_date", "tips_cache_date", "pictures_edit_date",
                            "journey_start_date", "media_cache_date"})
        getIt().get<SharedPrefHelper>()->setString(key, "2024-01-01");

    // The session gets this same address below, while the stored articles_url is just "v".
    const QString articlesUrl = "https://cdn.example.org/articles.json";
    getIt().get<FileCache>()->putFile(articlesUrl, "[]");
    auto db = getIt().get<DatabaseHelper>();
    // One row that belongs to the user and one of general content: the bookmark has to go and the
    // tip has to stay.
    db->insertIntoDatabase({{"book_id", 1}, {"page", 3}}, "BOOKMARKS");
    db->insertIntoDatabase({{"tip_id", 1}, {"description", "breathe"}}, "TIPS");

    // A reference to the global object, so the checks at the end see what logout() did to it.
    AppSession &s = session();
    s.sessionToken = "abc";
    s.appLanguage = "en";
    s.isDarkMode = true;
    s.isFirstTime = false;
    test::keepCounter([](CounterValues &v) {
        v.longestCleanDays = 40;
        v.numberOfSlips = 3;
        v.active = true;
    });
    s.appPrimaryColor = 5;
    s.deviceId = "device";
    s.cachedArticlesUrl = articlesUrl;

    logout();

    QStringList left = store->readAll().keys();
    // The order of the keys is not part of the contract, so they are sorted before the comparison.
    left.sort();
    // Six of the 31 keys remain. Note that dark is kept while primary_color is not, which matches
    // the session checks below.
    EXPECT_EQ(left, (QStringList{"dark", "device_id", "gender", "is_first_time", "locale", "post_categories"}));
    for (const char *key : {"didRunBefore", "books_cache_date", "tips_cache_date", "pictures_edit_date"})
        EXPECT_TRUE(getIt().get<SharedPrefHelper>()->getString(key).has_value()) << key;
    for (const char *key : {"journey_start_date", "media_cache_date"})
        EXPECT_FALSE(getIt().get<SharedPrefHelper>()->getString(key).has_value()) << key;
    EXPECT_FALSE(getIt().get<FileCache>()->getFileFromCache(articlesUrl).has_value());
    EXPECT_TRUE(db->getFromDatabase("BOOKMARKS").isEmpty());
    EXPECT_EQ(db->getFromDatabase("TIPS").size(), 1);

    EXPECT_EQ(s.sessionToken, "");
    // The reset leaves 1 here, whereas a load from empty stores gives 0.
    EXPECT_EQ(keptCounter().longestCleanDays, 1);
    EXPECT_EQ(keptCounter().numberOfSlips, 0);
    EXPECT_EQ(s.appPrimaryColor, 0);
    EXPECT_FALSE(keptCounter().active);
    EXPECT_FALSE(s.cachedArticlesUrl.has_value());
    // From here on the values belong to keys that stayed in the store, so memory and store still
    // agree after the logout.
    EXPECT_EQ(s.appLanguage, "en");
    EXPECT_TRUE(s.isDarkMode);
    EXPECT_FALSE(s.isFirstTime);
    EXPECT_EQ(s.deviceId, "device");
}

TEST_F(LogoutTest, AStoreFailureDoesNotStopTheReset)
{
    store->write("token", "abc");
    getIt().get<DatabaseHelper>()->insertIntoDatabase({{"page", 1}}, "BOOKMARKS");
    session().sessionToken = "abc";
    // Set after the seeding. The token can then no longer be removed from the store, but the
    // database and the values in memory must be cleared all the same.
    store->failWrites = true;

    EXPECT_NO_THROW(logout());

    EXPECT_EQ(session().sessionToken, "");
    EXPECT_EQ(keptCounter().longestCleanDays, 1);
    EXPECT_TRUE(getIt().get<DatabaseHelper>()->getFromDatabase("BOOKMARKS").isEmpty());
}

} // namespace
