/*
 * Sends requests through the client and checks what its interceptor does besides the call: the
 * error report posted to the log address, the console lines, and the move to another page on a
 * 503. The fixture sets a session token and signs a user in before each test, so a leak can be
 * found by searching for known text. A test registers its replies first, then uses call(), which
 * waits until the network is idle, and then reads the recorded reports with logCalls().
 */
#include "core/config/app_config.h"
#include "core/network/dio_factory.h"
#include "core/network/dio_interceptor.h"
#include "core/network/network_result.h"
#include "core/router/root_navigator.h"
#include "features/login/data/models/login_dto.h"
#include "features/register/data/models/register_dto.h"
#include "support/network_test.h"
#include "support/signed_in_user.h"
#include "support/doubles/network_access_manager_provider_double.h"

#include <QLoggingCategory>

using namespace tamsel;

namespace {

// Notes only what arrives through pushAndRemoveUntil. The other moves do nothing, so a redirect
// made with go or push would leave clearedTo empty and fail the test.
class RecordingNavigator : public RootNavigator {
public:
    bool context = true;
    QStringList clearedTo;
    bool hasContext() const override { return context; }
    QString currentLocation() const override { return {}; }
    void go(const QString &, const QVariant &) override {}
    void push(const QString &, const QVariant &) override {}
    void pushReplacement(const QString &, const QVariant &) override {}
    void pushAndRemoveUntil(const QString &location, const QVariant &) override { clearedTo << location; }
};

class DioInterceptorTest : public test::NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        session().sessionToken = QStringLiteral("tok-SECRET");
        test::signInAs(12, [](ProfileModel &p) { p.email = QStringLiteral("u@example.test"); });
    }
    void TearDown() override
    {
        // The navigator registered by a test is a local variable and is already destroyed here, so
        // the pointer must not stay registered.
        setRootNavigator(nullptr);
        NetworkTest::TearDown();
    }

    // A call as a feature's REST client makes it: base plus relative path.
    NetworkResult<HttpResponse> call(HttpRequest request)
    {
        // With this base, the path /login reaches the faked network as /api/v2/login, which is the
        // form the replies are registered under.
        request.baseUrl = AppConfig::instance().mainApiBase();
        // A failed call comes back as a result that holds the error, so tests compare error() and
        // need no catch.
        auto result = test::runTask(guardNetworkCall(DioFactory(test::network()).getDio()->fetch(std::move(request))));
        network().waitUntilIdle(); // lets the error log go out
        return result;
    }

    QList<test::RecordedRequest> logCalls() const
    {
        // network() is not const, so the cast is what lets this lookup be const.
        return const_cast<DioInterceptorTest *>(this)->network().requestsTo("POST", AppConfig::instance().errorLogUrl());
    }
};

} // namespace

TEST_F(DioInterceptorTest, ReportsAFailedCallWithItsRequestAndAnswerWithoutTokenPasswordOrCode)
{
    network().on("POST", "/api/v2/login").reply(422, QJsonObject{
        {"success", false},
        {"message", "Wrong password"},
        {"data", QJsonObject{{"hint", "a hint"}, {"token", "answer-TOKEN"}}},
    });

    const auto result = call(HttpRequest::post("/login", QJsonObject{
        {"email", "u@example.test"}, {"password", "hunter22"}, {"otp_code", "123456"}}));
    EXPECT_EQ(result.error(), NetworkExceptions::unableToProcess("Wrong password"));

    ASSERT_EQ(logCalls().size(), 1);
    const test::RecordedRequest log = logCalls().first();
    const QJsonObject body = log.json();
    // keys() returns the names sorted, so this pins the exact set of fields: one added to the
    // report fails here, whatever its position.
    EXPECT_EQ(body.keys(), (QStringList{"email", "request", "response", "route", "token", "user_id"}));
    EXPECT_EQ(body["user_id"], "12");
    EXPECT_EQ(body["email"], "u@example.test");
    EXPECT_EQ(body["route"], "/login");
    EXPECT_EQ(body["token"], "");
    // Only the token's value is masked. The hint and the message stay readable, which keeps the
    // report useful.
    EXPECT_EQ(body["response"], R"({"data":{"hint":"a hint","token":"***"},"message":"Wrong password","success":false})");
    const QString request = body["request"].toString();
    EXPECT_TRUE(request.contains("u@example.test"));
    EXPECT_FALSE(request.contains("hunter22"));
    EXPECT_FALSE(request.contains("123456"));
    EXPECT_FALSE(log.body.contains("tok-SECRET"));
    // The log call itself goes to the back end with the usual headers.
    EXPECT_EQ(log.header("Authorization"), "Bearer tok-SECRET");
}

