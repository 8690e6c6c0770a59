/*
 * Sends one GET for /health through a provider that replaces the test double, and expects status
 * 200 with success true in the body.
 */
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/network/network_access_manager_provider.h"
#include "support/network_test.h"
#include "support/doubles/network_access_manager_provider_double.h"

using namespace tamsel;

// Against the local back end (backend/), when TAMSEL_BACKEND_ORIGIN names it.
TEST(BackendHealth, AnswersThroughTheRealClient)
{
    const QString origin = qEnvironmentVariable("TAMSEL_BACKEND_ORIGIN");
    if (origin.isEmpty())
        GTEST_SKIP() << "TAMSEL_BACKEND_ORIGIN is not set";
    configureDependencies(PlatformEnvironment::Test);
    test::useNetwork(std::make_shared<ThreadNetworkAccessManagerProvider>());

    const HttpResponse response = test::runTask(DioFactory(test::network()).getDio()->get(origin + "/health"));
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.data.toObject().value("success"), true);
    // Sets the test dependencies up again, so that later tests in this process do not go on with
    // the provider installed above.
    configureDependencies(PlatformEnvironment::Test);
}
