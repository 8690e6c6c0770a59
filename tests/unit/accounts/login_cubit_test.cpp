/*
 * Drives LoginCubit through password, Google and Apple sign-in with canned server answers and fake
 * providers, and checks each result in several places: the request body, the cubit's state, the
 * session token, the stored token, the navigation and the toasts. A LoginPageState is attached to
 * the cubit before signing in wherever navigation or toasts are expected. Table tests build a
 * fresh cubit and page state for each row and call startCase() first, so one row cannot satisfy
 * the checks of the next. The last tests cover how long the cubit shared through the registry
 * lives.
 */
#include "accounts_test.h"
#include "core/platform/social_sign_in/social_sign_in.h"
#include "core/router/go_router.h"
#include "core/router/go_router_config.h"
#include "core/router/page_arguments.h"
#include "features/login/presentation/login_cubit.h"
#include "features/login/presentation/login_page_state.h"
#include "support/state_recorder.h"
#include "support/test_doubles.h"

#include <QSignalSpy>

using namespace tamsel;
using namespace tamsel::account;
using namespace tamsel::login;
using namespace tamsel::test;

namespace {

// Holds the registry's shared cubit with a page state attached, plus the two fake providers
// registered for it, so a test can set the provider's answer before signing in.
class LoginCubitTest : public AccountsTest {
protected:
    void SetUp() override
    {
        // Goes first: the registry that the lines below read from is prepared by the base fixture.
        AccountsTest::SetUp();
        cubit = getIt().get<LoginCubit>();
        pageState.wireByModule(); // as its view does
        pageState.setCubit(cubit.get());
        google = std::dynamic_pointer_cast<FakeGoogleSignIn>(getIt().get<GoogleSignIn>());
        apple = std::dynamic_pointer_cast<FakeAppleSignIn>(getIt().get<AppleSignIn>());
        // A fatal failure in SetUp keeps the test body from running, so tests can use both fakes
        // without checking them for null.
        ASSERT_TRUE(google && apple);
    }

    // The store must hold no entry at all. An entry with an empty string would fail here, which is
    // the difference from a sign-in accepted without a token, where "" is stored.
    void expectNothingStored()
    {
        EXPECT_EQ(session().sessionToken, QString());
        EXPECT_FALSE(stored(SecureStorageKeys::token).has_value());
    }

    // Expects exactly one navigation, so opening the layout twice fails as well. The size is
    // asserted first because calls[0] must exist; that assertion leaves this helper, not the
    // calling test.
    void expectOpenedLayout()
    {
        ASSERT_EQ(navigator.calls.size(), 1);
        EXPECT_EQ(navigator.calls[0].op, "pushAndRemoveUntil");
        EXPECT_EQ(navigator.calls[0].location, "/app-layout");
        EXPECT_EQ(navigator.calls[0].extra, QVariant(true)) << "the flag that a sign-in has just happened";
    }

    // The values are, in order, id, email, name, picture and identity token, as the request body
    // expected in the Google test shows.
    SocialAccount googleAccount() const
    {
        return SocialAccount{QStringLiteral("g-42"), QStringLiteral("layla@gmail.test"), QStringLiteral("Layla"),
                             QStringLiteral("https://pics.test/layla.png"), QStringLiteral("id-token-google")};
    }

