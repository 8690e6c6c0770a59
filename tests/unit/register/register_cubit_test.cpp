/*
 * Drives the registration cubit against stubbed answers and checks its states, field messages,
 * request bodies and navigations. A typed user name waits for a pause and is then checked by a
 * request of its own, while submitting validates the form locally, posts it and navigates on
 * success. The two flows share the user name's error, so a taken name also blocks submitting.
 * Tests must stub an answer before the step that sends the request, and wait for the name check
 * before they submit.
 */
#include "core/router/page_arguments.h"
#include "core/router/root_navigator.h"
#include "features/register/data/repo/register_repository.h"
#include "features/register/domain/user_name_verifier.h"
#include "features/register/presentation/register_cubit.h"
#include "support/network_test.h"
#include "support/state_recorder.h"

#include <QSignalSpy>
#include <QTest>

using namespace tamsel;
using namespace tamsel::account;
using namespace tamsel::registration;

namespace {

const QString kRegister = QStringLiteral("/api/v2/register");
const QString kCheck = QStringLiteral("/api/v2/check_username");

// Keeps every navigation with its argument.
struct RecordingNavigator final : RootNavigator {
    // The two lists grow together, so calls[i] and extras[i] belong to the same navigation.
    QStringList calls;
    QList<QVariant> extras;
    bool hasContext() const override { return true; }
    QString currentLocation() const override { return {}; }
    void go(const QString &l, const QVariant &e) override { record("go", l, e); }
    void push(const QString &l, const QVariant &e) override { record("push", l, e); }
    void pushReplacement(const QString &l, const QVariant &e) override { record("replace", l, e); }
    void pushAndRemoveUntil(const QString &l, const QVariant &e) override { record("pushAndRemoveUntil", l, e); }
    void record(const char *op, const QString &l, const QVariant &e)
    {
        // The kind of navigation is kept in front of the path, so a test can tell "replace /otp"
        // from "push /otp".
        calls << QString::fromLatin1(op) + QLatin1Char(' ') + l;
        extras << e;
    }
};

class RegisterCubitTest : public test::NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        // Set before the cubit is created; the registration body later carries it as "device_id".
        session().deviceId = QStringLiteral("device-42");
        cubit = getIt().get<RegisterCubit>();
        cubit->setNavigator([this] { return &navigator; });
    }
    void TearDown() override
    {
        // Closed while the base class's network is still there, since the cubit may have a check
        // waiting or running.
        cubit->close();
        NetworkTest::TearDown();
    }

    // Leaves out the user name because setting it would start a check that needs a stubbed answer.
    // The passwords have outer blanks on purpose, to show that nothing trims them.
    void fillFieldsButUserName()
    {
        cubit->setFirstName(QStringLiteral("Sara"));
        cubit->setEmail(QStringLiteral("sara.new@example.com"));
        cubit->setPassword(QStringLiteral(" secret1 "));
        cubit->setPasswordConfirmation(QStringLiteral(" secret1 "));
    }
    void fillValidForm()
    {
        fillFieldsButUserName();
        // Stubbed before the name is set, as the name is what starts the check.
        network().on("POST", kCheck).reply(200, QJsonObject{{"success", true}, {"message", "ok"}});
        cubit->setUserName(QStringLiteral("sara_noor2"));
        waitForCheck();
    }

    // Lets the 800 ms debounce run out and the check answer (however late a loaded machine
    // runs the timer).
    void waitForCheck()
    {
        // The wait ends at the first signal after this point or after five seconds, and a time-out
        // isn't reported here: the caller's own checks have to notice it.
        QSignalSpy checked(cubit.get(), &RegisterCubit::userNameChecked);
        checked.wait(5000);
        network().waitUntilIdle();
    }

    // A failed ASSERT in a helper leaves only the helper, so the test goes on and its later checks
    // fail too.
    void registerAndWait()
    {
        ASSERT_TRUE(cubit->submit());
        QTRY_VERIFY_WITH_TIMEOUT(!cubit->isLoading(), 5000);
    }

    // Declared before the cubit, so it is destroyed after it: the cubit keeps a function that
    // returns this object's address.
    RecordingNavigator navigator;
    std::shared_ptr<RegisterCubit> cubit;
};

} // namespace

