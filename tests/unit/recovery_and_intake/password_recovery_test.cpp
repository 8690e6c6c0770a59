// Password recovery (e-mail, code, new password) and password change, against fixture
// replies of the fake network.
#include "core/router/page_arguments.h"
#include "core/utilities/app_session.h"
#include "features/change_password/presentation/change_password_cubit.h"
#include "features/change_password/presentation/change_password_page_state.h"
#include "features/forget_password/presentation/forget_password_cubit.h"
#include "features/forget_password/presentation/forget_password_page_state.h"
#include "flow_support.h"
#include "support/network_test.h"
#include "support/state_recorder.h"

#include <QJsonArray>

using namespace tamsel;
using namespace tamsel::test;

namespace {

// Drives the password recovery cubit and the password change cubit against scripted network
// replies, then compares the requests sent, the state names, the toasts and the router's stack.
// The recovery steps share one cubit, so the e-mail and code stored by one step are what a later
// step sends; each step gets its own page state over that cubit and the same router. The change
// tests keep a single page state in the fixture. A reply has to be registered before the call that
// uses it, and an answer has to be waited for before its results are read.
const QString kRequest = QStringLiteral("/api/v2/password/reset/request");
const QString kCheck = QStringLiteral("/api/v2/password/reset/check");
const QString kReset = QStringLiteral("/api/v2/password/reset");
// Unlike the three recovery addresses this one has no /v2 part, and a test below checks the end of
// the sent URL for it.
const QString kChange = QStringLiteral("/api/settings/password");

// Builds the envelope that the scripted answers share. The "errors" key is left out when there are
// none, so answer(true, "Code sent") has three keys, while a refusal with field errors has four.
QJsonObject answer(bool success, const QString &message, const QJsonObject &errors = {})
{
    // A default-constructed QJsonValue is null, so "data" is present with the value null; an
    // undefined value would have dropped the key.
    QJsonObject body{{"success", success}, {"message", message}, {"data", QJsonValue()}};
    if (!errors.isEmpty())
        body.insert("errors", errors);
    return body;
}

// Starts with the e-mail page open above the login page. The page states made by page() hold raw
// pointers to the router and cubit kept here, so they must not outlive the fixture; as locals of a
// test body they are gone before these members are.
class RecoveryTest : public NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        // The expected texts are English, so the language is fixed before a page or a check can
        // produce a message.
        session().appLanguage = QStringLiteral("en");
        router = flowRouter();
        router->push("/forgot-password");
        cubit = getIt().get<ForgetPasswordCubit>();
        // takeToasts() hands over the collected toasts and empties the list. Calling it last in
        // the set-up means that a test's first reading holds just what the test itself caused.
        takeToasts();
    }

    // The page state of one recovery page, as the page makes it.
    std::unique_ptr<ForgetPasswordPageState> page(ForgetPasswordPageState::Step step)
    {
        auto state = std::make_unique<ForgetPasswordPageState>();
        state->wireByModule();
        // The router and cubit are set after wireByModule(), so the page works on the fixture's
        // own objects, the ones that the tests inspect.
        state->setRouter(router.get());
        state->setCubit(cubit.get());
        state->setStep(step);
        return state;
    }

    std::unique_ptr<GoRouter> router;
    // Shared with the registry: asking getIt() again returns this same object, which is how three
    // pages can work on one set of fields.
    std::shared_ptr<ForgetPasswordCubit> cubit;
};

} // namespace

