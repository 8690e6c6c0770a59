/*
 * Checks how the body of an answer becomes a JSON value or a model, and on which thread the model
 * is built. The table test calls decodeAnswerBody directly. The other tests send a request through
 * a small REST service against the faked network, and ThreadProbe records where its fromJson ran.
 * A reply has to be registered before the task that asks for it runs.
 */
#include "core/network/answer_body.h"
#include "support/run_task.h"
#include "core/network/api_constants.h"
#include "core/network/dio_factory.h"
#include "core/network/network_result.h"
#include "core/network/rest_client.h"
#include "support/network_test.h"
#include "support/doubles/network_access_manager_provider_double.h"

#include <QJsonArray>
#include <QThread>

using namespace tamsel;

TEST(AnswerDecoding, ReadsObjectsArraysAndLoneValuesAndKeepsAnythingElseAsText)
{
    struct Row { QByteArray body; QJsonValue expected; };
    // Text that is not one complete JSON value comes back unchanged as a string: "[1," is cut
    // short, and {"a":1},{"b":2} goes on after its first value. An empty or blank body reads as
    // null, not as an empty string.
    const Row rows[] = {
        {R"({"a":1})", QJsonObject{{"a", 1}}},
        {" \r\n\t[1,\"x\"] \n", QJsonArray{1, "x"}},
        {"42", 42},
        {R"( "text" )", "text"},
        {"true", true},
        {"null", QJsonValue::Null},
        {"", QJsonValue::Null},
        {" \n ", QJsonValue::Null},
        {R"({"a":1} trailing)", R"({"a":1} trailing)"},
        {R"({"a":1},{"b":2})", R"({"a":1},{"b":2})"},
        {"[1,", "[1,"},
        {"<html>Hi</html>", "<html>Hi</html>"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(decodeAnswerBody(row.body, ResponseType::json), row.expected) << row.body.constData();
    // The same three bytes stay text as plain and give null as bytes; neither type parses them.
    EXPECT_EQ(decodeAnswerBody("[1]", ResponseType::plain), QJsonValue("[1]"));
    EXPECT_TRUE(decodeAnswerBody("[1]", ResponseType::bytes).isNull());
}

namespace {

// A model that notes the thread its fromJson ran on.
struct ThreadProbe {
    QThread *builtOn = nullptr;
    qsizetype items = 0;
    static ThreadProbe fromJson(const QJsonObject &json)
    {
        return {QThread::currentThread(), json.value("items").toArray().size()};
    }
};

// The base is private, so a test reaches page() but not fetchJson.
class PageService : RestClient {
public:
    using RestClient::RestClient;
    QCoro::Task<ThreadProbe> page() { return fetchJson<ThreadProbe>(HttpRequest::get("/page")); }
};

QJsonObject pageOf(int items)
{
    QJsonArray list;
    for (int i = 0; i < items; ++i)
        list.append(QJsonObject{{"id", i}, {"title", QStringLiteral("Notification number %1").arg(i)}});
    return {{"items", list}};
}

class AnswerDecodingTest : public test::NetworkTest {};

} // namespace

TEST_F(AnswerDecodingTest, ALongPageIsBuiltOffTheInterfaceThreadAndAShortOneInPlace)
{
    PageService service(DioFactory(test::network()).getDio(), ApiConstants::mainApiBase());
    QThread *const interfaceThread = QThread::currentThread();

    network().on("GET", "/api/v2/page").reply(200, pageOf(20));
    const ThreadProbe shortPage = test::runTask(service.page());
    EXPECT_EQ(shortPage.items, 20);
    EXPECT_EQ(shortPage.builtOn, interfaceThread);

    network().on("GET", "/api/v2/page").reply(200, pageOf(5000));
    const ThreadProbe longPage = test::runTask(service.page());
    EXPECT_EQ(longPage.items, 5000);
    EXPECT_NE(longPage.builtOn, interfaceThread);
    // A probe that never went through fromJson would hold null, which also differs from the
    // interface thread.
    EXPECT_NE(longPage.builtOn, nullptr);
}

TEST_F(AnswerDecodingTest, ALongAnswerOfTheWrongShapeFailsLikeAShortOne)
{
    PageService service(DioFactory(test::network()).getDio(), ApiConstants::mainApiBase());
    QJsonArray longList;
    for (int i = 0; i < 10000; ++i)
        longList.append(QStringLiteral("entry %1").arg(i));
    // One element against 10000: the error and its text must not depend on the length of the
    // answer.
    for (const QJsonValue &body : {QJsonValue(QJsonArray{1}), QJsonValue(longList)}) {
        network().on("GET", "/api/v2/page").reply(200, body);
        const auto result = test::runTask(guardNetworkCall(service.page()));
        ASSERT_TRUE(result.isFailure());
        EXPECT_EQ(result.error(), NetworkExceptions::unableToProcess("type 'array' is not a subtype of type 'object'"));
    }
}
