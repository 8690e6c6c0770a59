// The questions holder, the support tabs and the help roulette.
#include "core/di/service_locator.h"
#include "features/help/presentation/help_cubit.h"
#include "features/help/presentation/help_page_state.h"
#include "features/support/presentation/faq_cubit.h"
#include "features/support/presentation/support_cubit.h"
#include "support/network_test.h"
#include "support/run_task.h"
#include "support/state_recorder.h"

#include <QSignalSpy>

using namespace tamsel;
using namespace tamsel::help;
using namespace tamsel::support;
using namespace tamsel::test;

namespace {

const QString kFaq = QStringLiteral("/api/v2/FAQ");
const QString kCard = QStringLiteral("/api/v2/card");

using FaqCubitTest = NetworkTest;

// Both lists come from the same path. Only the type=guests parameter tells them apart, so each
// request's query is checked along with the list it fills.
TEST_F(FaqCubitTest, MembersAndGuestsListsStayApart)
{
    network().on("GET", kFaq).replyFile(200, "side_pages/faqs.json");
    auto cubit = getIt().get<FaqCubit>();
    EXPECT_EQ(cubit.get(), getIt().get<FaqCubit>().get()) << "one holder for the process";
    // The holder is shared by the process, so the recorder watches the same object that any other
    // user of the registry gets.
    StateRecorder states(*cubit);

    runTask(cubit->getFAQs());
    EXPECT_FALSE(network().last().query().hasQueryItem("type"));
    ASSERT_EQ(cubit->faqs().size(), 2);
    EXPECT_EQ(cubit->faqsModel()->value(1, "answer"), "") << "an absent answer shows as empty text";
    EXPECT_TRUE(cubit->guestFaqs().isEmpty());

    network().on("GET", kFaq).replyFile(200, "side_pages/guest_faqs.json");
    runTask(cubit->getGuestFAQs());
    EXPECT_EQ(network().last().query().queryItemValue("type"), "guests");
    EXPECT_EQ(cubit->guestFaqs().size(), 1);
    EXPECT_EQ(cubit->faqs().size(), 2) << "loading the guests' list leaves the members' list alone";
    // Both loads emit the same state names. A listener cannot tell from the state which list
    // changed and has to look at the lists or their statuses.
    EXPECT_EQ(states.names, (QStringList{"GetFAQsLoading", "GetFAQsSuccess", "GetFAQsLoading", "GetFAQsSuccess"}));
}

// The first load fills the list and the two that follow fail in different ways. Failed describes
// the last attempt only, so it can stand beside two entries that are still shown.
TEST_F(FaqCubitTest, AFailedLoadKeepsTheList)
{
    auto cubit = getIt().get<FaqCubit>();
    network().on("GET", kFaq).replyFile(200, "side_pages/faqs.json")
        .reply(200, QJsonObject{{"success", false}, {"message", "no"}})
        .reply(500, QJsonObject{{"message", "down"}});
    runTask(cubit->getFAQs());
    EXPECT_EQ(cubit->faqsStatus(), LoadStatus::Loaded);
    // The names only label the failure output. Which failure happens is decided by the order of
    // the answers registered above.
    for (const char *what : {"refused", "server failure"}) {
        runTask(cubit->getFAQs());
        EXPECT_TRUE(cubit->isIn<GetFAQsError>()) << what;
        EXPECT_EQ(cubit->faqs().size(), 2) << what;
        EXPECT_EQ(cubit->faqsStatus(), LoadStatus::Failed) << what;
        EXPECT_EQ(cubit->guestFaqsStatus(), LoadStatus::Idle) << "the guests' list is not touched";
    }
}

// Choosing the tab that is already selected still emits, so a listener may not take ChangeTab as
// proof that the index changed.
TEST(SupportCubitTest, ChangeTabKeepsTheIndexAndEmitsEachTime)
{
    SupportCubit cubit(nullptr); // the tabs open no link
    StateRecorder states(cubit);
    cubit.changeTab(1);
    cubit.changeTab(1);
    EXPECT_EQ(cubit.selectedTab(), 1);
    EXPECT_EQ(states.names, (QStringList{"ChangeTab", "ChangeTab"}));
}

class HelpTest : public NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        cubit = getIt().get<HelpCubit>();
    }
    std::shared_ptr<HelpCubit> cubit;
};

