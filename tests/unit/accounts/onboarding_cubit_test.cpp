/*
 * Runs the introduction from the splash request to the move to login, with faked answers and a
 * recording navigator. The fixture takes a cubit from the injector and attaches a page state to it
 * before a request starts. The cubit loads the slides and turns them into view values, while the
 * page state answers which slide comes next and whether the current one is the last. The
 * introduction ends either from the last slide or straight after an answer without slides, and
 * both ends are checked by the same helper: stored mark, session flag and one navigation.
 */
#include "accounts_test.h"
#include "features/onboarding/presentation/onboarding_cubit.h"
#include "features/onboarding/presentation/onboarding_page_state.h"
#include "l10n/localization_helper.h"
#include "support/state_recorder.h"

#include <QNetworkReply>

using namespace tamsel;
using namespace tamsel::onboarding;
using namespace tamsel::test;

namespace {

class OnboardingTest : public AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        cubit = getIt().get<OnboardingCubit>();
        pageState.setCubit(cubit.get());
    }

    // Expects exactly one navigation since the case began, so a second finish fails too. The
    // ASSERT guards calls[0], but it leaves just this helper: the calling test goes on to its next
    // line or case.
    void expectIntroFinished()
    {
        EXPECT_EQ(stored(SecureStorageKeys::isFirstTime), QString("1"));
        EXPECT_FALSE(session().isFirstTime);
        ASSERT_EQ(navigator.calls.size(), 1);
        EXPECT_EQ(navigator.calls[0].op, "pushAndRemoveUntil");
        EXPECT_EQ(navigator.calls[0].location, "/login");
    }

    std::shared_ptr<OnboardingCubit> cubit;
    OnboardingPageState pageState;
};

TEST_F(OnboardingTest, SlidesLoadInTheOrderGiven)
{
    network().on("GET", "/api/splashes").replyFile(200, "accounts/splashes.json");
    StateRecorder states(*cubit);

    runTask(cubit->getOnboarding());

    EXPECT_EQ(states.names, (QStringList{"GetOnboardingDataLoading", "GetOnboardingDataSuccess"}));
    EXPECT_TRUE(network().last().query().isEmpty());
    // The size is asserted first because the lines below index the list directly.
    ASSERT_EQ(cubit->slideCount(), 3);
    EXPECT_EQ(cubit->onboardingList()[0].id, 3);
    EXPECT_EQ(cubit->onboardingList()[2].sort, QString("2"));
    const QVariantList slides = cubit->slideValues();
    EXPECT_EQ(slides[0].toMap().value("image"), "http://127.0.0.1:1/static/slides/3.svg");
    EXPECT_EQ(slides[0].toMap().value("isSvg"), true);
    EXPECT_EQ(slides[1].toMap().value("isSvg"), false);
    EXPECT_EQ(slides[2].toMap().value("isSvg"), true);
    EXPECT_TRUE(navigator.calls.isEmpty()) << "slides to show: the introduction stays";
}

// Regression: the pictures' captions are drawn inside them and a screen reader read nothing: each
// picture is named by the caption the answer gives, or by its place, in the session's language.
TEST_F(OnboardingTest, EachPictureIsNamedByItsCaptionOrItsPlace)
{
    network().on("GET", "/api/splashes").replyFile(200, "accounts/splashes.json");
    runTask(cubit->getOnboarding());
    const struct {
        const char *language;
        QStringList names;
    } cases[] = {{"en", {"Win the daily battle", "Picture 2 of 3", "Picture 3 of 3"}},
                 {"ar", {"Win the daily battle", "الصورة 2 من 3", "الصورة 3 من 3"}}};
    // The slides are loaded once and slideValues() is read again after the switch, so names must
    // be worked out at reading time. Places count from 1: the slide at index 1 of three becomes
    // "Picture 2 of 3". A caption from the answer stays the same in both languages.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        session().appLanguage = QString::fromLatin1(c.language);
        LocalizationHelper::instance()->notifyLanguageChanged();
        QStringList names;
        for (const QVariant &slide : cubit->slideValues())
            names.append(slide.toMap().value("name").toString());
        EXPECT_EQ(names, c.names);
    }
    // The localization helper is a shared instance, so English is put back and announced for the
    // tests that follow.
    session().appLanguage = QStringLiteral("en");
    LocalizationHelper::instance()->notifyLanguageChanged();
}

// Nothing to show ends the introduction at once, and no spinner stays.
TEST_F(OnboardingTest, NothingToShowGoesStraightToLogin)
{
    // A missing list counts as an empty one and both are successes, while a refusal is an error
    // although its HTTP status is 200. The final state differs, but the introduction must end in
    // all four cases.
    const struct {
        const char *name;
        std::function<void(FakeRoute &)> answer;
        const char *state;
    } cases[] = {
        {"no connection", [](FakeRoute &r) { r.fail(QNetworkReply::HostNotFoundError); }, "GetOnboardingDataError"},
        {"empty list", [](FakeRoute &r) { r.reply(200, QJsonObject{{"success", true}, {"data", QJsonArray{}}}); },
         "GetOnboardingDataSuccess"},
        {"no list", [](FakeRoute &r) { r.reply(200, QJsonObject{{"success", true}}); }, "GetOnboardingDataSuccess"},
        {"refused", [](FakeRoute &r) { r.reply(200, QJsonObject{{"success", false}, {"message", "Closed"}}); },
         "GetOnboardingDataError"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        startCase();
        // The mark and the flag go back to a first start. Otherwise the "1" left by the previous
        // case would satisfy expectIntroFinished() without this case having done anything.
        getIt().get<SecureStorageHelper>()->removeData(QString::fromLatin1(SecureStorageKeys::isFirstTime));
        session().isFirstTime = true;
        c.answer(network().on("GET", "/api/splashes"));
        // A new cubit and page state carry no slides or state over from the case before. They are
        // joined before the request, and nobody calls next(): the answer alone must end the
        // introduction.
        auto fresh = getIt().get<OnboardingCubit>();
        OnboardingPageState state;
        state.setCubit(fresh.get());

        runTask(fresh->getOnboarding());

        EXPECT_EQ(fresh->stateName(), c.state);
        expectIntroFinished();
    }
}

// next() gives the index to move to: 1 from slide 0 of three. On index 2 there is no further
// slide, so it gives -1 and finishes the introduction.
TEST_F(OnboardingTest, NextAndSkipWalkTheSlides)
{
    network().on("GET", "/api/splashes").replyFile(200, "accounts/splashes.json");
    runTask(cubit->getOnboarding());

    EXPECT_FALSE(pageState.isLastPage());
    EXPECT_EQ(pageState.next(), 1);
    EXPECT_EQ(pageState.lastIndex(), 2) << "skip moves to the last slide without finishing";
    EXPECT_TRUE(navigator.calls.isEmpty());

    pageState.setCurrentIndex(2);
    EXPECT_TRUE(pageState.isLastPage());
    EXPECT_EQ(pageState.next(), -1) << "Get Started";
    expectIntroFinished();
}

// With one slide the last index is 0, which is also the starting index, so the last page is
// reached without a move.
TEST_F(OnboardingTest, OneSlideStartsOnTheLastPage)
{
    network().on("GET", "/api/splashes").reply(200, QJsonObject{
        {"success", true}, {"data", QJsonArray{QJsonObject{{"id", 1}, {"image", "http://x.test/1.png"}}}}});
    runTask(cubit->getOnboarding());
    EXPECT_TRUE(pageState.isLastPage());
}

} // namespace
