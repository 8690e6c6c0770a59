// The intake questionnaire: step checks, the thirteen answers and the reactions.
#include "core/utilities/app_session.h"
#include "shared/account/profile_reloader.h"
#include "features/users_questions/presentation/users_questions_cubit.h"
#include "features/users_questions/presentation/users_questions_page_state.h"
#include "flow_support.h"
#include "support/network_test.h"
#include "support/signed_in_user.h"

using namespace tamsel;
using namespace tamsel::users_questions;
using namespace tamsel::test;

namespace {

// Takes the three-step intake questionnaire from its first answer to the request that saves it.
// The page state's next() checks the current step in the cubit and moves on, or sends the answers
// from step three. On success the page state reloads the profile, shows the message and closes the
// page; after a refusal the step and the answers stay. The app language and the account's gender
// are shared state that decides the labels, so the fixture sets both before each test.
const QString kAnswers = QStringLiteral("/api/v2/answer-questions");

// Tells the two kinds of load apart in one number: a total of 1 proves a single ordinary load,
// while 101 would mean that one of each kind ran.
class CountingReloader final : public ProfileReloader {
public:
    void loadProfile(bool justSignedIn) override { reloads += justSignedIn ? 100 : 1; }
    int reloads = 0; // a load as after a sign-in counts 100
};

class QuestionnaireTest : public NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        session().appLanguage = QStringLiteral("en");
        // The Arabic labels differ by gender. "M" is the starting point from which the last test
        // switches to "F".
        test::account().restoreGender(QStringLiteral("M"));
        router = flowRouter("/forum");
        router->push("/users-questions");
        cubit = getIt().get<UsersQuestionsCubit>();
        reloader = std::make_shared<CountingReloader>();
        state.wireByModule(); // as its view does
        state.setRouter(router.get());
        // Set after wireByModule(), so the counting object is the one called when the answers have
        // been saved.
        state.setProfileReloader(reloader);
        state.setCubit(cubit.get());
        takeToasts();
    }

    // Country and nationality get different codes on purpose of the comparison: question_two
    // expects "Saudi Arabia" and question_three "Egypt", so swapping them would show in the body.
    void answerStepOne()
    {
        cubit->setAge(31);
        cubit->selectMaritalStatus("Married");
        cubit->selectCountry("EG");
        cubit->selectNationality("SA");
    }
    // The calls do not follow the question numbers: the tool is set second here but sent as
    // question_ten, and the frequency is set third but sent as question_six.
    void answerStepTwo()
    {
        cubit->selectAddictionType("Pornography Only");
        cubit->selectAddictionTool("Websites");
        cubit->selectFrequency("Never Watch");
        cubit->selectAddictionDuration("1 to 3 Years");
        cubit->selectFirstExposure("12 years");
        cubit->selectFirstExposureMethod("Internet");
    }
    void answerStepThree()
    {
        // The blanks around both free texts must not reach the server: "  Three times  " is
        // expected as "Three times" in the body.
        cubit->setQuitAttempts("  Three times  ");
        cubit->selectExperience("None");
        cubit->setDiagnosis(" Anxiety ");
    }

    std::unique_ptr<GoRouter> router;
    std::shared_ptr<UsersQuestionsCubit> cubit;
    std::shared_ptr<CountingReloader> reloader;
    UsersQuestionsPageState state;
};

} // namespace

