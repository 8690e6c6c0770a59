/*
 * Checks the confirmation of an e-mail address by code, and the countdown that holds back a
 * request for a new code. The page state's confirm() passes a filled code on to the cubit, which
 * posts it with the e-mail address and, on acceptance, stores the token, opens the layout and
 * shows a toast. Some tests await the cubit's own task instead of going through the page state.
 * The counter widget state is tested apart from both, with a shortened tick so that a whole
 * countdown passes quickly.
 */
#include "accounts_test.h"
#include "features/otp/presentation/otp_cubit.h"
#include "features/otp/presentation/otp_page_state.h"
#include "shared/account/presentation/otp_counter_widget_state.h"
#include "support/state_recorder.h"

#include <QSignalSpy>
#include <QTest>

using namespace tamsel;
using namespace tamsel::otp;
using namespace tamsel::test;

namespace {

class OtpCubitTest : public AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        cubit = getIt().get<OtpCubit>();
        // The address is set once here because the verify and resend requests both send it in
        // their bodies.
        cubit->setEmail(QStringLiteral("unverified@tamsel.test"));
        pageState.wireByModule(); // as its view does
        pageState.setCubit(cubit.get());
    }

    std::shared_ptr<OtpCubit> cubit;
    OtpPageState pageState;
};

TEST_F(OtpCubitTest, AcceptedCodeSignsInLikeAVerifiedLogin)
{
    network().on("POST", "/api/v2/email/verify").replyFile(200, "accounts/login_verified.json");
    // Spaces and dashes are dropped when the code is set, so "12 34-56" is held and sent as
    // "123456".
    cubit->setCode(QStringLiteral("12 34-56"));
    EXPECT_EQ(cubit->code(), "123456") << "digits only";
    StateRecorder states(*cubit);

    pageState.confirm();
    // confirm() gives this test no task to await, so the event loop is run until the success state
    // appears. The checks below rely on that state coming after the sign-in work.
    QTRY_VERIFY(cubit->isIn<VerifyOtpSuccess>());

    EXPECT_EQ(states.names, (QStringList{"VerifyOtpLoading", "VerifyOtpSuccess"}));
    EXPECT_EQ(network().last().json(),
              (QJsonObject{{"code", "123456"}, {"email", "unverified@tamsel.test"}, {"FCM", ""}}));
    EXPECT_EQ(session().sessionToken, "tok-verified-1");
    EXPECT_EQ(stored(SecureStorageKeys::token), QString("tok-verified-1"));
    ASSERT_EQ(navigator.calls.size(), 1);
    EXPECT_EQ(navigator.calls[0].location, "/app-layout");
    EXPECT_EQ(navigator.calls[0].extra, QVariant(true));
    EXPECT_EQ(toasts(), (QList<Toast>{{"Logged in successfully", ToastStates::success}}));
}

TEST_F(OtpCubitTest, AnAcceptedCodeWithoutATokenStillOpensTheLayout)
{
    // An old token is planted to show that an answer without one replaces it with an empty string
    // instead of leaving it in use. The stored token is then present but empty, unlike after a
    // refused code, where nothing is stored at all.
    session().sessionToken = QStringLiteral("stale");
    network().on("POST", "/api/v2/email/verify")
        .reply(200, QJsonObject{{"success", true}, {"message", "Verified"}, {"data", QJsonObject{{"verified", true}}}});
    cubit->setCode(QStringLiteral("123456"));

    runTask(cubit->verifyOtp());

    EXPECT_TRUE(cubit->isIn<VerifyOtpSuccess>()) << cubit->stateName().toStdString();
    EXPECT_EQ(session().sessionToken, "");
    EXPECT_EQ(stored(SecureStorageKeys::token), QString(""));
    ASSERT_EQ(navigator.calls.size(), 1);
    EXPECT_EQ(navigator.calls[0].location, "/app-layout");
}

