/*
 * Follows a call from a feature's service through RestClient to a fake network and back. The
 * service builds a request with a relative path, fetchJson turns the answer into a model or
 * throws, and the repository wraps that task with guardNetworkCall so that callers get a
 * NetworkResult instead of an exception. Tests that use the service directly therefore see the
 * exceptions themselves. Joining base addresses and deriving them from the configuration are
 * tested separately, without sending a request.
 */
#include "core/config/app_config.h"
#include "core/di/service_locator.h"
#include "core/network/api_constants.h"
#include "core/network/dio_factory.h"
#include "core/network/models/general_response_model.h"
#include "core/network/models/paginate_model.h"
#include "core/network/network_result.h"
#include "core/network/rest_client.h"
#include "support/network_test.h"
#include "support/doubles/network_access_manager_provider_double.h"

using namespace tamsel;

// A blank service base keeps the client's base, and an absolute one replaces it. Anything else is
// resolved like a link on a page: "v2" against ".../api/" is appended, but "v1" against
// ".../api/v2" replaces the last segment because there is no trailing slash, and "/api" replaces
// the whole path. With an empty client base the service base is returned as it is.
TEST(RestClient, CombineBaseUrls)
{
    struct Row { QString dioBase; QString serviceBase; QString expected; };
    const Row rows[] = {
        {"https://h.test/api/v2", "", "https://h.test/api/v2"},
        {"https://h.test/api/v2", "   ", "https://h.test/api/v2"},
        {"", "https://h.test/api/v2", "https://h.test/api/v2"},
        {"https://other.test", "http://chat.test:3000", "http://chat.test:3000"},
        {"https://h.test/api/", "v2", "https://h.test/api/v2"},
        {"https://h.test/api/v2", "/api", "https://h.test/api"},
        {"https://h.test/api/v2", "v1", "https://h.test/api/v1"},
        {"", "/api", "/api"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(RestClient::_combineBaseUrls(row.dioBase, row.serviceBase), row.expected)
            << row.dioBase.toStdString() << " + " << row.serviceBase.toStdString();
}

namespace {

// The shape of a feature's REST client and repository.
class ExampleService {
public:
    virtual ~ExampleService() = default;
    virtual QCoro::Task<GeneralResponseModel> addVictory(QString note) = 0;
    virtual QCoro::Task<QJsonObject> getCapsules(std::optional<int> page) = 0;
};

// RestClient is a private base, so its request helpers stay out of reach of the code that holds
// the service.
class ExampleServiceImpl final : public ExampleService, RestClient {
public:
    using RestClient::RestClient;
    QCoro::Task<GeneralResponseModel> addVictory(QString note) override
    {
        // Not a coroutine itself: the request is built from the note right away and the task of
        // fetchJson is handed on.
        return fetchJson<GeneralResponseModel>(HttpRequest::post("/victory", QJsonObject{{"note", note}}));
    }
    QCoro::Task<QJsonObject> getCapsules(std::optional<int> page) override
    {
        // A missing page is passed as an invalid QVariant, which leaves the parameter out of the
        // address; the test below checks that no query is sent at all.
        return fetchJson<QJsonObject>(HttpRequest::get("/capsules", {{"page", page ? QVariant(*page) : QVariant()}}));
    }
    // A model that reads itself from the answer's bytes.
    QCoro::Task<PaginateModel> getPage() { return fetchJson<PaginateModel>(HttpRequest::get("/page")); }
};

class ExampleRepo {
public:
    explicit ExampleRepo(std::shared_ptr<ExampleService> service) : m_service(std::move(service)) {}
    // The guard belongs here and not in the service: it turns what the service's task throws into
    // a Failure.
    QCoro::Task<NetworkResult<GeneralResponseModel>> addVictory() { return guardNetworkCall(m_service->addVictory("x")); }

private:
    std::shared_ptr<ExampleService> m_service;
};

class RestClientTest : public test::NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        // Comes after the base SetUp so that the client is built over the network prepared there.
        repo.emplace(std::make_shared<ExampleServiceImpl>(getIt().get<DioFactory>()->getDio(), ApiConstants::mainApiBase()));
    }
    // Optional because ExampleRepo has no default constructor and its service can be built only
    // once SetUp has run.
    std::optional<ExampleRepo> repo;
};

} // namespace