// Follows the stack through the flow: two entries at the start, three after the request, four
// after the code check. The reset closes three and opens one, which leaves 4 - 3 + 1 = 2.
TEST_F(RecoveryTest, EmailThenCodeThenNewPasswordEndsOnTheSuccessPageAboveLogin)
{
    network().on("POST", kRequest).reply(200, answer(true, "Code sent"));
    network().on("POST", kCheck).reply(200, answer(true, "The code is correct"));
    network().on("POST", kReset).reply(200, answer(true, "Your password has been changed"));

    // The page states of the earlier steps stay alive until the test ends, like pages lying lower
    // in the stack, so they still see the cubit's later states. If one of them reacted to a step
    // that is not its own, an extra route or a second request would show up below.
    auto emailPage = page(ForgetPasswordPageState::EmailStep);
    // opened() empties the cubit's fields, so it has to run before the e-mail is set; in the other
    // order the address would be lost before submit().
    emailPage->opened();
    cubit->setEmail("sara@tamsel.test");
    emailPage->submit();
    // ASSERT ends the test here if the answer does not come, because the code step builds on it
    // and would just add misleading failures.
    ASSERT_TRUE(waitForState(*cubit, "ResetPasswordRequestSuccess"));
    EXPECT_EQ(stackPaths(*router), (QStringList{"/login", "/forgot-password", "/reset-password-otp"}));

    auto codePage = page(ForgetPasswordPageState::CodeStep);
    codePage->submit("482913");
    ASSERT_TRUE(waitForState(*cubit, "ResetPasswordCheckSuccess"));
    // The code is kept in the cubit once the server has accepted it, and the reset request takes
    // it from there.
    EXPECT_EQ(cubit->code(), "482913");
    EXPECT_EQ(router->currentPath(), "/reset-password");

    auto passwordPage = page(ForgetPasswordPageState::NewPasswordStep);
    // The blanks at both ends belong to the password: all 13 characters must reach the server, so
    // a trim anywhere on the way would break the comparison of the request body.
    cubit->setPassword("  new secret ");
    cubit->setPasswordConfirmation("  new secret ");
    passwordPage->submit();
    ASSERT_TRUE(waitForState(*cubit, "ResetPasswordSuccess"));

    // Three pages closed, the success page on top of the login page.
    EXPECT_EQ(stackPaths(*router), (QStringList{"/login", "/success-page"}));
    // value<SuccessPageArgs>() gives a default-constructed object if the entry carries something
    // else, so it is the checks of title and message that prove the right arguments were passed.
    const auto args = router->top()->extra().value<SuccessPageArgs>();
    EXPECT_EQ(args.title, "Password Changed");
    EXPECT_EQ(args.message, "Password Changed Successfully, Thank You");
    // Read once for the whole flow, so the list also proves the order: one toast for each of the
    // three answers, none for the page changes.
    EXPECT_EQ(takeToasts(), (QStringList{"success: Code sent", "success: The code is correct",
                                         "success: Your password has been changed"}));

    // The code and e-mail of the earlier steps travel with the reset; passwords as typed.
    EXPECT_EQ(network().requestsTo("POST", kCheck).last().json(),
              (QJsonObject{{"code", "482913"}, {"email", "sara@tamsel.test"}}));
    EXPECT_EQ(network().requestsTo("POST", kReset).last().json(),
              (QJsonObject{{"code", "482913"},
                           {"email", "sara@tamsel.test"},
                           {"password", "  new secret "},
                           {"password_confirmation", "  new secret "}}));
    // The pages lying underneath stayed quiet: one push per step.
    EXPECT_EQ(network().requestsTo("POST", kRequest).size(), 1);
}

// Both replies repeat their text as a field error for "code". That makes the check for empty
// fieldErrors() meaningful: the error is there to be copied, and this step must leave it out.
TEST_F(RecoveryTest, WrongOrExpiredCodeShowsTheServerMessageInAToastOnly)
{
    // No request step runs here, so the code page is put on the stack by hand; without it the
    // check that the user stays on this page would have nothing to compare with.
    router->push("/reset-password-otp");
    auto codePage = page(ForgetPasswordPageState::CodeStep);
    for (const char *message : {"The verification code is incorrect",
                                "The verification code has expired. Request a new one."}) {
        SCOPED_TRACE(message);
        network().on("POST", kCheck).reply(422, answer(false, message, {{"code", message}}));
        // In the second turn the cubit still stands in ResetPasswordCheckError from the first, so
        // the state name alone cannot tell old from new. The watcher is created before submit() to
        // catch the change that this submit causes.
        NextState next(*cubit);
        codePage->submit("000000");
        ASSERT_TRUE(next.wait("ResetPasswordCheckError"));
        EXPECT_EQ(cubit->stateData().value("message").toString(), message);
        EXPECT_TRUE(cubit->fieldErrors().isEmpty()) << "nothing under the code field";
        EXPECT_EQ(cubit->code(), "") << "a refused code is not kept";
        EXPECT_EQ(router->currentPath(), "/reset-password-otp");
        EXPECT_EQ(takeToasts(), QStringList{QStringLiteral("error: ") + message});
    }
}