// Acceptance needs more than "success": true. An answer with status 200 but no data ends in the
// error state, and its own message, "Verified", is shown as the error text.
TEST_F(OtpCubitTest, RefusedCodesShowTheMessageAndKeepTheCode)
{
    const struct {
        const char *name;
        int status;
        QJsonObject body;
        QString message;
    } cases[] = {
        {"wrong code", 422,
         {{"success", false}, {"message", "The code is incorrect"}, {"errors", QJsonObject{{"code", "The code is incorrect"}}}},
         "The code is incorrect"},
        {"success without data", 200, {{"success", true}, {"message", "Verified"}}, "Verified"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        startCase();
        network().on("POST", "/api/v2/email/verify").reply(c.status, c.body);
        cubit->setCode(QStringLiteral("1234")); // a partly filled code goes as it is

        runTask(cubit->verifyOtp());

        ASSERT_TRUE(cubit->isIn<VerifyOtpError>()) << cubit->stateName().toStdString();
        EXPECT_EQ(cubit->stateAs<VerifyOtpError>()->message, c.message);
        // Four digits are sent as they are: the length is left to the server to judge. The code
        // also stays in the cubit afterwards, so the user can correct it.
        EXPECT_EQ(network().requestsTo("POST", "/api/v2/email/verify").last().json().value("code"), "1234");
        EXPECT_EQ(cubit->code(), "1234");
        EXPECT_EQ(session().sessionToken, "");
        EXPECT_FALSE(stored(SecureStorageKeys::token).has_value());
        EXPECT_TRUE(navigator.calls.isEmpty());
        EXPECT_EQ(toasts(), (QList<Toast>{{c.message, ToastStates::error}}));
    }
}

// With no code set, confirm() shows the toast and stops there. The cubit never leaves its initial
// state, so a view listening to it sees no loading or error.
TEST_F(OtpCubitTest, EmptyCodeIsNotSent)
{
    pageState.confirm();
    EXPECT_TRUE(cubit->isIn<OtpInitial>());
    EXPECT_TRUE(network().requests().isEmpty());
    EXPECT_EQ(toasts(), (QList<Toast>{{"Please enter the OTP sent to your email to continue", ToastStates::error}}));
}

TEST_F(OtpCubitTest, NewCodeRequestShowsOnlyTheMessage)
{
    // Even if a server echoed the code, it never reaches the screen.
    network().on("POST", "/api/v2/email/verify/request").reply(200, QJsonObject{
        {"success", true}, {"message", "A new code was sent"},
        {"data", QJsonObject{{"code", "987654"}, {"expires_at", "2030-01-01T00:00:00Z"}}}});
    runTask(cubit->requestVerification());
    EXPECT_TRUE(cubit->isIn<RequestVerificationSuccess>());
    EXPECT_EQ(network().last().json(), (QJsonObject{{"email", "unverified@tamsel.test"}}));
    EXPECT_EQ(cubit->stateData().value("message"), "A new code was sent");
    // The whole toast list is compared, so an extra toast carrying the echoed code would fail
    // here.
    EXPECT_EQ(toasts(), (QList<Toast>{{"A new code was sent", ToastStates::success}}));

    // The second half expects a toast list holding just the refusal, so the toast of the first
    // half must be gone by then.
    startCase();
    network().on("POST", "/api/v2/email/verify/request").reply(409, QJsonObject{
        {"success", false}, {"message", "This address is already confirmed"}});
    runTask(cubit->requestVerification());
    EXPECT_EQ(cubit->stateAs<RequestVerificationError>()->message, "This address is already confirmed");
    EXPECT_EQ(toasts(), (QList<Toast>{{"This address is already confirmed", ToastStates::error}}));
}

TEST(OtpCounterWidgetState, SendIsOfferedOnlyAfterTheCountdown)
{
    OtpCounterWidgetState counter;
    QSignalSpy sends(&counter, &OtpCounterWidgetState::sendRequested);
    EXPECT_TRUE(counter.isCounting());
    EXPECT_EQ(counter.secondsLeft(), 60);
    EXPECT_FALSE(counter.send()) << "no Send during the first countdown";

    // The interval is in milliseconds and is changed while the countdown is already running. Sixty
    // ticks of 2 ms take about 120 ms, far below the 5 second limit.
    counter.setTickInterval(2);
    QTRY_VERIFY_WITH_TIMEOUT(!counter.isCounting(), 5000);
    EXPECT_EQ(counter.secondsLeft(), 0);

    EXPECT_TRUE(counter.send());
    EXPECT_EQ(sends.count(), 1);
    EXPECT_TRUE(counter.isCounting()) << "a new countdown starts at once";
    // No event loop runs between the two presses, so no tick can pass and the new countdown still
    // stands at its start.
    EXPECT_FALSE(counter.send()) << "a second press needs another full countdown";
    EXPECT_EQ(sends.count(), 1);
}

TEST(OtpCounterWidgetState, CountdownTicksOncePerInterval)
{
    OtpCounterWidgetState counter;
    counter.setTickInterval(20);
    // Three ticks take 60 down to 57, about 60 ms at this interval. Polling may notice that a
    // little late, so the lower bound of 50 leaves room for seven more ticks but catches a counter
    // that runs much too fast.
    QTRY_VERIFY_WITH_TIMEOUT(counter.secondsLeft() <= 57, 5000);
    EXPECT_GE(counter.secondsLeft(), 50);
}

// The second argument picks the side of the colon on which the seconds stand: first when true,
// last when false. They are neither padded nor split into minutes, so 5 gives "5:00" or "00:5",
// and 60 gives "60:00".
TEST(OtpCounterWidgetState, CountdownLabelByLanguage)
{
    EXPECT_EQ(OtpCounterWidgetState::countdownText(5, true), "5:00");
    EXPECT_EQ(OtpCounterWidgetState::countdownText(5, false), "00:5");
    EXPECT_EQ(OtpCounterWidgetState::countdownText(60, true), "60:00");
}

} // namespace