    std::shared_ptr<LoginCubit> cubit;
    // Declared after cubit and so destroyed before it: the page state is handed a raw pointer, and
    // the shared pointer above keeps that object alive for longer.
    LoginPageState pageState;
    std::shared_ptr<FakeGoogleSignIn> google;
    std::shared_ptr<FakeAppleSignIn> apple;
};

TEST_F(LoginCubitTest, VerifiedLoginStoresTheTokenAndOpensTheLayout)
{
    network().on("POST", "/api/v2/login").replyFile(200, "accounts/login_verified.json");
    cubit->setEmail(QStringLiteral("member@tamsel.test"));
    cubit->setPassword(QStringLiteral("  Tamsel@123 ")); // blanks are part of a password
    // Attached after the fields are filled in, so the list holds just the states that login()
    // itself goes through.
    StateRecorder states(*cubit);

    runTask(cubit->login());

    // ResetValidation comes before loading: a new attempt first drops the field errors left by the
    // previous one.
    EXPECT_EQ(states.names, (QStringList{"ResetValidation", "LoginLoading", "LoginSuccess"}));
    const QJsonObject body = network().last().json();
    EXPECT_EQ(body.value("email"), "member@tamsel.test");
    EXPECT_EQ(body.value("password"), "  Tamsel@123 ");
    EXPECT_EQ(body.value("FCM"), "");
    EXPECT_EQ(body.value("device_id"), "device-1");
    EXPECT_EQ(session().sessionToken, "tok-verified-1");
    // The token has to reach both places, the running session and the secure store.
    EXPECT_EQ(stored(SecureStorageKeys::token), QString("tok-verified-1"));
    expectOpenedLayout();
    ASSERT_EQ(toasts().size(), 1);
    EXPECT_EQ(toasts()[0], (Toast{"Logged in successfully", ToastStates::success}));
}

// An accepted answer without a session token still signs in, with an empty token.
TEST_F(LoginCubitTest, AcceptedAnswersWithoutATokenStillOpenTheLayout)
{
    const struct {
        const char *name;
        const char *path;
        bool social;
    } cases[] = {
        {"password login", "/api/v2/login", false},
        {"apple sign-in", "/api/v2/social/login", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        startCase();
        // Set after startCase(), which clears the token. Finding "" at the end then proves that
        // the sign-in replaced the old token instead of leaving the session untouched.
        session().sessionToken = QStringLiteral("stale");
        network().on("POST", c.path).reply(200, QJsonObject{{"success", true}, {"message", "Welcome"},
                                                             {"data", QJsonObject{{"verified", true}}}});
        // Built by hand rather than taken from the registry, which would return the same shared
        // cubit for both rows along with its last state.
        auto fresh = std::make_shared<LoginCubit>(getIt().get<LoginRepository>(), google, apple,
                                                  getIt().get<SecureStorageHelper>());
        LoginPageState state;
        state.wireByModule();
        state.setCubit(fresh.get());
        fresh->setEmail(QStringLiteral("member@tamsel.test"));
        fresh->setPassword(QStringLiteral("secret"));

        runTask(c.social ? fresh->appleSignIn() : fresh->login());

        EXPECT_TRUE(c.social ? fresh->isIn<SocialLoginSuccess>() : fresh->isIn<LoginSuccess>())
            << fresh->stateName().toStdString();
        EXPECT_EQ(session().sessionToken, "");
        // An entry exists and is empty, unlike after a refusal, where there is no entry.
        EXPECT_EQ(stored(SecureStorageKeys::token), QString(""));
        expectOpenedLayout();
    }
}

TEST_F(LoginCubitTest, UnverifiedLoginOpensVerificationAndStoresNothing)
{
    network().on("POST", "/api/v2/login").replyFile(200, "accounts/login_unverified.json");
    cubit->setEmail(QStringLiteral("unverified@tamsel.test"));
    cubit->setPassword(QStringLiteral("Tamsel@123"));

    runTask(cubit->login());

    EXPECT_TRUE(cubit->isIn<LoginVerification>());
    expectNothingStored();
    ASSERT_EQ(navigator.calls.size(), 1);
    // A push leaves the login page underneath, whereas a completed sign-in removes the pages below
    // the layout. The address travels along in OtpArguments, so the code page knows which account
    // to verify.
    EXPECT_EQ(navigator.calls[0].op, "push");
    EXPECT_EQ(navigator.calls[0].location, "/otp");
    EXPECT_EQ(navigator.calls[0].extra.value<OtpArguments>().email, "unverified@tamsel.test");
}

// Every refused answer ends loading with the server's message and opens nothing.
TEST_F(LoginCubitTest, RefusedLoginsShowTheMessage)
{
    // The rows fail at different points: by HTTP status 401, by "success" being false in a 200
    // answer, and by a 200 answer that claims success but has no "data". Neither the status nor
    // the flag alone is enough to sign in.
    const struct {
        const char *name;
        int status;
        QJsonObject body;
        QString message;
    } cases[] = {
        {"wrong password", 401, {{"success", false}, {"message", "The email or password is incorrect"}, {"data", QJsonValue()}},
         "The email or password is incorrect"},
        {"success false", 200, {{"success", false}, {"message", "Account suspended"}}, "Account suspended"},
        {"no data", 200, {{"success", true}, {"message", "Try again later"}}, "Try again later"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        startCase();
        network().on("POST", "/api/v2/login").reply(c.status, c.body);
        // The fixture's own cubit stays idle in this test, so the toast checked below comes from
        // this row's cubit and page state.
        auto fresh = std::make_shared<LoginCubit>(getIt().get<LoginRepository>(), google, apple,
                                                  getIt().get<SecureStorageHelper>());
        LoginPageState state;
        state.wireByModule();
        state.setCubit(fresh.get());
        fresh->setEmail(QStringLiteral("member@tamsel.test"));
        fresh->setPassword(QStringLiteral("secret"));

        runTask(fresh->login());

        ASSERT_TRUE(fresh->isIn<LoginError>()) << fresh->stateName().toStdString();
        EXPECT_EQ(fresh->stateAs<LoginError>()->message, c.message);
        expectNothingStored();
        EXPECT_TRUE(navigator.calls.isEmpty());
        // Compares the whole list, so a second toast for the same failure would be caught too.
        EXPECT_EQ(toasts(), (QList<Toast>{{c.message, ToastStates::error}}));
    }
}

TEST_F(LoginCubitTest, ServerFieldErrorsShowUnderTheirFieldsUntilTheNextPress)
{
    network().on("POST", "/api/v2/login").replyFile(422, "accounts/login_field_errors.json");
    // Created before the login so that it catches the signal sent during it.
    QSignalSpy revalidate(&pageState, &LoginPageState::revalidate);
    const QString email = QStringLiteral("member@tamsel.test");
    // With no server answer yet, just the form's own rules speak: a well-formed address passes,
    // "member@" is rejected for its shape and an empty password for being empty.
    EXPECT_EQ(cubit->emailError(email), "");
    EXPECT_EQ(cubit->emailError("member@"), "Please enter a valid email");
    EXPECT_EQ(cubit->passwordError(""), "Please enter your password");

    runTask(cubit->login());

    EXPECT_TRUE(cubit->isIn<LoginError>());
    EXPECT_EQ(revalidate.count(), 1) << "the page validates the form again";
    // The same address passed a moment ago; the text now comes from the 422 answer and shows even
    // though the local rule is satisfied.
    EXPECT_EQ(cubit->emailError(email), "The email field is required");
    EXPECT_EQ(cubit->passwordError("x"), "The password field is required");
    // The form's own check comes first.
    EXPECT_EQ(cubit->passwordError(""), "Please enter your password");

    // Clears the server's errors for both fields at once. login() emits the same reset as its
    // first state, which is what ends these messages on the next press.
    cubit->resetValidation();
    EXPECT_EQ(cubit->emailError(email), "");
    EXPECT_EQ(cubit->passwordError("x"), "");
}

TEST_F(LoginCubitTest, GoogleSignInSendsTheIdentityTokenAndTheInviter)
{
    network().on("POST", "/api/v2/social/login").replyFile(200, "accounts/login_verified.json");
    google->account = googleAccount();
    // The inviter has a user name but no device id. The missing half is sent as an explicit null
    // further down, not left out.
    cubit->setInviter(InviterUserModel{QStringLiteral("ahmad_salem"), std::nullopt});
    StateRecorder states(*cubit);

    runTask(cubit->googleSingIn());

    // Unlike the password login, social sign-in emits no ResetValidation first.
    EXPECT_EQ(states.names, (QStringList{"SocialLoginLoading", "SocialLoginSuccess"}));
    // Signing out before signing in drops the account the provider remembers, which could
    // otherwise be reused without asking.
    EXPECT_EQ(google->calls, (QStringList{"signOut", "signIn"})) << "the chooser always shows";
    const QJsonObject expected{
        {"FCM", ""}, {"provider_id", "g-42"}, {"provider_name", "google"}, {"email", "layla@gmail.test"},
        {"first_name", "Layla"}, {"picture_url", "https://pics.test/layla.png"}, {"device_id", "device-1"},
        {"id_token", "id-token-google"}, {"inviter_user_name", "ahmad_salem"}, {"inviter_device_id", QJsonValue()},
    };
    // The whole object is compared, so an extra key fails the test just as a missing or changed
    // one does.
    EXPECT_EQ(network().last().json(), expected);
    EXPECT_EQ(session().sessionToken, "tok-verified-1");
    EXPECT_EQ(stored(SecureStorageKeys::token), QString("tok-verified-1"));
    expectOpenedLayout();
}

TEST_F(LoginCubitTest, AppleSignInSendsNullNameAndPicture)
{
    // An unverified account still counts as signed in.
    network().on("POST", "/api/v2/social/login").reply(200, QJsonObject{
        {"success", true}, {"message", "Welcome"}, {"data", QJsonObject{{"token", "tok-apple"}, {"verified", false}}}});
    // Id and email are missing and a name is given, to show how each is sent: the first two become
    // empty strings, while the name is dropped and goes out as null like the picture.
    apple->credential = SocialAccount{QString(), std::nullopt, QStringLiteral("ignored"), std::nullopt, QStringLiteral("id-token-apple")};

    runTask(cubit->appleSignIn());

    // "verified" is false in the answer, yet there is no detour to the code page as there is for a
    // password login.
    EXPECT_TRUE(cubit->isIn<SocialLoginSuccess>());
    const QJsonObject body = network().last().json();
    EXPECT_EQ(body.value("provider_name"), "apple");
    EXPECT_EQ(body.value("provider_id"), "");
    EXPECT_EQ(body.value("email"), "");
    EXPECT_TRUE(body.value("first_name").isNull());
    EXPECT_TRUE(body.value("picture_url").isNull());
    EXPECT_EQ(body.value("id_token"), "id-token-apple");
    // Without an inviter the key is absent altogether, not null.
    EXPECT_FALSE(body.contains("inviter_user_name"));
    EXPECT_EQ(session().sessionToken, "tok-apple");
}

TEST_F(LoginCubitTest, FailedSocialSignInsShowWhy)
{
    enum Provider { Google, Apple };
    // Each row prepares the fakes through arrange and names the message to expect. The first five
    // fail at the provider, before any request; the last gets an account from the provider and is
    // refused by the server with 401.
    const struct {
        const char *name;
        Provider provider;
        std::function<void(FakeGoogleSignIn &, FakeAppleSignIn &)> arrange;
        int status; // 0: no request expected
        QJsonObject answer;
        QString message;
    } cases[] = {
        {"google cancelled", Google, [](auto &g, auto &) { g.account.reset(); }, 0, {}, "Login Cancelled"},
        {"google not on this device", Google, [](auto &g, auto &) { g.unavailable = true; }, 0, {}, "Google Login Error"},
        {"google provider error", Google, [](auto &g, auto &) { g.providerError = true; }, 0, {}, "Google Login Error"},
        {"apple not on this device", Apple, [](auto &, auto &a) { a.available = false; }, 0, {}, "Apple sign in not available"},
        {"apple provider error", Apple, [](auto &, auto &a) { a.providerError = true; }, 0, {}, "Error while signing in with apple"},
        {"forged identity token", Google, [this](auto &g, auto &) { g.account = googleAccount(); }, 401,
         {{"success", false}, {"message", "The sign-in could not be confirmed"}}, "The sign-in could not be confirmed"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        startCase();
        // An answer is registered even for rows that expect no request: status 0 becomes 500. A
        // request sent by mistake is then answered and shows up in the count below, which must be
        // 0 for those rows.
        network().on("POST", "/api/v2/social/login").reply(c.status ? c.status : 500, c.answer);
        // New fakes for each row, since arrange sets flags such as unavailable that would
        // otherwise carry over to the next one.
        auto g = std::make_shared<FakeGoogleSignIn>();
        auto a = std::make_shared<FakeAppleSignIn>();
        c.arrange(*g, *a);
        auto fresh = std::make_shared<LoginCubit>(getIt().get<LoginRepository>(), g, a, getIt().get<SecureStorageHelper>());
        LoginPageState state;
        state.wireByModule();
        state.setCubit(fresh.get());

        runTask(c.provider == Google ? fresh->googleSingIn() : fresh->appleSignIn());

        ASSERT_TRUE(fresh->isIn<SocialLoginError>()) << fresh->stateName().toStdString();
        EXPECT_EQ(fresh->stateAs<SocialLoginError>()->message, c.message);
        EXPECT_EQ(network().requestsTo("POST", "/api/v2/social/login").size(), c.status ? 1 : 0);
        expectNothingStored();
        EXPECT_TRUE(navigator.calls.isEmpty());
        // Cancelling shows an error toast as well, the same way as a real failure.
        EXPECT_EQ(toasts(), (QList<Toast>{{c.message, ToastStates::error}}));
    }
}

TEST_F(LoginCubitTest, DesktopProvidersFailAsTheirPlatformErrors)
{
    // Uses the desktop providers in place of the fakes. No page state is attached, so the messages
    // are read from the cubit's state.
    LoginCubit desktop(getIt().get<LoginRepository>(), std::make_shared<DesktopGoogleSignIn>(),
                       std::make_shared<DesktopAppleSignIn>(), getIt().get<SecureStorageHelper>());
    runTask(desktop.googleSingIn());
    EXPECT_EQ(desktop.stateAs<SocialLoginError>()->message, "Google Login Error");
    // Runs on the same cubit, so this also shows that a failed Google attempt does not block a
    // following Apple one.
    runTask(desktop.appleSignIn());
    EXPECT_EQ(desktop.stateAs<SocialLoginError>()->message, "Apple sign in not available");
    EXPECT_TRUE(network().requests().isEmpty());
}

TEST_F(LoginCubitTest, ClosingThePageGivesTheNextVisitEmptyFields)
{
    cubit->setEmail(QStringLiteral("member@tamsel.test"));
    cubit->changePasswordVisibility();
    EXPECT_TRUE(cubit->isPasswordVisible());
    EXPECT_EQ(getIt().get<LoginCubit>(), cubit) << "one shared holder while the page is open";

    // Disposing the page state closes the cubit and makes the registry hand out a new one. The
    // test's own shared pointer keeps the old object alive, so isClosed() can still be read and
    // the new cubit cannot sit at the same address.
    pageState.dispose();

    EXPECT_TRUE(cubit->isClosed());
    auto next = getIt().get<LoginCubit>();
    EXPECT_NE(next, cubit);
    EXPECT_EQ(next->email(), "");
    EXPECT_FALSE(next->isPasswordVisible());
}

// A registration page that replaced the login page reads the same shared holder: closing
// the login page must leave it open, or the registration page's social sign-in would run on
// a closed holder whose states are all dropped.
TEST_F(LoginCubitTest, AHolderAnotherPageStillUsesStaysOpen)
{
    RouteTable table;
    // The route names the shared LoginCubit as a holder, so the router keeps it in use for as long
    // as this page is shown.
    table.add("/register", [](const GoRouterState &) {
        return RoutePage{QUrl("qrc:/test/register"), {}, {GoRouterConfig::sharedHolder<LoginCubit>("loginCubit")}};
    });
    table.add("/counterInfo", [](const GoRouterState &) { return RoutePage{QUrl("qrc:/test/info"), {}, {}}; });
    GoRouter router(table.routes());
    setRootNavigator(&router);
    router.go("/register");
    // Confirms that the router holds the very object the fixture has; with two separate cubits the
    // checks below would prove nothing.
    ASSERT_EQ(router.top()->holderPtr("loginCubit"), cubit);

    pageState.dispose(); // the login page underneath goes away
    EXPECT_FALSE(cubit->isClosed());
    EXPECT_EQ(getIt().get<LoginCubit>(), cubit);

    router.go("/counterInfo"); // the registration page goes too: the holder is free
    // The first page state has already been disposed, so a second one stands for the registration
    // page. With no route using the cubit any more, the same dispose() that left it open above now
    // closes it.
    LoginPageState registerPage;
    registerPage.wireByModule();
    registerPage.setCubit(cubit.get());
    registerPage.dispose();
    EXPECT_TRUE(cubit->isClosed());
    EXPECT_NE(getIt().get<LoginCubit>(), cubit);
    // The router is a local object that is destroyed at the end of this body, before TearDown
    // runs. Putting the fixture's navigator back keeps the root pointer from referring to a dead
    // router.
    setRootNavigator(&navigator);
}

} // namespace