TEST_F(RestClientTest, SendsToTheServiceBaseAndParsesTheModel)
{
    // Routes are matched on the full path, while the service names just "/victory"; the "/api/v2"
    // part has to come from the base address.
    network().on("POST", "/api/v2/victory").reply(200, QJsonObject{{"success", true}, {"message", "Well done"}});
    network().on("GET", "/api/v2/capsules").replyFile(200, "network/capsules.json");

    const auto result = test::runTask(repo->addVictory());
    ASSERT_TRUE(result.isSuccess());
    EXPECT_EQ(result.data().message, "Well done");
    EXPECT_EQ(network().last().url.toString(), ApiConstants::mainApiBase() + "/victory");
    EXPECT_EQ(network().last().json(), (QJsonObject{{"note", "x"}}));

    // This service is built over the test network directly, yet its requests land in the same
    // fake, so last() now refers to the capsules call.
    ExampleServiceImpl service(DioFactory(test::network()).getDio(), ApiConstants::mainApiBase());
    const QJsonObject capsules = test::runTask(service.getCapsules(std::nullopt));
    EXPECT_EQ(capsules["data"].toObject()["paginate"].toObject()["total_items"], 3);
    EXPECT_FALSE(network().last().url.hasQuery());
}

// Runs real answers and transport errors through the whole chain. The same HTML gives different
// results by status: with 502 it is an unexpected error, with 200 it fails as JSON of the wrong
// shape. The empty object sent with 418 gives an error without validation details.
TEST_F(RestClientTest, ARepositoryNeverThrows)
{
    struct Row { const char *what; std::function<void(test::FakeRoute &)> answer; NetworkExceptions expected; };
    const Row rows[] = {
        {"401", [](auto &r) { r.reply(401, QJsonObject{{"message", "Unauthenticated."}}); },
         NetworkExceptions::unauthorizedRequest("Unauthenticated.")},
        {"404", [](auto &r) { r.reply(404, QJsonObject{{"message", "Missing"}}); }, NetworkExceptions::conflict("Missing")},
        {"418", [](auto &r) { r.reply(418, QJsonObject{}); },
         NetworkExceptions::defaultError("Received invalid status code: 418")},
        {"HTML error page", [](auto &r) { r.replyRaw(502, "<html>Bad Gateway</html>"); }, NetworkExceptions::unexpectedError()},
        {"HTML success page", [](auto &r) { r.replyRaw(200, "<html>Hi</html>"); },
         NetworkExceptions::unableToProcess("type 'string' is not a subtype of type 'object'")},
        {"refused", [](auto &r) { r.fail(QNetworkReply::ConnectionRefusedError); }, NetworkExceptions::noInternetConnection()},
        {"reset", [](auto &r) { r.fail(QNetworkReply::RemoteHostClosedError); }, NetworkExceptions::noInternetConnection()},
        {"TLS", [](auto &r) { r.fail(QNetworkReply::SslHandshakeFailedError); }, NetworkExceptions::unexpectedError()},
        {"aborted", [](auto &r) { r.fail(QNetworkReply::OperationCanceledError); }, NetworkExceptions::requestCancelled()},
    };
    for (const Row &row : rows) {
        // Registering the route again replaces the previous row's answer.
        row.answer(network().on("POST", "/api/v2/victory"));
        // Starts as a failure that no row expects, so a call that throws and leaves the result
        // unassigned also fails the comparison below.
        NetworkResult<GeneralResponseModel> result = Failure{NetworkExceptions::formatException()};
        EXPECT_NO_THROW(result = test::runTask(repo->addVictory())) << row.what;
        EXPECT_EQ(result, NetworkResult<GeneralResponseModel>(Failure{row.expected})) << row.what;
    }
}