TEST_F(RegisterCubitTest, QuickEditsSendOneCheckForTheLastNameOnly)
{
    network().on("POST", kCheck).reply(200, QJsonObject{{"success", true}, {"message", "free"}});
    // Starts recording before the first edit, so the list below also proves that short names and
    // edits within the pause emit no state.
    test::StateRecorder states(*cubit);
    for (const char *typed : {"s", "sa", "sar", "sara"})
        cubit->setUserName(QString::fromLatin1(typed));
    // Longer than the 800 ms pause, so a check started by one of the short names would have been
    // sent by now.
    QTest::qWait(900);
    EXPECT_TRUE(network().requestsTo("POST", kCheck).isEmpty()) << "four characters start no check";

    for (const char *typed : {"sara_", "sara_n", "sara_no"})
        cubit->setUserName(QString::fromLatin1(typed));
    // Only 500 of the 800 ms have passed since the last edit, so nothing may be sent yet.
    QTest::qWait(500);
    EXPECT_TRUE(network().requestsTo("POST", kCheck).isEmpty()) << "the check waits for a pause";
    waitForCheck();

    const auto checks = network().requestsTo("POST", kCheck);
    ASSERT_EQ(checks.size(), 1);
    // Of the names with five, six and seven characters only the last is sent, because each edit
    // starts the pause again.
    EXPECT_EQ(checks.first().json(), (QJsonObject{{"user_name", "sara_no"}}));
    EXPECT_EQ(states.names, (QStringList{"VerifyUserNameLoading", "VerifyUserNameSuccess"}));
    EXPECT_TRUE(cubit->userNameAvailable());
    // The name stands between a first-strong isolate and its closing mark, so its Latin letters
    // don't decide the direction of the Arabic line.
    EXPECT_EQ(cubit->userNameStatus(), QStringLiteral("\u2068sara_no\u2069 متاح"));
    EXPECT_TRUE(cubit->userNameStatus().isRightToLeft()) << "the line reads in the language's direction";
    EXPECT_TRUE(cubit->userNameError().isEmpty());
}

// A name shortened below five characters starts nothing, and leaves the check already
// waiting for the longer name to run.
TEST_F(RegisterCubitTest, NameShortenedBeforeThePauseKeepsTheWaitingCheck)
{
    network().on("POST", kCheck).reply(200, QJsonObject{{"success", true}});
    cubit->setUserName(QStringLiteral("sara_"));
    // Four characters are too few to start a check, and they don't cancel the one waiting for
    // "sara_" either.
    cubit->setUserName(QStringLiteral("sara"));
    waitForCheck();
    const auto checks = network().requestsTo("POST", kCheck);
    ASSERT_EQ(checks.size(), 1);
    EXPECT_EQ(checks.first().json(), (QJsonObject{{"user_name", "sara_"}}));
    // The check for "sara_" succeeded, yet the error goes by what the field holds now: "sara" has
    // four characters and five are required.
    EXPECT_EQ(cubit->userNameError(), QStringLiteral("اسم المستخدم يجب أن يكون على الأقل 5 أحرف"));
}

TEST_F(RegisterCubitTest, AnAnswerWithSuccessFalseStillCountsAsFree)
{
    // The status of 200 decides, not the "success" field in the body. A taken name is reported by
    // status 422, as in the next test.
    network().on("POST", kCheck).reply(200, QJsonObject{{"success", false}, {"message", "hmm"}});
    cubit->setUserName(QStringLiteral("sara_noor2"));
    waitForCheck();
    EXPECT_TRUE(cubit->isIn<VerifyUserNameSuccess>());
    EXPECT_TRUE(cubit->userNameAvailable());
}

