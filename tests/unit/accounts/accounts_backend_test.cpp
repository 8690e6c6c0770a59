// Against the local back end (backend/), when TAMSEL_BACKEND_ORIGIN names it.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/helpers/secure_storage_helper.h"
#include "core/network/dio_factory.h"
#include "core/network/network_access_manager_provider.h"
#include "core/platform/social_sign_in/social_sign_in.h"
#include "core/utilities/app_session.h"
#include "features/login/presentation/login_cubit.h"
#include "features/onboarding/presentation/onboarding_cubit.h"
#include "features/otp/presentation/otp_cubit.h"
#include "accounts_test.h"
#include "support/test_doubles.h"

#include <QUrlQuery>

using namespace tamsel;
using namespace tamsel::login;
using namespace tamsel::onboarding;
using namespace tamsel::otp;

namespace {

// Runs the sign-in, verification and onboarding cubits against a real server, with the config
// pointed at that origin for the length of one test. Server accounts are shared state, so each
// test begins by asking the server for a reset.
class AccountsBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        origin = qEnvironmentVariable("TAMSEL_BACKEND_ORIGIN");
        // A skip here leaves SetUp at once and the test body does not run, but TearDown still
        // does; that is why TearDown looks at origin again before restoring a config that was not
        // saved yet.
        if (origin.isEmpty())
            GTEST_SKIP() << "TAMSEL_BACKEND_ORIGIN is not set";
        savedConfig = AppConfig::instance();
        AppConfig config = savedConfig;
        config.backendOrigin = origin;
        // The origin is in place before the registry is built and before the first request is
        // sent.
        AppConfig::setInstance(config);
        configureDependencies(PlatformEnvironment::Test);
        test::useNetwork(std::make_shared<ThreadNetworkAccessManagerProvider>());
        session() = AppSession{};
        session().deviceId = QStringLiteral("e2e-device");
        session().appLanguage = QStringLiteral("en");
        call(HttpRequest::post(origin + "/__test/reset"));
    }
    void TearDown() override
    {
        if (origin.isEmpty())
            return;
        configureDependencies(PlatformEnvironment::Test);
        AppConfig::setInstance(savedConfig);
    }

    // Blocks until the request ends and returns the "data" member of the answer. The status is not
    // checked: a body without "data" gives an undefined value, which callers turn into empty
    // arrays, objects or strings.
    QJsonValue call(HttpRequest request)
    {
        const HttpResponse response = test::runTask(DioFactory(test::network()).getDio()->fetch(std::move(request)));
        return response.data.toObject().value("data");
    }

    QString origin;
    AppConfig savedConfig;
};

TEST_F(AccountsBackendTest, SeedMemberLogsIn)
{
    auto cubit = getIt().get<LoginCubit>();
    cubit->setEmail(QStringLiteral("member@tamsel.test"));
    cubit->setPassword(QStringLiteral("Tamsel@123"));
    test::runTask(cubit->login());
    ASSERT_TRUE(cubit->isIn<LoginSuccess>()) << cubit->stateData().value("message").toString().toStdString();
    EXPECT_FALSE(session().sessionToken.isEmpty());
    EXPECT_EQ(getIt().get<SecureStorageHelper>()->getData("token"), session().sessionToken);

    cubit->setPassword(QStringLiteral(" Tamsel@123")); // not trimmed: another password
    test::runTask(cubit->login());
    // The session still holds the token of the first login, so the state is what tells the refusal
    // apart.
    EXPECT_TRUE(cubit->isIn<LoginError>());
}

TEST_F(AccountsBackendTest, UnverifiedUserVerifiesWithTheMailedCode)
{
    auto login = getIt().get<LoginCubit>();
    login->setEmail(QStringLiteral("unverified@tamsel.test"));
    login->setPassword(QStringLiteral("Tamsel@123"));
    test::runTask(login->login());
    // The password is right, so this is neither success nor error: the session stays without a
    // token until the code is confirmed.
    ASSERT_TRUE(login->isIn<LoginVerification>());
    EXPECT_TRUE(session().sessionToken.isEmpty());

    auto otp = getIt().get<OtpCubit>();
    otp->setEmail(QStringLiteral("unverified@tamsel.test"));
    // Going first, the wrong code also shows that a refusal does not keep the same cubit from
    // accepting the right one afterwards.
    otp->setCode(QStringLiteral("999999"));
    test::runTask(otp->verifyOtp());
    EXPECT_TRUE(otp->isIn<VerifyOtpError>()) << "a wrong code is refused";

    const QJsonValue codes = call(HttpRequest::get(origin + "/__test/codes",
                                                   {{"email", "unverified@tamsel.test"}, {"purpose", "verify"}}));
    // With no code listed, first() is undefined and the text ends up empty, so the length check
    // below stops the test before an empty code is sent.
    const QString code = codes.toArray().first().toObject().value("code").toString();
    ASSERT_EQ(code.size(), 6);
    otp->setCode(code);
    test::runTask(otp->verifyOtp());
    ASSERT_TRUE(otp->isIn<VerifyOtpSuccess>()) << otp->stateData().value("message").toString().toStdString();
    EXPECT_FALSE(session().sessionToken.isEmpty());
}

TEST_F(AccountsBackendTest, GoogleSignInIsCheckedByItsIdentityToken)
{
    // The server mints a token bound to g-777 and this address; the account given to the fake has
    // to carry the same values to be accepted.
    const QJsonValue minted = call(HttpRequest::get(origin + "/__test/social-token",
                                                    {{"provider", "google"}, {"id", "g-777"}, {"email", "layla@gmail.test"}}));
    auto google = std::dynamic_pointer_cast<FakeGoogleSignIn>(getIt().get<GoogleSignIn>());
    google->account = SocialAccount{"g-777", QStringLiteral("layla@gmail.test"), QStringLiteral("Layla"), std::nullopt,
                                    minted.toObject().value("token").toString()};
    auto cubit = getIt().get<LoginCubit>();
    test::runTask(cubit->googleSingIn());
    ASSERT_TRUE(cubit->isIn<SocialLoginSuccess>()) << cubit->stateData().value("message").toString().toStdString();
    EXPECT_FALSE(session().sessionToken.isEmpty());

    // Emptied so that the last check proves the second attempt set no token. Just the id changes
    // to g-778, while the token is still the one minted for g-777.
    session().sessionToken.clear();
    google->account->id = QStringLiteral("g-778"); // a token for someone else
    test::runTask(cubit->googleSingIn());
    EXPECT_TRUE(cubit->isIn<SocialLoginError>());
    EXPECT_TRUE(session().sessionToken.isEmpty());
}

TEST_F(AccountsBackendTest, OnboardingSlidesLoad)
{
    auto cubit = getIt().get<OnboardingCubit>();
    test::runTask(cubit->getOnboarding());
    ASSERT_TRUE(cubit->isIn<GetOnboardingDataSuccess>());
    // The slides come from the server's own data, so no exact count is expected.
    EXPECT_GT(cubit->slideCount(), 0);
}

} // namespace
