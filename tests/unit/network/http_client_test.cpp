/*
 * Checks the back-end HTTP client against scripted answers: a test registers an answer for a verb
 * and address, sends a request through the client, then looks at the result or at the request that
 * was recorded. The fixture swaps in its own process-wide configuration before the client is built
 * and restores the old one afterwards. Successful calls return the response, while failures
 * surface either as the thrown exception or, once guarded, as the error value the rest of the app
 * sees.
 */
#include "core/config/app_config.h"
#include "core/network/api_constants.h"
#include "core/network/dio_factory.h"
#include "core/network/network_result.h"
#include "support/network_test.h"
#include "support/doubles/network_access_manager_provider_double.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

using namespace tamsel;
using namespace std::chrono_literals;

namespace {

class HttpClientTest : public test::NetworkTest {
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        // The configuration is shared by the whole process, so the old one is kept for TearDown;
        // otherwise tests run later would inherit this origin and secret.
        m_config = AppConfig::instance();
        AppConfig config = m_config;
        config.backendOrigin = QStringLiteral("https://api.example.test");
        config.appSecret = QStringLiteral("s3cret-17-chars!!");
        config.trustedHosts = {};
        AppConfig::setInstance(config);
        // Built after setInstance, so whatever the factory reads from the configuration is already
        // the test's.
        dio = DioFactory(test::network()).getDio();
    }
    void TearDown() override
    {
        NetworkTest::TearDown();
        AppConfig::setInstance(m_config);
    }

    // A failed request throws out of here as HttpException, which ends the test unless it is
    // caught.
    HttpResponse call(HttpRequest request) { return test::runTask(dio->fetch(std::move(request))); }
    // The guard turns the thrown failure into a result holding an error. Use it only for requests
    // meant to fail, since error() is read without checking for success.
    NetworkExceptions failureOf(HttpRequest request)
    {
        return test::runTask(guardNetworkCall(dio->fetch(std::move(request)))).error();
    }

    std::shared_ptr<HttpClient> dio;
    // Must keep the scheme and host of the backendOrigin set in SetUp: session headers are sent
    // only there.
    const QString api = QStringLiteral("https://api.example.test/api/v2");

private:
    AppConfig m_config;
};

} // namespace

TEST_F(HttpClientTest, SendsTheBackEndHeadersWithAnEmptyBearerWhenLoggedOut)
{
    network().on("GET", "/api/v2/tips/app").reply(200, QJsonObject{{"success", true}});
    session().appLanguage = QStringLiteral("en");

    call(HttpRequest::get(api + "/tips/app"));

    const auto &sent = network().last();
    // Logged out, the header is still sent, with the trailing space and nothing after it.
    EXPECT_EQ(sent.header("Authorization"), "Bearer ");
    EXPECT_EQ(sent.header("X_APP_SECRET"), "s3cret-17-chars!!");
    EXPECT_EQ(sent.header("X-App_Locale"), "en");
    EXPECT_EQ(sent.header("X-User-Agent"), "app");
    EXPECT_EQ(sent.header("Accept"), "application/json");
    EXPECT_EQ(sent.header("Content-Type"), "application/json");

    session().sessionToken = QStringLiteral("tok-1");
    call(HttpRequest::get(api + "/tips/app"));
    EXPECT_EQ(network().last().header("Authorization"), "Bearer tok-1"); // read at every request
}

TEST_F(HttpClientTest, SessionHeadersNeverGoToAnotherHost)
{
    session().sessionToken = QStringLiteral("tok-1");
    network().on("GET", "https://files.elsewhere.test/book.pdf").reply(200);
    network().on("GET", "http://api.example.test/api/v2/x").reply(200); // same host, plain HTTP

    call(HttpRequest::get("https://files.elsewhere.test/book.pdf"));
    HttpRequest withOwnHeader = HttpRequest::get("http://api.example.test/api/v2/x");
    // Even a token the caller sets by hand is dropped: the host is right, but over plain HTTP it
    // would travel readable.
    withOwnHeader.headers.set("Authorization", "Bearer tok-1");
    call(withOwnHeader);

    for (const auto &sent : network().requests()) {
        EXPECT_FALSE(sent.hasHeader("Authorization")) << sent.url.toString().toStdString();
        EXPECT_FALSE(sent.hasHeader("X_APP_SECRET"));
        EXPECT_FALSE(sent.hasHeader("X-App_Locale"));
        // The general headers still go out, so it is the session's headers alone that are
        // withheld.
        EXPECT_EQ(sent.header("Accept"), "application/json");
    }
}

