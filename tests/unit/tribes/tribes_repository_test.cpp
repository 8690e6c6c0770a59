// Every endpoint of the tribes' two REST clients: method, address, query and body as sent.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/utilities/app_session.h"
#include "shared/tribes/tribes_repository.h"
#include "support/network_test.h"
#include "support/signed_in_user.h"

#include <QJsonArray>
#include <QUrlQuery>

#include <functional>

using namespace tamsel;
using namespace tamsel::test;

namespace {

// Both prefixes must agree with the configuration written in SetUp: this one is backendOrigin
// followed by /api/v2, and kChat is the chat scheme, host and port joined. Paths on the chat
// server therefore bring their own /api in each expected address.
const QString kMain = QStringLiteral("https://api.tamsel.test/api/v2");
const QString kChat = QStringLiteral("http://chat.tamsel.test:3000");

class TribesRepositoryTest : public NetworkTest {
protected:
    // The order matters: the test addresses go in first and the repository is fetched last, so it
    // is resolved with the configuration, the token and the user already in place.
    void SetUp() override
    {
        // The configuration is shared by the whole process. A copy is kept for TearDown, and the
        // changes are made on a second copy, so fields not set here keep their values.
        saved = AppConfig::instance();
        AppConfig config = saved;
        config.backendOrigin = QStringLiteral("https://api.tamsel.test");
        config.chatHost = QStringLiteral("chat.tamsel.test");
        config.chatPort = 3000;
        config.chatScheme = QStringLiteral("http");
        config.appSecret = QStringLiteral("secret-1");
        AppConfig::setInstance(config);
        NetworkTest::SetUp();
        session().sessionToken = QStringLiteral("tok-1");
        // This id comes back as user_id=42 in the queries of the tribe message calls.
        test::signInAs(42);
        repository = getIt().get<TribesRepository>();
    }
    void TearDown() override
    {
        NetworkTest::TearDown();
        // Restored after the base class has finished, so its teardown still runs under the test
        // addresses and the next test starts from the original ones.
        AppConfig::setInstance(saved);
    }

    AppConfig saved;
    std::shared_ptr<TribesRepository> repository;
};

// Runs a repository call and tells whether it succeeded.
template <class T>
bool succeeded(QCoro::Task<NetworkResult<T>> task)
{
    // A QCoro task can only be moved, hence the std::move. Reducing each result to a bool lets
    // calls with different result types share the one Call signature of the table below.
    return runTask(std::move(task)).isSuccess();
}

} // namespace

