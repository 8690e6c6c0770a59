#include "core/config/app_config.h"
#include "support/run_task.h"
#include "core/di/injection.h"
#include "core/di/service_locator.h"
#include "core/network/dio_factory.h"
#include "core/network/dio_interceptor.h"
#include "core/network/network_access_manager_provider.h"
#include "core/network/network_result.h"
#include "core/utilities/app_session.h"
#include "support/network_test.h"
#include "support/test_doubles.h"

#include <QTcpServer>
#include <QTcpSocket>

using namespace tamsel;

namespace {

// A plain HTTP/1.1 server on the loopback: records each request's head and answers every
// path (but the error log's) with the same status, headers and body, closing the connection
// after each answer.
class TinyHttpServer : public QObject {
public:
    struct Seen {
        QByteArray method, target;
        QMap<QByteArray, QByteArray> headers; // lower-case names
    };

    TinyHttpServer(int status, QByteArray extraHeaders, QByteArray body = "{}")
        : m_status(status), m_extra(std::move(extraHeaders)), m_body(std::move(body))
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        m_server.listen(QHostAddress::Any);
    }
    quint16 port() const { return m_server.serverPort(); }
    QList<Seen> seen;

private:
    void serve(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        Seen request;
        const QList<QByteArray> first = lines.first().trimmed().split(' ');
        request.method = first.value(0);
        request.target = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        m_buffers.remove(socket);
        // The error log of a failed call is taken and not counted.
        const bool log = request.target == "/api/log_request";
        if (!log)
            seen << request;
        const QByteArray body = log ? "{}" : m_body;
        socket->write("HTTP/1.1 " + QByteArray::number(log ? 200 : m_status) + " X\r\nContent-Type: application/json\r\n"
                      + (log ? QByteArray() : m_extra) + "Content-Length: " + QByteArray::number(body.size())
                      + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    int m_status;
    QByteArray m_extra, m_body;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

// The real network stack (not the tests' fake) against two loopback servers: the back end
// on 127.0.0.1 and a stranger reached as "localhost" (another host to the trust rule).
class HttpRedirectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        configureDependencies(PlatformEnvironment::Test);
        session() = AppSession{};
        session().sessionToken = QStringLiteral("tok-redirect");
        test::useNetwork(std::make_shared<ThreadNetworkAccessManagerProvider>());
        m_saved = AppConfig::instance();
    }
    void TearDown() override
    {
        test::useNetwork(std::make_shared<OfflineNetworkAccessManagerProvider>());
        AppConfig::setInstance(m_saved);
    }
    void trustBackEndOn(quint16 port)
    {
        AppConfig config = m_saved;
        config.backendOrigin = QStringLiteral("http://127.0.0.1:%1").arg(port);
        config.appSecret = QStringLiteral("s3cret-17-chars!!");
        config.trustedHosts = {};
        config.chatHost = QStringLiteral("chat.invalid");
        AppConfig::setInstance(config);
    }
    static void expectNoSessionHeaders(const TinyHttpServer::Seen &request)
    {
        EXPECT_FALSE(request.headers.contains("authorization")) << request.headers.value("authorization").toStdString();
        EXPECT_FALSE(request.headers.contains("x_app_secret"));
        EXPECT_FALSE(request.headers.contains("x-app_locale"));
    }

private:
    AppConfig m_saved;
};

} // namespace

