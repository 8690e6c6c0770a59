// The static pages and the app manual: repositories and state holders against canned
// back-end answers.
#include "core/di/service_locator.h"
#include "features/manual/data/repo/app_manual_repo.h"
#include "features/manual/presentation/app_manual_cubit.h"
#include "features/static/data/repo/static_repository.h"
#include "features/static/presentation/static_pages_cubit.h"
#include "support/network_test.h"
#include "support/state_recorder.h"

using namespace tamsel;
using namespace tamsel::manual;
using namespace tamsel::static_pages;
using test::StateRecorder;

namespace {

// Body of the 500 answers in both failure tables; the static page has to show its message instead
// of a general one.
const QJsonObject kServerDown{{"success", false}, {"message", "Server is down"}};

// A test first sets the answers on network(), then starts a load; the repositories from the
// registry send their requests there. Setting an answer after the load has started would be too
// late.
class StaticPagesTest : public test::NetworkTest {
protected:
    // The holder as the "/static-page" route builds it: over the registry's repository.
    std::shared_ptr<StaticPagesCubit> staticCubit()
    {
        // Each call gives a new holder, so no state passes from one table row to the next.
        return std::make_shared<StaticPagesCubit>(getIt().get<StaticRepository>());
    }
};

} // namespace

TEST_F(StaticPagesTest, TermsAndPrivacyAskTheirOwnPathWithoutQuery)
{
    network().on("GET", "/api/v2/page/terms").replyFile(200, "static/page_terms.json");
    network().on("GET", "/api/v2/page/privacy").replyFile(200, "static/page_without_content.json");
    auto repository = getIt().get<StaticRepository>();

    // runTask drives the coroutine to its end and hands back its value, so the lines below see the
    // finished result.
    const auto terms = test::runTask(repository->getTerms());
    // The result is asserted first because data() is read from it next.
    ASSERT_TRUE(terms.isSuccess());
    EXPECT_TRUE(terms.data().success);
    EXPECT_EQ(terms.data().message, "ok");
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(terms.data().data, (StaticPageModel{"Terms and Conditions", "<h2>Terms</h2><p>Be kind.</p>"}));
    // Has to come before the privacy call, since last() is the most recent request.
    EXPECT_TRUE(network().last().url.query().isEmpty()) << "the absent page kind is not sent";

    const auto privacy = test::runTask(repository->getPrivacy());
    ASSERT_TRUE(privacy.isSuccess());
    EXPECT_EQ(privacy.data().message, "") << "an absent message reads as empty";
    EXPECT_EQ(privacy.data().data, (StaticPageModel{"Privacy Policy", ""}));
    EXPECT_EQ(network().last().path(), "/api/v2/page/privacy");
}

TEST_F(StaticPagesTest, CubitKeepsThePageOnSuccess)
{
    network().on("GET", "/api/v2/page/terms").replyFile(200, "static/page_terms.json");
    auto cubit = staticCubit();
    EXPECT_EQ(cubit->stateName(), "StaticPagesInitial");
    EXPECT_FALSE(cubit->page());
    // Attached after construction, so the initial state is not among the recorded names, only the
    // changes the load makes.
    StateRecorder states(*cubit);

    test::runTask(cubit->getTerms());
    EXPECT_EQ(states.names, (QStringList{"GetStaticLoading", "GetStaticSuccess"}));
    EXPECT_EQ(cubit->content(), "<h2>Terms</h2><p>Be kind.</p>");
}

TEST_F(StaticPagesTest, PageWithoutContentShowsAnEmptyPage)
{
    network().on("GET", "/api/v2/page/privacy").replyFile(200, "static/page_without_content.json");
    auto cubit = staticCubit();
    test::runTask(cubit->getPrivacy());
    EXPECT_EQ(cubit->stateName(), "GetStaticSuccess");
    // content() is "" both for an empty page and for no page at all; only page() tells the two
    // apart.
    ASSERT_TRUE(cubit->page());
    EXPECT_EQ(cubit->content(), "");
}

// A failed load ends in a failure state that carries the text for the user. The server's own
// message wins where there is one, even with status 200; a lost connection and an answer without
// page or message get fixed texts.
TEST_F(StaticPagesTest, FailuresCarryTheTextToShow)
{
    struct Row {
        const char *name;
        std::function<void(test::FakeRoute &)> answer;
        QString message;
    };
    const Row rows[] = {
        {"server failure", [](test::FakeRoute &r) { r.reply(500, kServerDown); }, "Server is down"},
        {"no internet", [](test::FakeRoute &r) { r.fail(QNetworkReply::ConnectionRefusedError); }, "No internet connection"},
        // A refused answer has no page; it ends the loading with its message.
        {"refused answer", [](test::FakeRoute &r) { r.reply(200, QJsonObject{{"success", false}, {"message", "Not now"}}); }, "Not now"},
        {"answer without page", [](test::FakeRoute &r) { r.reply(200, QJsonObject{{"success", true}}); }, "Something went wrong"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The same path is set again for each row, so the loop relies on the newest answer being
        // the one served.
        row.answer(network().on("GET", "/api/v2/page/terms"));
        auto cubit = staticCubit();
        StateRecorder states(*cubit);
        test::runTask(cubit->getTerms());
        EXPECT_EQ(states.names, (QStringList{"GetStaticLoading", "GetStaticFailure"}));
        // stateAs gives a pointer that is checked before use, as the current state could be of
        // another type.
        const auto *failure = cubit->stateAs<GetStaticFailure>();
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->message, row.message);
        EXPECT_EQ(cubit->content(), "");
    }
}