// Each row registers one reply, makes one call and compares the recorded request with the row. A
// new endpoint needs only a new row.
TEST_F(TribesRepositoryTest, EveryEndpointGoesWhereItShould)
{
    using Call = std::function<bool(TribesRepository &)>;
    const QJsonObject body{{"message_id", "m1"}};
    struct Row {
        const char *method;
        QString url;
        Call call;
        // Expected in its fully encoded form; left empty, it demands that the request carries no
        // query.
        QString query = {};
        bool sendsBody = false;
    };
    // The search row shows why the encoded form is compared: the ampersand in the name must arrive
    // as %26, or it would start a second parameter. Some rows are easy to mistake for slips:
    // rejecting a request and removing a user are GETs, updating a member's title is a GET with a
    // body, and accepting with an empty object must still send a body.
    const QList<Row> rows{
        {"GET", kChat + "/api/fetch-tribes", [](auto &r) { return succeeded(r.getTribes()); }},
        {"GET", kChat + "/api/fetch-tribes", [](auto &r) { return succeeded(r.searchTribes("نور &x")); }, "name=%D9%86%D9%88%D8%B1%20%26x"},
        {"POST", kChat + "/api/tribes/join", [&](auto &r) { return succeeded(r.requestToJoinTribe(body)); }, {}, true},
        {"GET", kChat + "/api/tribes/11/messages", [](auto &r) { return succeeded(r.getTribeMessages("11")); }, "tribe_id=11&user_id=42"},
        {"POST", kChat + "/api/tribes/11/messages", [](auto &r) { return succeeded(r.sendMessage("11", HttpFormData().addField("message", "hi"))); }, "tribe_id=11&user_id=42", true},
        {"GET", kChat + "/api/tribe-member-messages/11/7", [](auto &r) { return succeeded(r.getTribeUserMessages("11", "7")); }},
        {"POST", kChat + "/api/tribes/11/messages/react", [&](auto &r) { return succeeded(r.reactToMessage("11", body)); }, {}, true},
        {"DELETE", kChat + "/api/tribes/11/messages/react", [&](auto &r) { return succeeded(r.removeReaction("11", body)); }, {}, true},
        {"POST", kChat + "/api/tribes/11/messages/pin", [&](auto &r) { return succeeded(r.toggleMessagePin("11", body)); }, {}, true},
        {"POST", kChat + "/api/tribes/11/messages/pin/edit", [&](auto &r) { return succeeded(r.updateTribePinnedMessage("11", body)); }, {}, true},
        {"POST", kChat + "/api/tribes/accept/5", [](auto &r) { return succeeded(r.acceptJoinRequest("5", {})); }, {}, true},
        {"GET", kMain + "/tribes/11", [](auto &r) { return succeeded(r.getSingleTribe("11")); }},
        {"GET", kMain + "/helpers/pin-types", [](auto &r) { return succeeded(r.getPinTypes()); }},
        {"GET", kMain + "/tribes/11/users/7/titles", [](auto &r) { return succeeded(r.getTribeUserTitles("11", "7")); }},
        {"GET", kMain + "/topTribes", [](auto &r) { return succeeded(r.getTopTribes()); }},
        {"GET", kMain + "/reject-requests/5", [](auto &r) { return succeeded(r.rejectJoinRequest("5")); }},
        {"GET", kMain + "/removeUserFromTribe/7", [](auto &r) { return succeeded(r.removeUserFromTribe("7")); }},
        {"GET", kMain + "/updateTribeMemberTitle", [&](auto &r) { return succeeded(r.updateTribeMemberTitle(body)); }, {}, true},
        {"POST", kMain + "/report-tribe-message", [&](auto &r) { return succeeded(r.reportTribeMessage(body)); }, {}, true},
        {"POST", kMain + "/leave-tribe", [&](auto &r) { return succeeded(r.leaveTribe(body)); }, {}, true},
        {"POST", kMain + "/send-tribe-notification", [&](auto &r) { return succeeded(r.sendTribeNotification(body)); }, {}, true},
        {"POST", kMain + "/tribes", [](auto &r) { return succeeded(r.createTribe(HttpFormData().addField("name", "n"))); }, {}, true},
        {"GET", kMain + "/tribes-icons", [](auto &r) { return succeeded(r.getTribesIcons()); }},
        {"POST", kMain + "/tribes/11", [](auto &r) { return succeeded(r.updateTribe("11", HttpFormData().addField("name", "n"))); }, {}, true},
    };
    for (const Row &row : rows) {
        // Forgets the previous row's request, so that the count of one and last() below speak of
        // this row alone.
        network().clearRequests();
        // The reply carries both a success and a status flag, so the same one serves the rows of
        // either server.
        network().on(row.method, row.url).reply(200, QJsonObject{{"success", true}, {"status", true}, {"message", "ok"}});
        EXPECT_TRUE(row.call(*repository)) << row.method << " " << row.url.toStdString();
        // Stops the test here, because the checks below read the last request and mean nothing
        // unless exactly one was sent.
        ASSERT_EQ(network().requests().size(), 1) << row.url.toStdString();
        const RecordedRequest &sent = network().last();
        EXPECT_EQ(sent.method, row.method);
        EXPECT_EQ(sent.url.toString(QUrl::RemoveQuery), row.url);
        EXPECT_EQ(sent.url.query(QUrl::FullyEncoded), row.query) << row.url.toStdString();
        // Checks only whether there is a body; what it holds is compared in BodiesAreSentAsGiven.
        EXPECT_EQ(!sent.body.isEmpty(), row.sendsBody) << row.url.toStdString();
        // Both servers get the session's headers, all of them (the chat server over plain HTTP too).
        EXPECT_EQ(sent.header("Authorization"), "Bearer tok-1");
        EXPECT_EQ(sent.header("X_APP_SECRET"), "secret-1") << row.url.toStdString();
    }
    EXPECT_TRUE(network().unmatched().isEmpty());
}

TEST_F(TribesRepositoryTest, IdsArePercentEncodedPathSegmentsAndAnEmptyIdSendsNothing)
{
    // The slashes become %2F and the space %20 while the dots stay, so the whole id remains one
    // segment and cannot climb to another path.
    network().on("GET", kMain + "/tribes/a%2F..%2Fb%20c").reply(200, QJsonObject{{"success", true}});
    EXPECT_TRUE(runTask(repository->getSingleTribe("a/../b c")).isSuccess());
    // A bare question mark would end the path and begin the query, so it must arrive as %3F.
    network().on("GET", kChat + "/api/tribe-member-messages/11/%D8%B9%3Fx").reply(200, QJsonObject{});
    EXPECT_TRUE(runTask(repository->getTribeUserMessages("11", "ع?x")).isSuccess());
    EXPECT_TRUE(network().unmatched().isEmpty());

    network().clearRequests();
    EXPECT_TRUE(runTask(repository->getSingleTribe("")).isFailure());
    EXPECT_TRUE(runTask(repository->updateTribe("", HttpFormData())).isFailure());
    EXPECT_TRUE(runTask(repository->acceptJoinRequest("", {})).isFailure());
    EXPECT_TRUE(runTask(repository->reactToMessage("", {})).isFailure());
    // A failed result alone could also come from a server's answer; the empty list shows that
    // these four calls ended before anything was sent.
    EXPECT_TRUE(network().requests().isEmpty());
}