TEST_F(RegisterCubitTest, TakenNameMarksTheFieldUntilALaterCheckSucceeds)
{
    fillFieldsButUserName();
    // The delay keeps the loading state up long enough for the checks of the running check's
    // texts.
    network().on("POST", kCheck).replyFile(422, "register/user_name_taken.json").after(std::chrono::milliseconds(300));
    cubit->setUserName(QStringLiteral("ahmad_salem"));
    QTRY_VERIFY_WITH_TIMEOUT(cubit->isIn<VerifyUserNameLoading>(), 2000);
    EXPECT_TRUE(cubit->userNameChecking());
    EXPECT_EQ(cubit->userNameStatus(), QStringLiteral("جاري التحقق من اسم المستخدم..."));
    // The request may not be on its way yet when the check shows: wait for the check's end.
    QTRY_VERIFY_WITH_TIMEOUT(!cubit->userNameChecking(), 5000);

    ASSERT_TRUE(cubit->isIn<VerifyUserNameError>());
    EXPECT_EQ(cubit->userNameError(), QStringLiteral("This user name is taken"));
    EXPECT_FALSE(cubit->userNameAvailable());
    EXPECT_TRUE(cubit->userNameStatus().isEmpty());
    // The other fields are filled in, so the taken name alone makes submit() return false, and no
    // registration is sent.
    EXPECT_FALSE(cubit->submit()) << "the form does not validate";
    EXPECT_TRUE(network().requestsTo("POST", kRegister).isEmpty());

    // From here on the same path answers with success in place of the 422, so the new name's check
    // can clear the old error.
    network().on("POST", kCheck).reply(200, QJsonObject{{"success", true}});
    cubit->setUserName(QStringLiteral("ahmad_salem_2"));
    waitForCheck();
    EXPECT_TRUE(cubit->userNameError().isEmpty());
}

TEST_F(RegisterCubitTest, BodyCarriesTheFormAsTypedAndTheInviter)
{
    network().on("POST", kRegister).reply(200, QJsonObject{{"success", true}, {"message", "ok"}});
    // The inviter has a name but no device id; the body must then carry "inviter_device_id" as
    // null and not leave the key out.
    cubit->setInviter(InviterUserModel{QStringLiteral("ahmad_salem"), std::nullopt});
    fillValidForm();
    registerAndWait();

    // value(0) gives an empty record when no request was sent, so the comparison fails in place of
    // an access past the end of the list.
    const QJsonObject body = network().requestsTo("POST", kRegister).value(0).json();
    const QJsonObject expected{
        {"first_name", "Sara"},
        {"last_name", ""},
        {"user_name", "sara_noor2"},
        {"email", "sara.new@example.com"},
        {"password", " secret1 "},
        {"password_confirmation", " secret1 "},
        {"gender", ""},
        {"FCM", ""},
        {"device_id", "device-42"},
        {"inviter_user_name", "ahmad_salem"},
        {"inviter_device_id", QJsonValue::Null},
    };
    // Comparing whole objects also catches extra keys. Fields left unfilled, such as the last name
    // and the gender, are sent as empty texts.
    EXPECT_EQ(body, expected);
}

TEST_F(RegisterCubitTest, ChosenGenderIsSentAndNoInviterMeansNoInviterKeys)
{
    network().on("POST", kRegister).reply(200, QJsonObject{{"success", true}});
    fillValidForm();
    // The first argument is the code that is sent, the second the label that the form shows.
    cubit->selectGender(QStringLiteral("F"), QStringLiteral("Female"));
    EXPECT_EQ(cubit->genderLabel(), QStringLiteral("Female"));
    registerAndWait();
    const QJsonObject body = network().requestsTo("POST", kRegister).value(0).json();
    EXPECT_EQ(body.value("gender"), "F");
    EXPECT_FALSE(body.contains("inviter_user_name"));
    EXPECT_FALSE(body.contains("inviter_device_id"));
}

TEST_F(RegisterCubitTest, SuccessReplacesThePageByTheCodePageWithTheEmail)
{
    network().on("POST", kRegister).reply(200, QJsonObject{{"success", true}, {"message", "ok"}});
    fillValidForm();
    // Created after the form is filled, so the states of the name check don't appear in the list.
    test::StateRecorder states(*cubit);
    registerAndWait();

    EXPECT_EQ(states.names, (QStringList{"ResetValidation", "RegisterLoading", "RegisterSuccess"}));
    // The code page takes the form's place and the success page is laid on top of it, so closing
    // the success page leads to the code page and not back to the form. The assertion also guards
    // the indexes into extras.
    ASSERT_EQ(navigator.calls, (QStringList{"replace /otp", "push /success-page"}));
    EXPECT_EQ(navigator.extras[0].value<OtpArguments>().email, QStringLiteral("sara.new@example.com"));
    EXPECT_EQ(navigator.extras[1].value<SuccessPageArgs>().title, QStringLiteral("تم التسجيل بنجاح"));
}