// No reply is registered and nothing is waited for: the page refuses an empty code within submit()
// itself, so the toast is there as soon as the call returns.
TEST_F(RecoveryTest, AnEmptyCodeIsRefusedBeforeAnyRequest)
{
    auto codePage = page(ForgetPasswordPageState::CodeStep);
    codePage->submit("");
    EXPECT_EQ(takeToasts(), QStringList{"error: Please enter the OTP sent to your email to continue"});
    EXPECT_TRUE(network().requests().isEmpty());
}

// A reply with HTTP 200 but success false has to end as an error. The cubit's tasks are called
// directly, with no page state attached, so the recorder holds the cubit's own states: one Loading
// and one Error for each of the three calls, and none from the setters in between.
TEST_F(RecoveryTest, AnswersWithSuccessFalseEndLoadingWithTheirMessage)
{
    StateRecorder recorder(*cubit);
    network().on("POST", kRequest).reply(200, answer(false, "No account with this e-mail"));
    network().on("POST", kCheck).reply(200, answer(false, "Code refused"));
    network().on("POST", kReset).reply(200, answer(false, "Reset refused", {{"password", "Too weak"}}));

    cubit->setEmail("sara@tamsel.test");
    runTask(cubit->resetPasswordRequest());
    runTask(cubit->passwordResetCheck("123456"));
    cubit->setPassword("abcdef");
    cubit->setPasswordConfirmation("abcdef");
    runTask(cubit->resetPassword());

    EXPECT_EQ(recorder.names, (QStringList{"ResetPasswordRequestLoading", "ResetPasswordRequestError",
                                           "ResetPasswordCheckLoading", "ResetPasswordCheckError",
                                           "ResetPasswordLoading", "ResetPasswordError"}));
    EXPECT_EQ(cubit->stateData().value("message").toString(), "Reset refused");
    // A refusal gives only its message: its field errors are not kept under the fields.
    EXPECT_TRUE(cubit->validateNewPasswordForm());
    // The refused reply did carry an error for "password", yet "abcdef" typed twice passes the
    // form's own checks, so nothing may be left under the field.
    EXPECT_TRUE(cubit->fieldErrors().value("password").toString().isEmpty());

    // A failed call (422) keeps the server's field errors for the fields.
    network().on("POST", kReset).reply(422, answer(false, "Invalid", {{"password", QJsonArray{"Too weak"}}}));
    runTask(cubit->resetPassword());
    // The passwords are still the valid ones from above, so a form that now fails can owe it just
    // to the server's kept error.
    EXPECT_FALSE(cubit->validateNewPasswordForm());
    // The server lists a field's errors in an array, and the field gets plain text: ["Too weak"]
    // becomes "Too weak".
    EXPECT_EQ(cubit->fieldErrors().value("password").toString(), "Too weak");
}

// Looks in three places where a code from the answer could surface: the toast, the data of the
// cubit's state and the cubit's own code.
TEST_F(RecoveryTest, ACodeSentBackInTheAnswerIsNeverShown)
{
    network().on("POST", kRequest).replyFile(200, "accounts/reset_request_with_code.json");
    auto emailPage = page(ForgetPasswordPageState::EmailStep);
    cubit->setEmail("sara@tamsel.test");
    emailPage->submit();
    ASSERT_TRUE(waitForState(*cubit, "ResetPasswordRequestSuccess"));
    const QStringList toasts = takeToasts();
    EXPECT_EQ(toasts, QStringList{"success: A password reset code has been sent to your email"});
    // contains() compares whole values, so this finds a key that holds exactly the code; a code
    // inside a longer message is caught by the exact toast text above.
    EXPECT_FALSE(cubit->stateData().values().contains(QVariant("482913")));
    EXPECT_EQ(cubit->code(), "") << "the code field is filled by the user only";
}

// The new-password step keeps the field errors of a 422 reply, but this step turns the same kind
// of reply into a toast alone. The typed address stays in the cubit, so the user can correct it.
TEST_F(RecoveryTest, FailedRequestShowsItsMessageInAToastAndKeepsTheUserOnThePage)
{
    network().on("POST", kRequest).reply(422, answer(false, "No account uses this e-mail",
                                                     {{"email", QJsonArray{"No account uses this e-mail"}}}));
    auto emailPage = page(ForgetPasswordPageState::EmailStep);
    cubit->setEmail("nobody@tamsel.test");
    emailPage->submit();
    ASSERT_TRUE(waitForState(*cubit, "ResetPasswordRequestError"));
    EXPECT_TRUE(cubit->fieldErrors().isEmpty()) << "the e-mail field checks only the address's form";
    EXPECT_TRUE(cubit->validateEmailForm()) << "the server's message is not a field error";
    EXPECT_EQ(takeToasts(), QStringList{"error: No account uses this e-mail"});
    EXPECT_EQ(router->currentPath(), "/forgot-password");
    EXPECT_EQ(cubit->email(), "nobody@tamsel.test");
}