TEST_F(StaticPagesTest, ManualKeepsTheInstructionsInOrder)
{
    network().on("GET", "/api/v2/instructions").replyFile(200, "static/instructions.json");
    auto cubit = getIt().get<AppManualCubit>();
    EXPECT_EQ(cubit->stateName(), "AppManualInitial");
    StateRecorder states(*cubit);

    test::runTask(cubit->getInstructions());
    EXPECT_EQ(states.names, (QStringList{"GetInstructionsLoading", "GetInstructionsSuccess"}));
    // Stops the test before the indexing below if the list is shorter.
    ASSERT_EQ(cubit->instructions().size(), 3);
    EXPECT_EQ(cubit->instructions()[0],
              (InstructionModel{2, "Joining a tribe", "<p>Send a join request.</p>", "http://localhost/static/icons/tribe.svg"}));
    // The ids arrive as 2, 1, 3, so sorting by id anywhere on the way would show here.
    EXPECT_EQ(cubit->instructions()[1].id, 1);
    EXPECT_EQ(cubit->instructions()[2], (InstructionModel{3, "", "", ""})) << "absent texts read as empty";
    EXPECT_EQ(cubit->instructionList().size(), 3);
}

TEST_F(StaticPagesTest, ManualFailuresAllEndEmpty)
{
    struct Row {
        const char *name;
        std::function<void(test::FakeRoute &)> answer;
    };
    // The refused answer does bring a list, though an empty one, so its failure must come from the
    // success flag. The last row is the reverse: success is true, but the list is absent.
    const Row rows[] = {
        {"server failure", [](test::FakeRoute &r) { r.reply(500, kServerDown); }},
        {"no internet", [](test::FakeRoute &r) { r.fail(QNetworkReply::ConnectionRefusedError); }},
        {"refused answer", [](test::FakeRoute &r) { r.reply(200, QJsonObject{{"success", false}, {"data", QJsonArray{}}}); }},
        {"answer without list", [](test::FakeRoute &r) { r.reply(200, QJsonObject{{"success", true}}); }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        row.answer(network().on("GET", "/api/v2/instructions"));
        auto cubit = getIt().get<AppManualCubit>();
        StateRecorder states(*cubit);
        test::runTask(cubit->getInstructions());
        EXPECT_EQ(states.names, (QStringList{"GetInstructionsLoading", "GetInstructionsFailure"}));
        // Only the state and the empty list are checked here; unlike the static page, no message
        // is expected.
        EXPECT_TRUE(cubit->instructions().isEmpty());
    }
}

// Asks the repository directly, below the holder, to see which error case a refused connection is
// turned into.
TEST_F(StaticPagesTest, ManualRepositoryReportsTheFailureCase)
{
    network().on("GET", "/api/v2/instructions").fail(QNetworkReply::ConnectionRefusedError);
    const auto result = test::runTask(getIt().get<AppManualRepo>()->getInstructions());
    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(result.error(), NetworkExceptions::noInternetConnection());
}

TEST_F(StaticPagesTest, EveryLoadAsksAgain)
{
    // Each visit of the manual page has its own holder; one holder asked twice loads twice.
    network().on("GET", "/api/v2/instructions").replyFile(200, "static/instructions.json");
    auto cubit = getIt().get<AppManualCubit>();
    test::runTask(cubit->getInstructions());
    test::runTask(cubit->getInstructions());
    // Two requests show that neither the holder nor the repository behind it answers from an
    // earlier load.
    EXPECT_EQ(network().requestsTo("GET", "/api/v2/instructions").size(), 2);
    // The first holder is still alive here, so a different pointer really is a second object.
    EXPECT_NE(getIt().get<AppManualCubit>(), cubit) << "a new holder per visit";
}

TEST_F(StaticPagesTest, LeavingThePageWhileItLoadsDropsTheAnswer)
{
    // The delay keeps both answers pending while the holders are dropped below. The privacy path
    // gets the terms file because nobody is left to read the content.
    network().on("GET", "/api/v2/page/privacy").replyFile(200, "static/page_terms.json").after(std::chrono::milliseconds(30));
    network().on("GET", "/api/v2/instructions").replyFile(200, "static/instructions.json").after(std::chrono::milliseconds(30));
    auto page = staticCubit();
    auto manual = getIt().get<AppManualCubit>();
    // true selects the privacy page, the only page path with an answer here.
    page->loadPage(true);
    manual->loadInstructions();
    // Gives up the test's references while the requests are under way; an answer that still
    // reached for its holder would fail in the wait below.
    page.reset();
    manual.reset();
    // Lets the late answers arrive inside the test, not after it has ended.
    EXPECT_TRUE(network().waitUntilIdle());
    // One request for each load: dropping a holder neither prevents nor repeats its request.
    EXPECT_EQ(network().requests().size(), 2);
}