TEST_F(RegisterCubitTest, RefusalsEndLoadingWithAMessage)
{
    struct Case {
        const char *name;
        int status;
        QJsonObject body;
        // An empty text means that the wording isn't compared; the test then only asks that there
        // is some message.
        QString message;
    };
    const Case cases[] = {
        {"success false", 200, QJsonObject{{"success", false}, {"message", "Registration is closed"}}, "Registration is closed"},
        {"server error", 500, QJsonObject{{"success", false}, {"message", "boom"}}, {}},
    };
    for (const Case &c : cases) {
        network().on("POST", kRegister).reply(c.status, c.body);
        // Both cases use the same cubit, and a refusal keeps its fields, so the form is filled in
        // the first round only.
        if (cubit->userName().isEmpty())
            fillValidForm();
        registerAndWait();
        ASSERT_TRUE(cubit->isIn<RegisterError>()) << c.name;
        EXPECT_FALSE(cubit->isLoading()) << c.name;
        if (!c.message.isEmpty()) {
            EXPECT_EQ(cubit->stateAs<RegisterError>()->message, c.message) << c.name;
        }
        EXPECT_FALSE(cubit->stateAs<RegisterError>()->message.isEmpty()) << c.name;
        // A refusal must leave the user on the form.
        EXPECT_TRUE(navigator.calls.isEmpty()) << c.name;
    }
}

// The server's field messages show under their fields until the validation is reset, and the typed
// values survive the refusal.
TEST_F(RegisterCubitTest, FieldErrorsFromTheServerStayUntilTheNextPress)
{
    network().on("POST", kRegister).replyFile(422, "register/register_invalid.json");
    fillValidForm();
    registerAndWait();

    ASSERT_TRUE(cubit->isIn<RegisterError>());
    EXPECT_EQ(cubit->firstNameError(), QStringLiteral("The first name is required."));
    EXPECT_EQ(cubit->emailError(), QStringLiteral("The email has already been taken."));
    EXPECT_EQ(cubit->passwordError(), QStringLiteral("The password is too common."));
    // The server's password message appears under the confirmation field as well.
    EXPECT_EQ(cubit->passwordConfirmationError(), QStringLiteral("The password is too common."));
    EXPECT_EQ(cubit->firstName(), QStringLiteral("Sara")) << "the fields are kept";

    // Clears the server's messages; the values themselves pass the local rules, so the form is
    // valid again without an edit.
    cubit->resetValidation();
    EXPECT_TRUE(cubit->isFormValid());
}

TEST_F(RegisterCubitTest, LocalValidationComesFirst)
{
    // An untouched form fails in all five checked fields at once, so each message below comes from
    // this one call.
    EXPECT_FALSE(cubit->submit());
    EXPECT_EQ(cubit->firstNameError(), QStringLiteral("يرجى إدخال الإسم"));
    EXPECT_EQ(cubit->userNameError(), QStringLiteral("يرجى إدخال اسم المستخدم"));
    EXPECT_EQ(cubit->emailError(), QStringLiteral("البريد الإليكتروني غير صحيح"));
    EXPECT_EQ(cubit->passwordError(), QStringLiteral("يرجى إدخال كلمة المرور"));
    EXPECT_EQ(cubit->passwordConfirmationError(), QStringLiteral("يرجى تأكيد كلمة المرور"));

    // Six characters with the two leading blanks, four without them: the text passes only because
    // the blanks count.
    cubit->setPassword(QStringLiteral("  1234"));
    // One more blank at the end makes the confirmation differ from the password, since neither is
    // trimmed before they are compared. The messages follow the edits without another submit.
    cubit->setPasswordConfirmation(QStringLiteral("  1234 "));
    EXPECT_TRUE(cubit->passwordError().isEmpty()) << "the length counts the text as typed";
    EXPECT_EQ(cubit->passwordConfirmationError(), QStringLiteral("كلمة المرور غير متطابقة"));
    EXPECT_TRUE(network().requestsTo("POST", kRegister).isEmpty());
}