// Regression: Qt's own redirect handling re-sent the first request's headers, session token
// and application secret included, to whatever host the Location named.
TEST_F(HttpRedirectTest, ARedirectToAnotherHostIsFollowedWithoutTheSessionHeaders)
{
    TinyHttpServer stranger(200, {}, R"({"landed":true})");
    for (const int status : {301, 302, 303, 307, 308}) {
        SCOPED_TRACE(status);
        const QByteArray location = "http://localhost:" + QByteArray::number(stranger.port()) + "/landing?x=1";
        TinyHttpServer backEnd(status, "Location: " + location + "\r\n");
        trustBackEndOn(backEnd.port());
        stranger.seen.clear();

        HttpRequest request = HttpRequest::get(AppConfig::instance().mainApiBase() + "/tips/app");
        request.headers.set(QStringLiteral("Authorization"), QStringLiteral("Bearer set-by-the-caller"));
        const HttpResponse answer = test::runTask(DioFactory(test::network()).getDio()->fetch(request));

        ASSERT_EQ(backEnd.seen.size(), 1);
        EXPECT_EQ(backEnd.seen.first().headers.value("authorization"), "Bearer tok-redirect");
        EXPECT_EQ(backEnd.seen.first().headers.value("x_app_secret"), "s3cret-17-chars!!");
        ASSERT_EQ(stranger.seen.size(), 1);
        EXPECT_EQ(stranger.seen.first().target, "/landing?x=1");
        expectNoSessionHeaders(stranger.seen.first());
        EXPECT_EQ(answer.data.toObject().value("landed"), true);
    }
}

TEST_F(HttpRedirectTest, ARedirectWithinTheBackEndKeepsTheSessionHeadersAndAPostBecomesAGet)
{
    TinyHttpServer backEnd(302, "Location: /api/v2/moved\r\n");
    trustBackEndOn(backEnd.port());

    // The relative Location stays on the back end's origin: the follow-up is a GET there,
    // with the headers, and answers 302 again until the redirect limit stops it.
    const auto failed = test::runTask(
        guardNetworkCall(DioFactory(test::network()).getDio()->fetch(HttpRequest::post(AppConfig::instance().mainApiBase() + "/x",
                                                                         QJsonObject{{"a", 1}}))));
    EXPECT_TRUE(failed.isFailure());
    ASSERT_EQ(backEnd.seen.size(), 11); // the first request and ten redirects
    EXPECT_EQ(backEnd.seen.at(0).method, "POST");
    EXPECT_EQ(backEnd.seen.at(1).method, "GET");
    EXPECT_EQ(backEnd.seen.at(1).target, "/api/v2/moved");
    EXPECT_EQ(backEnd.seen.at(1).headers.value("authorization"), "Bearer tok-redirect");
}

// Regression: a 307 or 308 to another origin repeated the request with its body (the login's
// password and push token, a diary entry) although the headers were dropped.
TEST_F(HttpRedirectTest, A307Or308WithABodyIsNotFollowedToAnotherOrigin)
{
    TinyHttpServer stranger(200, {}, R"({"landed":true})");
    for (const int status : {307, 308}) {
        SCOPED_TRACE(status);
        stranger.seen.clear();
        const QByteArray location = "http://localhost:" + QByteArray::number(stranger.port()) + "/landing";
        TinyHttpServer backEnd(status, "Location: " + location + "\r\n", R"({"message":"moved"})");
        trustBackEndOn(backEnd.port());

        const auto result = test::runTask(guardNetworkCall(DioFactory(test::network()).getDio()->fetch(
            HttpRequest::post(AppConfig::instance().mainApiBase() + "/login", QJsonObject{{"password", "p4ss"}}))));
        EXPECT_TRUE(stranger.seen.isEmpty());
        ASSERT_EQ(backEnd.seen.size(), 1);
        ASSERT_TRUE(result.isFailure());
        EXPECT_EQ(result.error(), NetworkExceptions::defaultError(QStringLiteral("Received invalid status code: %1").arg(status)));
    }
}

TEST_F(HttpRedirectTest, A307WithABodyIsFollowedWithinTheOriginWithItsBody)
{
    TinyHttpServer backEnd(307, "Location: /api/v2/moved\r\n");
    trustBackEndOn(backEnd.port());
    const QJsonObject body{{"entry", "today"}};
    test::runTask(guardNetworkCall(
        DioFactory(test::network()).getDio()->fetch(HttpRequest::post(AppConfig::instance().mainApiBase() + "/notes", body))));
    ASSERT_GE(backEnd.seen.size(), 2);
    EXPECT_EQ(backEnd.seen.at(1).method, "POST");
    EXPECT_EQ(backEnd.seen.at(1).target, "/api/v2/moved");
    EXPECT_EQ(backEnd.seen.at(1).headers.value("content-length").toInt(), jsonText(body).size());
}

