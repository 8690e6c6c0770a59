// The directory against the local back end (backend/), when TAMSEL_BACKEND_ORIGIN names it:
// the list, a join request, and the leader's acceptance arriving as "joined" from the real
// Socket.IO server.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/helpers/shared_pref_helper.h"
#include "core/network/dio_factory.h"
#include "core/network/socket_helper.h"
#include "features/profile/presentation/profile_cubit.h"
#include "shared/tribes/presentation/tribes_cubit.h"
#include "support/local_backend.h"
#include "support/run_task.h"
#include "support/state_recorder.h"
#include "support/doubles/network_access_manager_provider_double.h"

#include <QJsonObject>
#include <QTest>
#include <gtest/gtest.h>

using namespace tamsel;
using namespace tamsel::tribes;

namespace {

// Signs in and returns the session token. Qt gives an empty object or string for a missing key or
// a wrong type, so a refused login ends as an empty string here, and the caller has to check for
// it.
QString signIn(const QString &origin, const QString &email)
{
    const HttpResponse login = test::runTask(DioFactory(test::network()).getDio()->post(
        origin + "/api/v2/login",
        QJsonObject{{"email", email}, {"password", "Tamsel@123"}, {"FCM", ""}, {"device_id", "tribes-e2e-device"}}));
    return login.data.toObject().value("data").toObject().value("token").toString();
}

} // namespace

TEST(TribesBackend, AnAcceptedRequestMovesTheMemberIntoTheTribe)
{
    const QString origin = test::LocalBackend::origin();
    // Both variables are needed: the origin serves the login and the reset, the port leads to the
    // chat server. Without either one the test is skipped, not failed.
    if (origin.isEmpty() || qEnvironmentVariableIsEmpty("TAMSEL_CHAT_PORT"))
        GTEST_SKIP() << "TAMSEL_BACKEND_ORIGIN / TAMSEL_CHAT_PORT are not set";
    const test::LocalBackend backend(origin);
    // The shared configuration is copied, changed and put back as a whole. This happens before the
    // cubit and the socket are fetched, so they start with the local chat address.
    AppConfig config = AppConfig::instance();
    config.chatScheme = QStringLiteral("http");
    config.chatHost = qEnvironmentVariable("TAMSEL_CHAT_HOST", QStringLiteral("127.0.0.1"));
    config.chatPort = qEnvironmentVariableIntValue("TAMSEL_CHAT_PORT");
    AppConfig::setInstance(config);
    session().deviceId = QStringLiteral("tribes-e2e-device");
    // The reset comes before anything else is asked of the back end, because the acceptance
    // further down names the join request by its number.
    test::runTask(DioFactory(test::network()).getDio()->post(origin + "/__test/reset", QJsonObject{}));

    const QString leaderToken = signIn(origin, "khalid_amer@tamsel.test");
    const QString memberToken = signIn(origin, "member@tamsel.test");
    ASSERT_FALSE(leaderToken.isEmpty());
    ASSERT_FALSE(memberToken.isEmpty());
    // From here on the test acts as the member. The profile and the directory are loaded with his
    // token, not with that of the leader who signed in first.
    session().sessionToken = memberToken;
    auto profile = getIt().get<ProfileCubit>();
    test::runTask(profile->getProfile(false));
    ASSERT_TRUE(profile->isIn<profile::GetProfileSuccess>()) << profile->stateName().toStdString();

    auto cubit = getIt().get<TribesCubit>();
    // Attached before the first load, so the recorder sees every state the cubit emits from then
    // on, including a "joined" that arrives early.
    test::StateRecorder states(*cubit);
    test::runTask(cubit->getTribes());
    ASSERT_TRUE(cubit->isIn<GetTribesSuccess>()) << cubit->stateName().toStdString();
    EXPECT_GE(cubit->tribes().size(), 6);
    EXPECT_FALSE(cubit->hasUserTribe());
    const auto socket = getIt().get<SocketHelper>();
    // The connection has to be up before the leader accepts; an event sent earlier would have no
    // socket to arrive on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return socket->isConnected(); }, 10000));

    // The details must be loaded first, since joinButton() judges the loaded tribe.
    test::runTask(cubit->getSingleTribe("11"));
    ASSERT_TRUE(cubit->singleTribe());
    EXPECT_EQ(cubit->joinButton(), JoinButtonQml::Open);
    cubit->setJoinMessage(QStringLiteral("أود الإنضمام إلى قبيلتك"));
    test::runTask(cubit->requestToJoinTribe("11"));
    ASSERT_TRUE(cubit->isIn<RequestToJoinTribeSuccess>()) << cubit->stateName().toStdString();

    // The leader accepts (the member's request is the second since the reset): the member's
    // lobby socket hears "joined".
    session().sessionToken = leaderToken;
    const HttpResponse accepted = test::runTask(
        DioFactory(test::network()).getDio()->post(AppConfig::instance().chatBase() + "/api/tribes/accept/2", QJsonObject{}));
    session().sessionToken = memberToken;
    EXPECT_TRUE(accepted.data.toObject().value("status").toBool()) << accepted.data.toObject().value("message").toString().toStdString();
    // The event may already have come while the accept request was running. The wait looks through
    // the recorded names instead of the current state, so it is found either way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return states.names.contains("UserHasTribeState"); }, 10000));
    EXPECT_EQ(cubit->stateAs<UserHasTribeState>()->tribeId, "11");

    // The cubit is closed before the socket it listens to is disposed of. The last reset clears
    // the accepted request, so the member is without a tribe again for the next run.
    cubit->close();
    test::runTask(socket->forceDispose());
    test::runTask(DioFactory(test::network()).getDio()->post(origin + "/__test/reset", QJsonObject{}));
}
