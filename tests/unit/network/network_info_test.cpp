/*
 * Checks that being online is decided by a host name lookup: first through NetworkInfo with a
 * scripted double, then with the desktop service and the real resolver.
 */
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/network_info.h"
#include "support/network_test.h"
#include "support/test_doubles.h"

using namespace tamsel;

TEST(NetworkInfo, TrueOnlyWhenTheLookupGivesARealAddress)
{
    configureDependencies(PlatformEnvironment::Test);
    // The locator must give NetworkInfo this same instance, or the answers set below would not
    // reach it.
    auto connectivity = std::dynamic_pointer_cast<FakeConnectivityService>(getIt().get<ConnectivityService>());
    ASSERT_TRUE(connectivity);
    auto info = getIt().get<NetworkInfo>();

    struct Row { const char *what; QList<QHostAddress> addresses; bool fails; bool expected; };
    // Only the first address counts: a null one followed by a good one is still false. The failing
    // row keeps a good address, so the failure alone causes the false.
    const Row rows[] = {
        {"an address", {QHostAddress("142.250.1.1")}, false, true},
        {"no address", {}, false, false},
        {"an empty first address", {QHostAddress(), QHostAddress("142.250.1.1")}, false, false},
        {"lookup fails", {QHostAddress("142.250.1.1")}, true, false},
    };
    for (const Row &row : rows) {
        connectivity->addresses = row.addresses;
        connectivity->lookupFails = row.fails;
        EXPECT_EQ(test::runTask(info->checkConnectivity()), row.expected) << row.what;
    }
    EXPECT_EQ(connectivity->lastHostName, AppConfig::instance().connectivityHost);
    // One lookup per row, so no result is cached between checks.
    EXPECT_EQ(connectivity->lookups, 4);
}

TEST(DesktopConnectivityService, LooksUpANameThroughTheSystemResolver)
{
    DesktopConnectivityService service;
    const QList<QHostAddress> addresses = test::runTask(service.lookupHost(QStringLiteral("localhost")));
    ASSERT_FALSE(addresses.isEmpty());
    EXPECT_TRUE(addresses.first().isLoopback());
    test::runTask(service.checkConnectivity()); // answers whether or not a backend loads
}