TEST(TrustRule, ComparesSchemeHostAndPort)
{
    AppConfig config;
    config.backendOrigin = QStringLiteral("https://api.example.test");
    config.chatHost = QStringLiteral("chat.example.test");
    config.chatPort = 3000;
    config.chatScheme = QStringLiteral("http");
    config.trustedHosts = {QStringLiteral("cdn.example.test"), QStringLiteral("http://files.example.test:8080")};

    const struct {
        const char *url;
        bool trusted;
    } cases[] = {
        {"https://api.example.test/api/v2/x", true},
        {"https://API.example.test:443/x", true},
        {"http://api.example.test/x", false},        // plain HTTP to the back end's host
        {"https://api.example.test:8443/x", false},  // another port
        {"https://api.example.test.evil.test/x", false},
        {"https://api.example.test@evil.test/x", false},
        {"http://chat.example.test:3000/tribes", true},
        {"https://chat.example.test:3000/tribes", false}, // the chat server speaks plain HTTP here
        {"http://chat.example.test/tribes", false},        // a missing port is 80, not 3000
        {"http://chat.example.test:80/tribes", false},
        {"https://cdn.example.test/a.png", true},          // a bare trusted host means https
        {"http://cdn.example.test/a.png", false},
        {"https://cdn.example.test:8443/a.png", false},
        {"http://files.example.test:8080/b", true},
        {"http://files.example.test/b", false},
        {"https://files.example.test:8080/b", false},
        {"ftp://api.example.test/x", false},
        {"/relative/path", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(config.isTrustedUrl(QUrl(QString::fromLatin1(c.url))), c.trusted) << c.url;
}

// Regression: the application secret was held back from the chat server over plain HTTP
// while the session token went there, so a chat server that checks both (as the main API
// does) refused the room's history. A request carries all of the session headers or none.
TEST(TrustRule, RegressionTheChatServerGotTheTokenWithoutTheSecret)
{
    AppConfig config;
    config.backendOrigin = QStringLiteral("http://127.0.0.1:8088");
    config.chatHost = QStringLiteral("127.0.0.1");
    config.chatPort = 3000;
    config.appSecret = QStringLiteral("s3cret-17-chars!!");
    const AppConfig saved = AppConfig::instance();
    AppConfig::setInstance(config);
    session().sessionToken = QStringLiteral("tok-1");
    session().appLanguage = QStringLiteral("en");
    const struct {
        const char *chatScheme;
        const char *url;
        bool headers;
    } cases[] = {
        {"http", "http://127.0.0.1:3000/api/tribes/11/messages", true}, // the chat server as configured
        {"http", "http://127.0.0.1:8088/api/v2/tribes/11", true},        // the back end as configured
        {"https", "https://127.0.0.1:3000/api/fetch-tribes", true},
        {"https", "http://127.0.0.1:3000/api/fetch-tribes", false}, // not the configured chat server
        {"http", "http://127.0.0.1:3001/api/fetch-tribes", false},
        {"http", "http://chat.elsewhere.test:3000/api/fetch-tribes", false},
    };
    DioInterceptor interceptor(nullptr);
    for (const auto &c : cases) {
        AppConfig withScheme = config;
        withScheme.chatScheme = QString::fromLatin1(c.chatScheme);
        AppConfig::setInstance(withScheme);
        HttpRequest request = HttpRequest::get(QString::fromLatin1(c.url));
        request.headers.set(QStringLiteral("X_APP_SECRET"), QStringLiteral("left by the caller"));
        interceptor.onRequest(request);
        SCOPED_TRACE(std::string(c.chatScheme) + " " + c.url);
        EXPECT_EQ(request.headers.value(QStringLiteral("Authorization")),
                  c.headers ? QStringLiteral("Bearer tok-1") : QString());
        EXPECT_EQ(request.headers.value(QStringLiteral("X_APP_SECRET")), c.headers ? config.appSecret : QString());
        EXPECT_EQ(request.headers.value(QStringLiteral("X-App_Locale")), c.headers ? QStringLiteral("en") : QString());
    }
    AppConfig::setInstance(saved);
    session() = AppSession{};
}
