/*
 * Signs in to a running local back end as the seeded administrator, loads the profile through the
 * cubit and checks that role and rights survive the real exchange. The order matters: the device
 * id and token are put in the session before the load, and the logout comes last.
 */
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/network/dio_factory.h"
#include "core/network/network_access_manager_provider.h"
#include "features/profile/presentation/profile_cubit.h"
#include "profile_test_support.h"
#include "support/local_backend.h"
#include "support/signed_in_user.h"
#include "support/doubles/network_access_manager_provider_double.h"

#include <QJsonObject>

using namespace tamsel;
using namespace tamsel::profile;

// Against the local back end (backend/), when TAMSEL_BACKEND_ORIGIN names it.
TEST(ProfileBackend, TheSeedAdministratorLoadsWithFullRights)
{
    const QString origin = test::LocalBackend::origin();
    // Skips before any request is made, so runs without a back end do not fail.
    if (origin.isEmpty())
        GTEST_SKIP() << "TAMSEL_BACKEND_ORIGIN is not set";
    const test::LocalBackend backend(origin);
    // The same id is sent in the login body below.
    session().deviceId = QStringLiteral("profile-e2e-device");

    const HttpResponse login = test::runTask(DioFactory(test::network()).getDio()->post(
        origin + "/api/v2/login",
        QJsonObject{{"email", "admin@tamsel.test"}, {"password", "Tamsel@123"}, {"FCM", ""}, {"device_id", "profile-e2e-device"}}));
    // Missing or mistyped JSON levels turn into empty values, so a refused login ends as an empty
    // token and stops at the assertion.
    const QString token = login.data.toObject().value("data").toObject().value("token").toString();
    ASSERT_FALSE(token.isEmpty());
    session().sessionToken = token;

    auto cubit = getIt().get<ProfileCubit>();
    test::runTask(cubit->getProfile(false));

    // Must hold before cubit->profile() is dereferenced; the message names the state reached
    // instead.
    ASSERT_TRUE(cubit->isIn<GetProfileSuccess>()) << cubit->stateName().toStdString();
    EXPECT_TRUE(test::account().isAdmin());
    EXPECT_TRUE(test::account().isSuperAdmin());
    EXPECT_EQ(cubit->profile()->userName, "tamsel_admin");
    EXPECT_TRUE(cubit->can("community.post", "edit"));
    EXPECT_TRUE(cubit->can("community_story", "approve"));
    EXPECT_TRUE(cubit->can("report", "partial-ban"));
    EXPECT_TRUE(cubit->can("verification_requests", "manage"));

    // Clean up the server side and the process for the tests that follow.
    test::runTask(cubit->logout());
}