TEST_F(HttpClientTest, DropsNullQueryValuesAndEncodesTheRest)
{
    network().on("GET", "/api/v2/posts").reply(200);
    HttpRequest request = HttpRequest::get(api + "/posts?fixed=1");
    // Two kinds of null, an empty QVariant and a JSON null, must both drop their key, while false
    // is a real value and must stay.
    request.queryParameters = {{"page", 2},           {"category", QVariant()},    {"gender", QJsonValue()},
                               {"q", "a+b & c=d é"}, {"pinned", false},           {"ids", QVariantList{1, 2}}};
    call(request);

    const QUrlQuery query = network().last().query();
    EXPECT_EQ(query.queryItemValue("fixed"), "1");
    EXPECT_EQ(query.queryItemValue("page"), "2");
    EXPECT_FALSE(query.hasQueryItem("category"));
    EXPECT_FALSE(query.hasQueryItem("gender"));
    EXPECT_EQ(query.queryItemValue("q", QUrl::FullyDecoded), "a+b & c=d é");
    // Checked in encoded form because a bare "+" is read as a space by many servers and a bare "&"
    // would end the value, making "c=d é" a parameter of its own. The é becomes its two UTF-8
    // bytes, C3 A9.
    EXPECT_TRUE(network().last().url.toEncoded().contains("q=a%2Bb%20%26%20c%3Dd%20%C3%A9"));
    EXPECT_EQ(query.queryItemValue("pinned"), "false");
    // A list repeats its key, here ids=1&ids=2.
    EXPECT_EQ(query.allQueryItemValues("ids"), (QStringList{"1", "2"}));
}

TEST_F(HttpClientTest, SendsJsonBodiesWithEveryVerb)
{
    for (const QString verb : {"POST", "PUT", "PATCH", "DELETE"}) {
        network().on(verb, "/api/v2/notes/3").reply(200, QJsonObject{{"success", true}});
        HttpRequest request = HttpRequest::post(api + "/notes/3", QJsonObject{{"title", "t"}, {"n", 1}});
        // post() serves only to attach the JSON body; the verb is then replaced, so DELETE is also
        // checked to carry one.
        request.method = verb;
        const HttpResponse response = call(request);
        EXPECT_EQ(response.data.toObject().value("success"), true);
        EXPECT_EQ(network().last().method, verb);
        EXPECT_EQ(network().last().json(), (QJsonObject{{"title", "t"}, {"n", 1}}));
    }
}

TEST_F(HttpClientTest, SendsMultipartFormsWithFieldsAndFiles)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("voice.m4a"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("AUDIO");
    // Closing flushes the bytes to disk, where the form finds them by path.
    file.close();
    network().on("POST", "/api/v2/posts").reply(201, QJsonObject{{"success", true}});

    HttpFormData form;
    form.addField("title", "Hello").addFile("voice", file.fileName()).addBytes("image", "PNG", "shot.png");
    call(HttpRequest::post(api + "/posts", form));

    const auto &sent = network().last();
    EXPECT_TRUE(sent.header("Content-Type").startsWith("multipart/form-data; boundary=")) << sent.header("Content-Type").toStdString();
    // The empty line ends a part's headers, so this match also shows that nothing follows the name
    // in a plain field.
    EXPECT_TRUE(sent.body.contains("name=\"title\"\r\n\r\nHello"));
    EXPECT_TRUE(sent.body.contains("name=\"voice\"; filename=\"voice.m4a\""));
    EXPECT_TRUE(sent.body.contains("AUDIO"));
    // No type is passed to addBytes and the three bytes are not a real image, so image/png has to
    // come from the file name.
    EXPECT_TRUE(sent.body.contains("filename=\"shot.png\"\r\nContent-Type: image/png\r\n\r\nPNG"));
}

