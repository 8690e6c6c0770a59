/*
 * Checks which page opens first and when the listening for links begins. The choice is a plain
 * function of the session, tested by a table. The handler around it awaits a cache loader that
 * fills the session, waits a moment, navigates and then starts the link listener. If the loader
 * throws, it navigates at once and does not listen.
 */
#include "core/di/injection.h"
#include "core/platform/deep_links/deep_link_source.h"
#include "core/utilities/app_session.h"
#include "root/deep_links_helper.h"
#include "root/initial_route_handler.h"
#include "support/fake_navigator.h"
#include "support/test_doubles.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace tamsel;

namespace {

class FirstScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        configureDependencies(PlatformEnvironment::Test);
        session() = AppSession{};
    }
    void TearDown() override { session() = AppSession{}; }

    // The caller supplies the loader, so a test decides what the cache holds or whether it fails.
    // Writes by the link helper are dropped.
    std::unique_ptr<InitialRouteHandler> handler(InitialRouteHandler::CacheLoader loader)
    {
        auto links = std::make_unique<DeepLinksHelper>(source, [this] { return &nav; },
                                                       [](const QString &, const QString &) {});
        return std::make_unique<InitialRouteHandler>(std::move(loader), [this] { return &nav; }, std::move(links));
    }

    test::FakeNavigator nav;
    std::shared_ptr<FakeDeepLinkSource> source = std::make_shared<FakeDeepLinkSource>();
};

} // namespace

TEST(FirstScreen, DecisionTable)
{
    struct Case {
        bool firstTime;
        const char *token;
        bool biometric;
        const char *expected;
    };
    // The order of the checks matters: first run, then token, then biometric lock. The second row
    // has the lock on, yet without a token there is no session to unlock.
    const Case cases[] = {
        {true, "t", true, "/onboarding"},   // first run wins over everything
        {false, "", true, "/login"},        // no token
        {false, "t", true, "/biometric-auth"},
        {false, "t", false, "/app-layout"},
    };
    for (const Case &c : cases) {
        AppSession values;
        values.isFirstTime = c.firstTime;
        values.sessionToken = QString::fromUtf8(c.token);
        values.biometricLockEnabled = c.biometric;
        EXPECT_EQ(InitialRouteHandler::firstLocation(values), c.expected) << c.expected;
    }
}

TEST_F(FirstScreenTest, NavigatesAfterTheCacheLoadThenListensForLinks)
{
    // The session is filled inside the loader, so a choice made before the load ended would not
    // lead to /app-layout.
    auto h = handler([]() -> QCoro::Task<void> {
        session().isFirstTime = false;
        session().sessionToken = QStringLiteral("token");
        co_return;
    });
    h->start();
    EXPECT_TRUE(nav.calls.isEmpty()) << "the splash stays during the delay";
    EXPECT_FALSE(source->listening);
    // Listening comes after the navigation, so waiting for it makes the check of the calls below
    // reliable.
    ASSERT_TRUE(QTest::qWaitFor([&] { return source->listening; }, 3000));
    EXPECT_EQ(nav.calls, QStringList{"go /app-layout"});
}

TEST_F(FirstScreenTest, ThrowingCacheLoadNavigatesAtOnceWithoutLinkListener)
{
    session().isFirstTime = false;
    // The co_return after the throw is never reached, but it makes the lambda a coroutine, so the
    // exception travels through the task to the handler.
    auto h = handler([]() -> QCoro::Task<void> {
        throw std::runtime_error("store unreadable");
        co_return;
    });
    h->start();
    // No event has been processed since start(), so this path has no delay. With no first run and
    // no token the choice is the login page.
    EXPECT_EQ(nav.calls, QStringList{"go /login"});
    // Long enough to notice a second navigation or a late start of the listener.
    QTest::qWait(1000);
    EXPECT_FALSE(source->listening);
    EXPECT_EQ(nav.calls.size(), 1);
}