// Regression: the universal chat of a profile without an international tribe asked for no
// history ("Get Messages Failure: unexpectedError"). The room of the empty id is asked for, and
// sent to, as "/api/tribes//messages", and the server's answer is the outcome.
TEST_F(TribesRepositoryTest, TheRoomOfTheEmptyIdIsAskedForAndSentTo)
{
    // The same address answers the two methods differently, so each outcome below can be traced to
    // its own reply.
    network().on("GET", kChat + "/api/tribes//messages").reply(404, QJsonObject{{"status", false}, {"message", "Not found"}});
    network().on("POST", kChat + "/api/tribes//messages").reply(200, QJsonObject{{"status", true}, {"message", "Sent"}});
    EXPECT_TRUE(runTask(repository->getTribeMessages("")).isFailure()); // the server's refusal
    EXPECT_TRUE(runTask(repository->sendMessage("", HttpFormData().addField("content", "Salam"))).isSuccess());
    QStringList asked;
    for (const RecordedRequest &sent : network().requests()) {
        if (sent.url.host() == QUrl(kChat).host())
            asked << sent.method + " " + sent.url.path() + "?" + sent.url.query(QUrl::FullyEncoded);
    }
    // The double slash must survive, and tribe_id stays in the query with an empty value instead
    // of being dropped.
    EXPECT_EQ(asked, (QStringList{"GET /api/tribes//messages?tribe_id=&user_id=42",
                                  "POST /api/tribes//messages?tribe_id=&user_id=42"}));
}

TEST_F(TribesRepositoryTest, BodiesAreSentAsGiven)
{
    network().on("POST", kChat + "/api/tribes/join").reply(200, QJsonObject{{"status", true}});
    // The null and the message of two spaces must both arrive: nothing is dropped or trimmed on
    // the way.
    const QJsonObject join{{"tribe_id", "11"}, {"invitation_code", QJsonValue::Null}, {"message", "  "}};
    ASSERT_TRUE(runTask(repository->requestToJoinTribe(join)).isSuccess());
    EXPECT_EQ(network().last().json(), join); // the null code is kept

    network().on("DELETE", kChat + "/api/tribes/11/messages/react").reply(200, QJsonObject{{"success", true}});
    const QJsonObject reaction{{"message_id", "m1"}, {"reaction", 4}};
    ASSERT_TRUE(runTask(repository->removeReaction("11", reaction)).isSuccess());
    EXPECT_EQ(network().last().json(), reaction);

    // With the account cleared there is no user id to send, yet the call must still go out.
    test::account().clear();
    network().on("GET", kChat + "/api/tribes/11/messages").reply(200, QJsonObject{});
    ASSERT_TRUE(runTask(repository->getTribeMessages("11")).isSuccess());
    EXPECT_EQ(network().last().query().queryItemValue("user_id"), QString());
    // queryItemValue gives an empty string for an absent parameter too, so this check is what
    // proves that user_id was sent, only empty.
    EXPECT_TRUE(network().last().query().hasQueryItem("user_id"));
}

TEST_F(TribesRepositoryTest, FailuresBecomeResults)
{
    network().on("POST", kMain + "/tribes").reply(500, QJsonObject{{"message", "boom"}});
    EXPECT_TRUE(runTask(repository->createTribe(HttpFormData())).isFailure());
    // A refusal with its flag false is still an answer.
    network().on("GET", kMain + "/tribes/11").reply(200, QJsonObject{{"success", false}, {"message", "no"}});
    // The HTTP status decides success here, not the flag in the body: a 200 with success false
    // yields data, so callers have to look at the answer itself.
    const auto refused = runTask(repository->getSingleTribe("11"));
    ASSERT_TRUE(refused.isSuccess());
    EXPECT_EQ(refused.data().message, "no");
    // An answer of the wrong shape fails the call.
    network().on("GET", kChat + "/api/fetch-tribes").reply(200, QJsonObject{{"data", QJsonObject{{"tribes", "all"}}}});
    // The text "all" stands where the tribes belong; the call must fail and not pass for an empty
    // list.
    EXPECT_TRUE(runTask(repository->getTribes()).isFailure());
}