TEST_F(HelpTest, TheRouletteSpinsWhileTheCardIsDrawn)
{
    // The delay leaves the draw unfinished long enough to see the roulette spinning before the
    // card is there.
    network().on("GET", kCard).replyFile(200, "side_pages/card.json").after(std::chrono::milliseconds(30));
    StateRecorder states(*cubit);
    auto drawing = cubit->getCard();
    EXPECT_TRUE(cubit->isSpinning());
    runTask(std::move(drawing));
    EXPECT_TRUE(cubit->isSpinning()) << "the page stops it after the card arrives";
    ASSERT_TRUE(cubit->isIn<GetCardSuccess>());
    EXPECT_EQ(cubit->stateAs<GetCardSuccess>()->card.title, "Move now");
    EXPECT_EQ(states.names, (QStringList{"GetCardLoading", "GetCardSuccess"}));
}

// No page is attached here, so the holder itself has to stop the roulette on failure. After a
// success it leaves that to the page.
TEST_F(HelpTest, AFailedCallStopsTheRouletteAndLeavesTheButton)
{
    network().on("GET", kCard).fail(QNetworkReply::ConnectionRefusedError);
    runTask(cubit->getCard());
    EXPECT_FALSE(cubit->isSpinning());
    EXPECT_TRUE(cubit->isIn<GetCardError>());
    EXPECT_TRUE(cubit->isBtnVisible());
}

// Follows the whole sequence: the card arrives, the button hides, the roulette stops after a
// delay, then the card is shown and the button returns.
TEST_F(HelpTest, ThePageStopsThenShowsTheCardAndTheButtonAgain)
{
    HelpPageState page;
    // The delays are cut to 40 and 20 ms to keep the test quick. The 2000 ms wait below is only an
    // upper limit and ends as soon as the signal comes.
    page.setProperty("spinStopDelay", 40);
    page.setProperty("dialogDelay", 20);
    // The page has to be attached before the card is drawn, because it is the page that reacts to
    // the success.
    page.setCubit(cubit.get());
    QSignalSpy shown(&page, &HelpPageState::showCard);
    network().on("GET", kCard).replyFile(200, "side_pages/card.json");

    runTask(cubit->getCard());
    EXPECT_FALSE(cubit->isBtnVisible()) << "the button hides while the roulette slows down";
    // The card is here but the stop delay has not run out, so the roulette must still be turning.
    EXPECT_TRUE(cubit->isSpinning());
    ASSERT_TRUE(shown.wait(2000));
    EXPECT_FALSE(cubit->isSpinning());
    EXPECT_EQ(shown.at(0).at(0).toString(), "Move now");
    EXPECT_EQ(shown.at(0).at(1).toString(), "Walk for ten minutes.\nDrink a glass of water.");
    EXPECT_TRUE(cubit->isBtnVisible());
}

TEST_F(HelpTest, AClosedPageLeavesNothingPending)
{
    HelpPageState page;
    page.setProperty("spinStopDelay", 20);
    page.setProperty("dialogDelay", 10);
    page.setCubit(cubit.get());
    QSignalSpy shown(&page, &HelpPageState::showCard);
    network().on("GET", kCard).replyFile(200, "side_pages/card.json");

    runTask(cubit->getCard());
    // The card has arrived and the page's delays are running, so dispose has to cancel work that
    // is already scheduled.
    page.dispose();
    // The two delays add up to 30 ms, so 200 ms without a signal is long enough to show that
    // nothing was left running.
    EXPECT_FALSE(shown.wait(200)) << "no card opens after the page is gone";
}

// The answer reports success but carries no card, and the holder treats that as an error. The
// page's usual delays play no part, so the roulette has stopped and the button is visible right
// after the load.
TEST_F(HelpTest, AnAnswerWithoutACardStopsTheRouletteOnThePage)
{
    HelpPageState page;
    page.setCubit(cubit.get());
    network().on("GET", kCard).reply(200, QJsonObject{{"success", true}, {"message", "none"}});
    runTask(cubit->getCard());
    EXPECT_TRUE(cubit->isIn<GetCardError>());
    EXPECT_FALSE(cubit->isSpinning());
    EXPECT_TRUE(cubit->isBtnVisible());
}

TEST(HelpBulletsTest, FourExplanationsInTheCurrentLanguage)
{
    const QStringList bullets = HelpCubit::helpBullets();
    ASSERT_EQ(bullets.size(), 4);
    // The wording depends on the current language, so only the number of texts and that none is
    // empty are checked.
    for (const QString &b : bullets)
        EXPECT_FALSE(b.isEmpty());
}

} // namespace