TEST_F(RecoveryTest, FormChecksInOrder)
{
    struct Case {
        const char *password;
        const char *confirmation;
        const char *passwordError;
        const char *confirmationError;
    };
    // Each row goes one check further: empty, then length, then equality. The confirmation is
    // checked for being empty and for equality but not for length, so "abcde" typed twice gives an
    // error under the password alone.
    const Case cases[] = {
        {"", "", "Please enter your password", "Please enter your password"},
        {"abcde", "abcde", "Password should be at least 6 characters", ""},
        {"abcdef", "abcdeg", "", "Password doesn't match"},
        {" abcde", " abcde", "", ""}, // six characters as typed, blanks included
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.password);
        cubit->setPassword(c.password);
        cubit->setPasswordConfirmation(c.confirmation);
        cubit->validateNewPasswordForm();
        // A missing key gives an invalid QVariant, whose string is empty, so "" in the table means
        // no error under that field.
        EXPECT_EQ(cubit->fieldErrors().value("password").toString(), c.passwordError);
        EXPECT_EQ(cubit->fieldErrors().value("passwordConfirmation").toString(), c.confirmationError);
    }
    // "a@b" has both parts around the @ but no dot in the domain, and it is refused like the
    // others.
    for (const char *email : {"", "not-an-email", "a@b"}) {
        cubit->setEmail(email);
        EXPECT_FALSE(cubit->validateEmailForm()) << email;
        EXPECT_EQ(cubit->fieldErrors().value("email").toString(), "Please enter a valid email");
    }

    // The same cubit now answers in Arabic, so the language is looked up when the check runs and
    // not when the cubit is made.
    session().appLanguage = QStringLiteral("ar");
    cubit->setPassword("");
    cubit->validateNewPasswordForm();
    EXPECT_EQ(cubit->fieldErrors().value("password").toString(), "يرجى إدخال كلمة المرور");
}

TEST_F(RecoveryTest, OpeningTheEmailPageAgainStartsWithEmptyFields)
{
    cubit->setEmail("sara@tamsel.test");
    cubit->setCode("123456");
    cubit->setPassword("secret1");
    cubit->setPasswordConfirmation("secret1");
    // The page state is a temporary that is gone after this statement, so opened() has to finish
    // the reset by itself, and what is checked below lives in the cubit.
    page(ForgetPasswordPageState::EmailStep)->opened();
    EXPECT_EQ(cubit->email(), "");
    EXPECT_EQ(cubit->code(), "");
    EXPECT_EQ(cubit->password(), "");
    EXPECT_EQ(cubit->passwordConfirmation(), "");
    EXPECT_EQ(cubit->stateName(), "ResetValidation");
    EXPECT_EQ(getIt().get<ForgetPasswordCubit>(), cubit) << "one holder for the three pages";
}

namespace {

class ChangePasswordTest : public NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        session().appLanguage = QStringLiteral("en");
        router = flowRouter("/app-layout");
        router->push("/change-password");
        cubit = getIt().get<ChangePasswordCubit>();
        state.wireByModule(); // as its view does
        state.setRouter(router.get());
        state.setCubit(cubit.get());
        takeToasts();
    }

    // Writes straight into the cubit that the page state shares, so the next submit() works with
    // these values.
    void fill(const QString &current, const QString &next, const QString &confirmation)
    {
        cubit->setCurrentPassword(current);
        cubit->setNewPassword(next);
        cubit->setNewPasswordConfirmation(confirmation);
    }

    std::unique_ptr<GoRouter> router;
    std::shared_ptr<ChangePasswordCubit> cubit;
    // Declared last and therefore destroyed first, while the router and cubit behind its raw
    // pointers still exist.
    ChangePasswordPageState state;
};

} // namespace