TEST_F(QuestionnaireTest, EachStepWaitsForItsAnswers)
{
    const QStringList refused{"error: Please answer all questions"};

    state.next();
    EXPECT_EQ(cubit->step(), 1);
    EXPECT_EQ(takeToasts(), refused);
    // The marital status is unanswered too, but gets no entry of its own; for it the general toast
    // is the sign.
    EXPECT_EQ(cubit->fieldErrors(), (QVariantMap{{"country", "Country is required"},
                                                 {"nationality", "Nationality is required"}}));
    answerStepOne();
    EXPECT_TRUE(cubit->fieldErrors().isEmpty()) << "a pick clears its field's error";
    state.next();
    EXPECT_EQ(cubit->step(), 2);

    answerStepTwo();
    // For this type the registry gives a new object with each get(). The fixture's cubit already
    // has the six answers of step two, so sharing it would make the check below meaningless.
    auto partial = getIt().get<UsersQuestionsCubit>();
    partial->selectAddictionType("Pornography Only");
    EXPECT_FALSE(partial->isStepComplete(2)) << "one answer of six is not enough";
    state.next();
    EXPECT_EQ(cubit->step(), 3);

    // Blanks only fail the third step.
    cubit->selectExperience("None");
    cubit->setQuitAttempts("   ");
    cubit->setDiagnosis("\t ");
    state.next();
    EXPECT_EQ(cubit->step(), 3);
    EXPECT_EQ(takeToasts(), refused);
    EXPECT_TRUE(network().requests().isEmpty());
}

TEST_F(QuestionnaireTest, SendsTheThirteenAnswersAndReloadsTheProfile)
{
    network().on("POST", kAnswers).reply(200, QJsonObject{{"success", true}, {"message", "Your answers have been saved"}});
    answerStepOne();
    state.next();
    answerStepTwo();
    state.next();
    answerStepThree();
    state.next();
    ASSERT_TRUE(waitForState(*cubit, "SubmitAnswersSuccess"));

    // The whole object is compared, so a missing answer, an extra key or a changed question number
    // fails the test.
    const QJsonObject expected{{"data", QJsonObject{
        {"question_one", 31},
        {"question_two", "Saudi Arabia"},
        {"question_three", "Egypt"},
        {"question_four", "Married"},
        {"question_five", "Pornography Only"},
        {"question_six", "Never Watch"},
        {"question_seven", "1 to 3 Years"},
        {"question_eight", "12 years"},
        {"question_nine", "Internet"},
        {"question_ten", "Websites"},
        {"question_eleven", "Three times"},
        {"question_twelve", "None"},
        {"question_thirteen", "Anxiety"},
    }}};
    EXPECT_EQ(network().last().json(), expected);
    EXPECT_TRUE(answerOf(network().last().json(), "question_one").isDouble()) << "the age is a JSON number";
    EXPECT_EQ(reloader->reloads, 1);
    EXPECT_EQ(stackPaths(*router), QStringList{"/forum"});
    EXPECT_EQ(takeToasts(), QStringList{"success: Your answers have been saved"});
}

TEST_F(QuestionnaireTest, ARefusalKeepsEveryAnswerOnTheThirdStep)
{
    network().on("POST", kAnswers).reply(200, QJsonObject{{"success", false}, {"message", "Please answer all questions"}});
    answerStepOne();
    answerStepTwo();
    answerStepThree();
    // Jumps to the last step without passing through next(), so the one next() that follows is the
    // one that sends.
    cubit->changeStep(3);
    state.next();
    ASSERT_TRUE(waitForState(*cubit, "SubmitAnswersError"));
    EXPECT_EQ(cubit->step(), 3);
    EXPECT_EQ(cubit->maritalStatus(), "Married");
    EXPECT_EQ(takeToasts(), QStringList{"error: Please answer all questions"});
    EXPECT_EQ(reloader->reloads, 0);
    EXPECT_EQ(router->currentPath(), "/users-questions");

    // Sent again after a network failure: the failure's text, still on step three.
    network().on("POST", kAnswers).fail(QNetworkReply::ConnectionRefusedError);
    state.next();
    ASSERT_TRUE(waitForState(*cubit, "SubmitAnswersError"));
    // The text of the network failure takes the place of the server's earlier message.
    EXPECT_EQ(cubit->stateData().value("message").toString(), "No internet connection");
}