TEST_F(HttpClientTest, ReadsTheAnswerAsJsonTextOrBytes)
{
    network().on("GET", "/api/v2/page/terms").replyRaw(200, "<p>Terms</p>", "text/html");
    network().on("GET", "/api/v2/list").reply(200, QJsonArray{QJsonValue(1)});

    EXPECT_EQ(call(HttpRequest::get(api + "/page/terms")).data, QJsonValue("<p>Terms</p>")); // not JSON: text
    EXPECT_TRUE(call(HttpRequest::get(api + "/list")).data.isArray());
    HttpRequest plain = HttpRequest::get(api + "/list");
    plain.responseType = ResponseType::plain;
    // The body is valid JSON, yet plain keeps it as the text "[1]" instead of parsing it into an
    // array.
    EXPECT_EQ(call(plain).data, QJsonValue("[1]"));
    HttpRequest bytes = HttpRequest::get(api + "/page/terms");
    bytes.responseType = ResponseType::bytes;
    const HttpResponse raw = call(bytes);
    EXPECT_TRUE(raw.data.isNull());
    EXPECT_EQ(raw.rawBody, "<p>Terms</p>");
}

TEST_F(HttpClientTest, DownloadsToAFileAndKeepsTheOldCopyOnFailure)
{
    QTemporaryDir dir;
    // The books folder does not exist yet in the fresh temporary folder, so the download has to
    // create it.
    const QString target = dir.filePath("books/7.pdf");
    // The two answers are used in order: the first download gets the 200, the second the 500.
    network().on("GET", "/api/v2/books/7/download").replyRaw(200, "%PDF-1", "application/pdf")
        .replyRaw(500, R"({"message":"broken"})", "application/json");

    test::runTask(dio->download(api + ApiConstants::downloadBook("7"), target));
    QFile first(target);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), "%PDF-1");
    // Closed before the next download, as some platforms refuse to replace a file that is open.
    first.close();

    const auto failed = test::runTask(guardNetworkCall(dio->download(api + "/books/7/download", target)));
    // The message comes from the JSON error body, so that body must be read as an answer and not
    // written over the target.
    EXPECT_EQ(failed.error(), NetworkExceptions::internalServerError("broken"));
    QFile again(target);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), "%PDF-1");
}

TEST_F(HttpClientTest, TransportFailuresMeanNoInternet)
{
    network().on("GET", "/api/v2/refused").fail(QNetworkReply::ConnectionRefusedError);
    network().on("GET", "/api/v2/unknown-host").fail(QNetworkReply::HostNotFoundError);
    network().on("GET", "/api/v2/silent").hang();

    EXPECT_EQ(failureOf(HttpRequest::get(api + "/refused")), NetworkExceptions::noInternetConnection());
    EXPECT_EQ(failureOf(HttpRequest::get(api + "/unknown-host")), NetworkExceptions::noInternetConnection());

    HttpRequest silent = HttpRequest::get(api + "/silent");
    // Overrides the client's 10,000 seconds for this request; without it the hanging answer would
    // stall the test.
    silent.connectTimeout = 30ms;
    EXPECT_EQ(failureOf(silent), NetworkExceptions::noInternetConnection());
    // The guarded error reads the same for a refusal and a timeout, so the raw exception is caught
    // to tell them apart.
    try {
        call(silent);
        ADD_FAILURE() << "no timeout";
    } catch (const HttpException &e) {
        EXPECT_EQ(e.type(), HttpException::Type::connectionTimeout);
    }
}

// A back-end client waits 10,000 seconds for a connection and between two parts of an answer,
// and sets no overall deadline.
TEST_F(HttpClientTest, WaitsTenThousandSecondsForAConnectionAndAnAnswer)
{
    EXPECT_EQ(dio->options().connectTimeout, std::chrono::seconds(10000));
    EXPECT_EQ(dio->options().receiveTimeout, std::chrono::seconds(10000));
    EXPECT_EQ(dio->options().sendTimeout, std::chrono::milliseconds(0));
    // Zero means no deadline, not one that expires at once.
    EXPECT_EQ(dio->options().totalTimeout, std::chrono::milliseconds(0));
    EXPECT_NE(DioFactory(test::network()).getDio(), dio); // a new client each time
}
