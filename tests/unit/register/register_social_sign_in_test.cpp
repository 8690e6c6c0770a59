/*
 * Checks that an inviter given to the invitation or registration page ends up in the body of the
 * Google sign-in request. Each test builds a page from a GoRouterState, takes the login holder out
 * of it, runs the sign-in against a fake Google account and reads the last request the test
 * network recorded. The holder is shared between pages, so what one page build leaves in it is
 * still there for the next, and the second test depends on that.
 */
#include "core/platform/social_sign_in/social_sign_in.h"
#include "core/router/go_router_config.h"
#include "features/login/presentation/login_cubit.h"
#include "support/network_test.h"
#include "support/test_doubles.h"

using namespace tamsel;

namespace {

// Builds the page of `path` and hands back its shared login holder.
std::shared_ptr<LoginCubit> loginHolderOf(const QString &path, const GoRouterState &state)
{
    for (const GoRoute &route : GoRouterConfig::routes()) {
        if (route.path != path)
            continue;
        // No router takes part: the inviter has to be handed over while the builder or make()
        // runs.
        for (const PageHolder &holder : route.builder(state).holders) {
            if (holder.name == QLatin1String("loginCubit")) {
                EXPECT_FALSE(holder.owned) << "the login holder is shared with the login page";
                return std::dynamic_pointer_cast<LoginCubit>(holder.make());
            }
        }
    }
    // Reached when no route has this path or its page has no holder called loginCubit. A holder of
    // another type also gives null, through the cast.
    return nullptr;
}

class RegisterSocialSignInTest : public test::NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        session().deviceId = QStringLiteral("device-42");
        google = std::dynamic_pointer_cast<FakeGoogleSignIn>(getIt().get<GoogleSignIn>());
        ASSERT_TRUE(google);
        google->account = SocialAccount{QStringLiteral("g-42"), QStringLiteral("layla@gmail.test"),
                                        QStringLiteral("Layla"), std::nullopt, QStringLiteral("id-token-google")};
        // The login is refused on purpose, since the tests look only at what was sent.
        network().on("POST", "/api/v2/social/login").reply(200, QJsonObject{{"success", false}, {"message", "no"}});
    }

    // Returns the latest request of any kind, so the login POST must be the last one the sign-in
    // sends.
    QJsonObject googleSignInBody(const std::shared_ptr<LoginCubit> &cubit)
    {
        test::runTask(cubit->googleSingIn());
        return network().last().json();
    }

    std::shared_ptr<FakeGoogleSignIn> google;
};

TEST_F(RegisterSocialSignInTest, InvitationLinkInviterReachesGoogleSignIn)
{
    GoRouterState state;
    state.path = QStringLiteral("/invite");
    // "ahmad_salem" and "dev-7" as the link carries them.
    state.queryParameters = {{"user", QString::fromLatin1(QByteArray("ahmad_salem").toBase64())},
                             {"device", QString::fromLatin1(QByteArray("dev-7").toBase64())}};
    const auto cubit = loginHolderOf(QStringLiteral("/invite"), state);
    ASSERT_TRUE(cubit);

    const QJsonObject body = googleSignInBody(cubit);
    EXPECT_EQ(body.value("inviter_user_name").toString(), "ahmad_salem");
    EXPECT_EQ(body.value("inviter_device_id").toString(), "dev-7");
}

TEST_F(RegisterSocialSignInTest, RegisterPageHandsItsInviterOrNoneToTheLoginHolder)
{
    GoRouterState state;
    state.path = QStringLiteral("/register");
    state.extra = QVariant::fromValue(InviterUserModel{QStringLiteral("ahmad_salem"), std::nullopt});
    QJsonObject body = googleSignInBody(loginHolderOf(QStringLiteral("/register"), state));
    EXPECT_EQ(body.value("inviter_user_name").toString(), "ahmad_salem");
    // The key must be there with a JSON null: an inviter without a device still sends
    // inviter_device_id.
    EXPECT_TRUE(body.contains("inviter_device_id") && body.value("inviter_device_id").isNull());

    // Opened again without one: an earlier inviter must not linger in the shared holder.
    state.extra = QVariant();
    body = googleSignInBody(loginHolderOf(QStringLiteral("/register"), state));
    EXPECT_FALSE(body.contains("inviter_user_name"));
}

} // namespace