// Regression: the push token ("FCM") of the sign-in and registration bodies reached the log.
TEST_F(DioInterceptorTest, TheLogMasksThePushTokenAndEveryCredentialOfTheSignInBodies)
{
    // The secrets share prefixes on purpose: fcm-PUSH-1 to fcm-PUSH-4 are all found by "fcm-PUSH",
    // and both passwords by "pw-". One short list of searches therefore serves all four bodies.
    LoginDto login{"u@example.test", "pw-LOGIN", "fcm-PUSH-1", "device-7"};
    SocialLoginDto social;
    social.fcm = "fcm-PUSH-2";
    social.providerId = "g-123";
    social.providerName = "google";
    social.email = "u@example.test";
    social.deviceId = "device-7";
    social.idToken = "id-TOKEN";
    RegisterDto registration;
    registration.email = "u@example.test";
    registration.password = registration.passwordConfirmation = "pw-REGISTER";
    registration.fcm = "fcm-PUSH-3";
    registration.deviceId = "device-7";
    const QJsonObject otherCredentials{{"Authorization", "Bearer x-AUTH"}, {"api_key", "KEY-1"},
                                       {"apiKey", "KEY-2"}, {"fcm_token", "fcm-PUSH-4"}};

    for (const QJsonObject &body : {login.toJson(), social.toJson(), registration.toJson(), otherCredentials}) {
        const QString text = DioInterceptor::requestLogText(HttpRequest::post("/login", body));
        for (const char *secret : {"pw-", "fcm-PUSH", "id-TOKEN", "x-AUTH", "KEY-"})
            EXPECT_FALSE(text.contains(QLatin1String(secret))) << text.toStdString();
        // otherCredentials has no device_id, so this check is skipped for it.
        if (body.contains("device_id")) {
            EXPECT_TRUE(text.contains("device-7")) << text.toStdString(); // not a credential: kept
        }
    }
}

TEST_F(DioInterceptorTest, ATransportFailureIsLoggedWithNullResponse)
{
    network().on("GET", "/api/v2/tips/app").fail(QNetworkReply::ConnectionRefusedError);
    EXPECT_EQ(call(HttpRequest::get("/tips/app")).error(), NetworkExceptions::noInternetConnection());
    ASSERT_EQ(logCalls().size(), 1);
    // Both fields hold the text "null", not a JSON null: the GET has no body, and the refused
    // connection brought no answer.
    EXPECT_EQ(logCalls().first().json()["request"], "null");
    EXPECT_EQ(logCalls().first().json()["response"], "null");
}

TEST_F(DioInterceptorTest, AFailedLogCallIsNotLoggedAgain)
{
    // The call and its report both get a 500. If a failed report were reported too, each new one
    // would fail in turn and the posts would not end.
    network().on("POST", AppConfig::instance().errorLogUrl()).reply(500, QJsonObject{{"message", "log down"}});
    network().on("GET", "/api/v2/capsules").reply(500, QJsonObject{{"message", "down"}});

    EXPECT_EQ(call(HttpRequest::get("/capsules")).error(), NetworkExceptions::internalServerError("down"));
    // call() has waited once already; this gives a second report another chance to appear before
    // the count.
    network().waitUntilIdle();
    EXPECT_EQ(logCalls().size(), 1);
}

TEST_F(DioInterceptorTest, A503ClearsTheStackToTheMaintenancePageAndStillFailsTheCall)
{
    RecordingNavigator navigator;
    setRootNavigator(&navigator);
    network().on("POST", "/api/v2/victory").reply(503, QJsonObject{{"message", "maintenance"}});

    // The answer's own message does not reach the error here, while the 422 and 500 answers above
    // pass theirs on.
    EXPECT_EQ(call(HttpRequest::post("/victory")).error(), NetworkExceptions::serviceUnavailable());
    EXPECT_EQ(navigator.clearedTo, QStringList{"/server-crash-screen"});

    navigator.context = false; // before the root view shows pages: the call fails, nothing moves
    EXPECT_EQ(call(HttpRequest::post("/victory")).error(), NetworkExceptions::serviceUnavailable());
    // Still the one entry from the first call; a second redirect would make it 2.
    EXPECT_EQ(navigator.clearedTo.size(), 1);
}

TEST_F(DioInterceptorTest, ConsoleLinesCarryMethodPathAndStatusOnly)
{
    // Static because the message handler is a plain function pointer and its lambda cannot
    // capture. The list outlives the test body, so it is cleared in case the test runs again in
    // the same process.
    static QStringList lines;
    lines.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("tamsel.net.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) { lines << text; });

    network().on("POST", "/api/v2/login").reply(200, QJsonObject{{"data", QJsonObject{{"token", "new-token"}}}});
    network().on("POST", "/api/v2/change").reply(400, QJsonObject{{"message", "bad"}});
    HttpRequest login = HttpRequest::post("/login", QJsonObject{{"password", "hunter22"}});
    // The address sits in the query, so a line that printed the whole URL instead of the path
    // would be caught below.
    login.queryParameters = {{"email", "u@example.test"}};
    call(login);
    call(HttpRequest::post("/change", QJsonObject{{"password", "hunter22"}}));

    // The handler and the filter rules are put back before the checks, since a failing ASSERT
    // returns at once and would leave them in place for later tests.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.contains("POST /api/v2/login 200")) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("POST /api/v2/change 400")) << lines.join('\n').toStdString();
    for (const QString &line : lines) {
        // The list covers the request's header, query and body as well as both answers:
        // "new-token" comes from the 200 and "bad" from the 400.
        for (const char *secret : {"tok-SECRET", "new-token", "hunter22", "u@example.test", "bad"})
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
    }
}