// A server error that belongs to a field is shown both under the field and as a toast. The cubit
// files it under its own name "currentPassword", while the request body uses "current_password".
TEST_F(ChangePasswordTest, WrongCurrentPasswordAppearsUnderItsField)
{
    network().on("POST", kChange).replyFile(422, "accounts/wrong_current_password.json");
    fill("Tamsel@124", " brand new ", " brand new ");
    state.submit();
    ASSERT_TRUE(waitForState(*cubit, "ChangePasswordError"));
    EXPECT_EQ(cubit->fieldErrors(), (QVariantMap{{"currentPassword", "The current password is incorrect"}}));
    EXPECT_EQ(takeToasts(), QStringList{"error: The current password is incorrect"});
    EXPECT_EQ(router->currentPath(), "/change-password");
    const RecordedRequest sent = network().requestsTo("POST", kChange).last();
    EXPECT_EQ(sent.json(), (QJsonObject{{"current_password", "Tamsel@124"},
                                                    {"new_password", " brand new "},
                                                    {"new_password_confirmation", " brand new "}}));
    // An address such as /api/v2/settings/password would not end with this text, so the check
    // tells the two API bases apart.
    EXPECT_TRUE(sent.url.toString().endsWith("/api/settings/password")) << "the older API base";

    // The next press clears the server's message first.
    network().on("POST", kChange).reply(200, answer(true, "Your password has been changed"));
    fill("Tamsel@123", " brand new ", " brand new ");
    state.submit();
    // Read right after submit(), before the wait: the old message has to be gone when the request
    // starts, not when its answer comes.
    EXPECT_TRUE(cubit->fieldErrors().isEmpty());
    ASSERT_TRUE(waitForState(*cubit, "ChangePasswordSuccess"));
    EXPECT_EQ(stackPaths(*router), (QStringList{"/app-layout", "/success-page"}));
    EXPECT_EQ(router->top()->extra().value<SuccessPageArgs>().title, "Password Changed");
    EXPECT_TRUE(takeToasts().isEmpty()) << "the success page says it, no toast";
}

TEST_F(ChangePasswordTest, SuccessFalseEndsLoadingAndShowsTheMessage)
{
    network().on("POST", kChange).reply(200, answer(false, "Password change is not allowed now"));
    // These values pass the form's own checks, so the request goes out and meets the scripted
    // refusal.
    fill("Tamsel@123", "another1", "another1");
    state.submit();
    ASSERT_TRUE(waitForState(*cubit, "ChangePasswordError"));
    EXPECT_EQ(takeToasts(), QStringList{"error: Password change is not allowed now"});
    EXPECT_EQ(router->currentPath(), "/change-password");
}

TEST_F(ChangePasswordTest, FormChecksAskSixCharactersOfTheCurrentPassword)
{
    struct Case {
        const char *current, *next, *confirmation;
        QVariantMap errors;
    };
    // The fields are judged independently: with "12345" and "12346" the new password is too short
    // and the confirmation is reported as different as well, so two errors appear at once.
    const Case cases[] = {
        {"", "", "", {{"currentPassword", "Please enter your current password"},
                      {"newPassword", "Please enter your password"},
                      {"newPasswordConfirmation", "Please enter your password"}}},
        {"12345", "123456", "123456", {{"currentPassword", "Password should be at least 6 characters"}}},
        {"123456", "12345", "12346", {{"newPassword", "Password should be at least 6 characters"},
                                      {"newPasswordConfirmation", "Password doesn't match"}}},
        {"123456", "abcdef", "abcdef", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.current);
        fill(c.current, c.next, c.confirmation);
        EXPECT_EQ(cubit->validateForm(), c.errors.isEmpty());
        // The whole map is compared, so an error left over from the previous row would fail the
        // next one; the last row has to end with an empty map.
        EXPECT_EQ(cubit->fieldErrors(), c.errors);
    }
    fill("", "", "");
    state.submit();
    EXPECT_EQ(network().requestsTo("POST", kChange).size(), 0) << "an invalid form sends nothing";
}

// Two calls with the index 2 take the new password's flag from false to true and back, while the
// current password's flag stays false. Each call emits a state, even though both states have the
// same name.
TEST_F(ChangePasswordTest, VisibilityFlagsFlipOneByOne)
{
    StateRecorder recorder(*cubit);
    cubit->changePasswordVisibility(2);
    EXPECT_FALSE(cubit->currentPasswordVisible());
    EXPECT_TRUE(cubit->newPasswordVisible());
    cubit->changePasswordVisibility(2);
    EXPECT_FALSE(cubit->newPasswordVisible());
    EXPECT_EQ(recorder.names, (QStringList{"ChangePasswordVisibility", "ChangePasswordVisibility"}));
}