// A model read from the answer's bytes gives what QJsonDocument's reading gives, for JSON
// the byte reader leaves to QJsonDocument too, and fails the same way on what is no object.
TEST_F(RestClientTest, AModelReadFromTheBytesReadsAsTheParsedAnswerDoes)
{
    const PaginateModel page{true, 2, 5, 48};
    QByteArray longPage = R"({"hasMore":true,"current":2,"total":5,"total_items":48,"filler":")";
    // The filler alone is as long as the threshold constant, so the whole body is longer than it.
    // The model has no such key, so the filler must not affect the result.
    longPage += QByteArray(kOffThreadAnswerBytes, 'x') + "\"}";
    const struct {
        const char *what;
        QByteArray body;
    } readable[] = {
        {"plain JSON", R"({"hasMore":true,"current":2,"total":5,"total_items":48})"},
        {"an escape only QJsonDocument takes", R"({"hasMore":true,"current":2,"total":5,"total_items":48,"n":"\q"})"},
        {"a key given twice", R"({"current":9,"hasMore":true,"current":2,"total":5,"total_items":48})"},
        {"a page long enough to be built off the interface thread", longPage},
    };
    ExampleServiceImpl service(DioFactory(test::network()).getDio(), ApiConstants::mainApiBase());
    // The bodies differ but have to give the same page. Where "current" is given twice, 9 and then
    // 2, the later value wins.
    for (const auto &c : readable) {
        network().on("GET", "/api/v2/page").replyRaw(200, c.body, "application/json");
        EXPECT_EQ(test::runTask(service.getPage()), page) << c.what;
    }
    const struct {
        const char *what;
        QByteArray body;
    } unreadable[] = {
        {"an HTML page", "<html>Hi</html>"},
        {"an array", "[1,2]"},
        {"an empty body", ""},
    };
    // These are sent as application/json with status 200, so only the body can cause the failure.
    // The service is called without the repository's guard, which lets JsonTypeError reach the
    // test.
    for (const auto &c : unreadable) {
        network().on("GET", "/api/v2/page").replyRaw(200, c.body, "application/json");
        EXPECT_THROW(test::runTask(service.getPage()), JsonTypeError) << c.what;
    }
}

TEST_F(RestClientTest, WithoutAFakeNothingLeavesTheMachine)
{
    // A client over a fresh test environment's network, which no test has pointed anywhere.
    configureDependencies(PlatformEnvironment::Test);
    // The repository has to be built anew: the one from SetUp still holds a client over the
    // fixture's network.
    repo.emplace(std::make_shared<ExampleServiceImpl>(getIt().get<DioFactory>()->getDio(), ApiConstants::mainApiBase()));
    EXPECT_EQ(test::runTask(repo->addVictory()).error(), NetworkExceptions::noInternetConnection());
}

TEST(ApiConstants, AddressesFromTheConfiguration)
{
    // The configuration is shared by the whole process, so it is saved here and put back at the
    // end; otherwise later tests would run with these addresses.
    const AppConfig saved = AppConfig::instance();
    AppConfig config = saved;
    config.backendOrigin = QStringLiteral("https://api.example.test");
    config.chatHost = QStringLiteral("chat.example.test");
    AppConfig::setInstance(config);
    EXPECT_EQ(ApiConstants::mainApiBase(), "https://api.example.test/api/v2");
    EXPECT_EQ(ApiConstants::olderApiBase(), "https://api.example.test/api");
    EXPECT_EQ(ApiConstants::chatServerBase(), "http://chat.example.test:3000");
    EXPECT_EQ(ApiConstants::errorLogUrl(), "https://api.example.test/api/log_request");
    // A book's path is relative and still needs a base address, while the certificate's address
    // below is already complete.
    EXPECT_EQ(ApiConstants::downloadBook("5"), "/books/5/download");
    EXPECT_EQ(ApiConstants::downloadCertificate("9"), "https://api.example.test/api/v2/certificates/9/download");
    AppConfig::setInstance(saved);
}