TEST_F(QuestionnaireTest, UntouchedAgeIsFifteenAndGoingBackKeepsTheAnswers)
{
    EXPECT_EQ(answerOf(cubit->answersBody(), "question_one").toInt(), 15);
    answerStepOne();
    answerStepTwo();
    cubit->changeStep(3);
    // Three steps back from step 3 go 2, 1 and again 1: the first step is the lower limit. The two
    // next() calls below then pass without new input, because the answers were kept.
    state.back();
    state.back();
    state.back();
    EXPECT_EQ(cubit->step(), 1);
    state.next();
    state.next();
    EXPECT_EQ(cubit->step(), 3);
    EXPECT_EQ(cubit->addictionTool(), "Websites");
    EXPECT_EQ(cubit->countryText(), "Egypt");
    // An age above the limit is cut to 60 and not refused.
    cubit->setAge(99);
    EXPECT_EQ(cubit->age(), 60);
}

TEST_F(QuestionnaireTest, TheCountrySheetNeverOffersIsraelAndShowsLocalisedNames)
{
    for (const char *language : {"en", "ar"}) {
        session().appLanguage = QString::fromLatin1(language);
        const QVariantList countries = cubit->countries();
        // Guards the loop below, which would pass without checking anything if the list were
        // empty.
        EXPECT_GT(countries.size(), 200);
        for (const QVariant &country : countries)
            EXPECT_NE(country.toMap().value("code").toString(), "IL") << language;
    }
    // Refused when picked by code as well, in either letter case; the optional stays empty.
    cubit->selectCountry("IL");
    cubit->selectNationality("il");
    EXPECT_FALSE(cubit->country().has_value());
    EXPECT_FALSE(cubit->nationality().has_value());

    // Arabic: the field shows the Arabic name and the flag (where a font draws it), the
    // server gets the list's name.
    cubit->selectCountry("EG");
    EXPECT_EQ(cubit->countryText(), "مصر");
    // The flag is the pair of regional indicator symbols for E and G, which a suitable font draws
    // as one flag; where flags cannot be drawn the text is empty.
    EXPECT_EQ(cubit->countryFlag(),
              CountryList::flagsDrawable() ? QString::fromUtf8("\U0001F1EA\U0001F1EC") : QString());
    EXPECT_EQ(answerOf(cubit->answersBody(), "question_three").toString(), "Egypt");
    EXPECT_FALSE(cubit->countries("مصر").isEmpty());
}

TEST_F(QuestionnaireTest, LabelsFollowTheLanguageAndTheStoredGender)
{
    EXPECT_EQ(cubit->options("maritalStatus"), (QStringList{"Single", "Married", "Divorced", "Widowed"}));
    // The same cubit gives other labels from here on, so the options are worked out from language
    // and gender at each call.
    session().appLanguage = QStringLiteral("ar");
    EXPECT_EQ(cubit->options("maritalStatus"), (QStringList{"أعزب", "متزوج", "مطلق", "أرمل"}));
    test::account().restoreGender(QStringLiteral("F"));
    EXPECT_EQ(cubit->options("maritalStatus"), (QStringList{"عزباء", "متزوجة", "مطلقة", "ارملة"}));

    const QStringList ages = cubit->options("firstExposure");
    // The ages run from 4 to 60, both included: 60 - 4 + 1 = 57 entries.
    EXPECT_EQ(ages.size(), 57);
    EXPECT_EQ(ages.first(), "4 أعوام");
    EXPECT_EQ(cubit->ageUnit(), " عام");
    session().appLanguage = QStringLiteral("en");
    EXPECT_EQ(cubit->options("firstExposure").last(), "60 years");
    EXPECT_EQ(cubit->ageUnit(), " years");

    // An answer chosen in Arabic is sent as that Arabic label.
    session().appLanguage = QStringLiteral("ar");
    cubit->selectExperience(cubit->options("experience").last());
    EXPECT_EQ(answerOf(cubit->answersBody(), "question_twelve").toString(), "لا يوجد");
}
