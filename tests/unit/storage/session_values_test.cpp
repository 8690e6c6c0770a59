/*
 * Checks that session values tell their listeners about real changes, whoever makes them.
 * SessionValue is tested alone first, for equal assignments and for copies. The last test then
 * attaches spies to the global session and the counter store, and compares running totals after
 * the start-up read, the logout reset and the assignment of a new session. The spies can stay
 * attached because assigning to session() changes its values in place.
 */
#include "core/di/injection.h"
#include "core/counter/counter_store.h"
#include "core/helpers/cache_manager_helper.h"
#include "core/helpers/database_helper.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/platform/file_cache/file_cache.h"
#include "core/platform/secure_store/secure_store.h"
#include "core/utilities/app_session.h"
#include "core/helpers/local_auth_helper.h"
#include "core/helpers/session_cache.h"
#include "core/utilities/utils.h"
#include "support/run_task.h"
#include "support/test_doubles.h"

#include <QSignalSpy>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <array>

using namespace tamsel;

namespace {

TEST(SessionValueTest, SignalsOnlyARealChange)
{
    SessionValue<QString> token;
    QSignalSpy changes(&token, &SessionValueSignal::changed);

    // Empty to "tok-1" is one signal, the equal assignment adds none, and clear() makes it two.
    token = QStringLiteral("tok-1");
    token = QStringLiteral("tok-1");
    EXPECT_EQ(changes.count(), 1);
    token.clear();
    EXPECT_EQ(changes.count(), 2);
    EXPECT_TRUE(token.isEmpty());

    // The same moment in another zone is kept but is no change.
    const QDateTime local(QDate(2024, 3, 1), QTime(10, 0));
    SessionValue<QDateTime> start{local};
    QSignalSpy startChanges(&start, &SessionValueSignal::changed);
    // QDateTime compares moments, so local time and its UTC form are equal and no signal is sent,
    // yet the UTC form is what is stored.
    start = local.toUTC();
    EXPECT_EQ(startChanges.count(), 0);
    EXPECT_EQ(start->timeSpec(), Qt::UTC);
    start = local.addSecs(1);
    EXPECT_EQ(startChanges.count(), 1);
}

TEST(SessionValueTest, ACopyTakesTheValueButNotTheListeners)
{
    SessionValue<QString> language{QStringLiteral("ar")};
    QSignalSpy changes(&language, &SessionValueSignal::changed);

    SessionValue<QString> copy = language;
    copy = QStringLiteral("en");
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(language, "ar");

    // Assigning a whole value in is a change of the one assigned to.
    language = copy;
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(language, "en");
}

class SessionWritersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        configureDependencies(PlatformEnvironment::Test);
        session() = AppSession{};
        store = dynamic_cast<InMemorySecureStore *>(&getIt().get<SecureStorageHelper>()->store());
        ASSERT_NE(store, nullptr);
    }
    // The session outlives the test, so its values would otherwise reach whichever test runs next
    // in this process.
    void TearDown() override { session() = AppSession{}; }

    InMemorySecureStore *store = nullptr;
};

// The start-up read, the logout reset and a whole new session all go through the values, so
// whoever follows the token, the language or the counter's start (in the counter store) hears
// each of them.
TEST_F(SessionWritersTest, EveryWriterOfTheSessionSignals)
{
    AppSession &s = session();
    // The spies are attached after the reset in SetUp, so that reset is not part of the totals.
    QSignalSpy token(&s.sessionToken, &SessionValueSignal::changed);
    QSignalSpy language(&s.appLanguage, &SessionValueSignal::changed);
    const std::shared_ptr<CounterStore> counter = getIt().get<CounterStore>();
    QSignalSpy start(counter.get(), &CounterStore::runChanged);

    store->write("token", "tok-1");
    // Must differ from the default "ar", or the load would change nothing and the language would
    // send no signal.
    store->write("locale", "en");
    store->write("counter_start_date", "2024-05-01 21:07:03.120");
    tamsel::test::runTask(
        SessionCache::getCachedData(getIt().get<LocalAuthHelper>(), getIt().get<SecureStorageHelper>(), counter));
    EXPECT_EQ(s.sessionToken, "tok-1");
    EXPECT_EQ(counter->startDate(), QDateTime(QDate(2024, 5, 1), QTime(21, 7, 3, 120)));
    EXPECT_EQ((std::array{token.count(), language.count(), start.count()}), (std::array<qsizetype, 3>{1, 1, 1}));

    SessionCache::resetCachedData(*getIt().get<DatabaseHelper>(), *getIt().get<SharedPrefHelper>(),
                                  *getIt().get<SecureStorageHelper>(), *getIt().get<CacheManagerHelper>(), *counter);
    EXPECT_TRUE(s.sessionToken.isEmpty());
    EXPECT_EQ(token.count(), 2);

    s.sessionToken = QStringLiteral("tok-2");
    session() = AppSession{};
    EXPECT_EQ(s.appLanguage, "ar");
    // The token changed at the load, at the logout, with "tok-2" and with the new session, which
    // makes 4. The language changed to "en" at the load, kept it through the logout and went back
    // to "ar", which makes 2.
    EXPECT_EQ((std::array{token.count(), language.count()}), (std::array<qsizetype, 2>{4, 2}));
}

} // namespace
