// The HTTP client's limits against a loopback server that trickles, stalls or lies about its
// length: every call ends, with a failure the user can read, and never holds a large body.
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/network/network_result.h"
#include "support/loopback_http_server.h"
#include "support/run_task.h"
#include "support/test_doubles.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace tamsel;
using namespace std::chrono_literals;
using test::LoopbackAnswer;

namespace {

class HttpLimitsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        configureDependencies(PlatformEnvironment::Test);
        m_realNetwork.emplace();
    }
    void TearDown() override { m_realNetwork.reset(); }

    // Limits that end a stuck call of the tests in well under a second unless a case sets
    // its own; the stall timeout is long enough not to cut a healthy loopback answer.
    HttpRequest request(const QByteArray &path) const
    {
        HttpRequest r = HttpRequest::get(server.url(QString::fromLatin1(path)));
        r.connectTimeout = 5s;
        r.receiveTimeout = 5s;
        r.totalTimeout = 5s;
        r.maxAnswerBytes = kLimit;
        return r;
    }

    static constexpr qint64 kLimit = 64 * 1024;
    test::LoopbackHttpServer server;

private:
    std::optional<test::RealNetwork> m_realNetwork;
};

// Regression: a server announcing 2 GiB drove a call to gigabytes of memory, a byte every few
// seconds kept one open for ever (the receive timer restarted on every chunk), and a silent
// server held it for the 10,000-second base timeout.
TEST_F(HttpLimitsTest, AnAnswerThatIsTooLargeOrTooSlowEndsTheCall)
{
    using Type = HttpException::Type;
    const QByteArray big(2 * kLimit, 'x');
    struct Case {
        const char *name;
        LoopbackAnswer answer;
        std::function<void(HttpRequest &)> limits;
        Type expected;
    };
    const std::vector<Case> cases = {
        {"announces 2 GiB and waits", {.body = "{", .contentLength = qint64(2) << 30, .keepOpen = true}, {},
         Type::answerTooLarge},
        {"announces one byte over the limit", {.body = "{", .contentLength = kLimit + 1, .keepOpen = true}, {},
         Type::answerTooLarge},
        {"sends more than the limit without a length", {.body = big, .sendLength = false}, {}, Type::answerTooLarge},
        {"an error page larger than the limit", {.status = 500, .body = big, .sendLength = false}, {},
         Type::answerTooLarge},
        {"trickles a byte at a time past the deadline", {.body = QByteArray(200, 'x'), .trickle = 20ms},
         [](HttpRequest &r) { r.totalTimeout = 300ms; }, Type::receiveTimeout},
        {"stalls after part of the body", {.body = "{\"a\":", .contentLength = 100, .keepOpen = true},
         [](HttpRequest &r) { r.receiveTimeout = 200ms; }, Type::receiveTimeout},
        {"never answers, with only the deadline set", {.silent = true},
         [](HttpRequest &r) {
             r.connectTimeout = 0ms;
             r.receiveTimeout = 0ms;
             r.totalTimeout = 300ms;
         },
         Type::connectionTimeout},
    };
    int index = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray path = "/case" + QByteArray::number(index++);
        server.on(path, c.answer);
        HttpRequest r = request(path);
        if (c.limits)
            c.limits(r);
        try {
            test::runTask(HttpClient(test::network()).fetch(r));
            ADD_FAILURE() << "the call succeeded";
        } catch (const HttpException &e) {
            EXPECT_EQ(e.type(), c.expected) << e.what();
            EXPECT_FALSE(e.response().has_value());
            // What the user reads: a size failure says so, a timeout means no usable connection.
            const NetworkExceptions shown = NetworkExceptions::getDioException(e);
            EXPECT_FALSE(NetworkExceptions::getErrorMessage(shown).isEmpty()) << shown;
            EXPECT_EQ(shown, c.expected == Type::answerTooLarge
                                 ? NetworkExceptions::answerTooLarge()
                                 : NetworkExceptions::noInternetConnection());
        }
    }
}

TEST_F(HttpLimitsTest, AnAnswerWithinTheLimitsArrivesWhole)
{
    const QByteArray exact = "\"" + QByteArray(kLimit - 2, 'y') + "\"";
    server.on("/exact", LoopbackAnswer::ok(exact));
    server.on("/unannounced", {.body = exact, .sendLength = false});
    server.on("/slow-but-steady", {.body = "[1,2,3]", .trickle = 30ms});
    for (const QByteArray path : {"/exact", "/unannounced", "/slow-but-steady"}) {
        SCOPED_TRACE(path.constData());
        HttpRequest r = request(path);
        r.receiveTimeout = 1s; // longer than the gap between two bytes
        const HttpResponse answer = test::runTask(HttpClient(test::network()).fetch(r));
        EXPECT_EQ(answer.rawBody, path == "/slow-but-steady" ? QByteArray("[1,2,3]") : exact);
    }
}

// A download may be large, but the error page it gets instead is held in memory: only a
// message's worth of it is taken.
TEST_F(HttpLimitsTest, ADownloadKeepsOnlyASmallErrorAnswer)
{
    QTemporaryDir dir;
    server.on("/small-error", {.status = 404, .body = R"({"message":"gone"})"});
    server.on("/huge-error", {.status = 500, .body = QByteArray(2 << 20, ' '), .sendLength = false});
    HttpRequest r = request("/unused");
    r.maxAnswerBytes = qint64(512) << 20;
    const auto failureOf = [&](const char *path) {
        try {
            test::runTask(HttpClient(test::network()).download(server.url(path), dir.filePath("file"), r));
        } catch (const HttpException &e) {
            return NetworkExceptions::getDioException(e);
        }
        return NetworkExceptions::unexpectedError();
    };
    EXPECT_EQ(failureOf("/small-error"), NetworkExceptions::conflict("gone"));
    EXPECT_EQ(failureOf("/huge-error"), NetworkExceptions::answerTooLarge());
    EXPECT_FALSE(QFile::exists(dir.filePath("file")));
}

// The deadline covers the whole call: hops of a redirect do not each get a fresh one.
TEST_F(HttpLimitsTest, RedirectsShareOneDeadline)
{
    server.on("/hop", {.status = 302, .headers = "Location: /slow\r\n"});
    server.on("/slow", {.body = QByteArray(100, 'x'), .trickle = 20ms});
    HttpRequest r = request("/hop");
    r.totalTimeout = 300ms;
    try {
        test::runTask(HttpClient(test::network()).fetch(r));
        ADD_FAILURE() << "the call succeeded";
    } catch (const HttpException &e) {
        EXPECT_EQ(e.type(), HttpException::Type::receiveTimeout) << e.what();
    }
    EXPECT_EQ(server.seen.size(), 2);
}

// Regression: "file:" and "qrc:" addresses were fetched like web ones, so any readable file
// could be copied into a download or an answer.
TEST_F(HttpLimitsTest, OnlyWebAddressesAreFetched)
{
    server.on("/ok", LoopbackAnswer::ok("{}"));
    const struct {
        QString address;
        bool fetched;
    } cases[] = {
        {server.url("/ok"), true},
        {server.url("/ok").replace("http:", "HTTP:"), true},
        {"file:///etc/hostname", false},
        {"qrc:/assets/config/tamsel.ini", false},
        {":/assets/config/tamsel.ini", false},
        {"ftp://127.0.0.1/x", false},
        {"data:text/plain,hello", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        const auto result = test::runTask(guardNetworkCall(HttpClient(test::network()).fetch(HttpRequest::get(c.address))));
        EXPECT_EQ(result.isSuccess(), c.fetched);
    }
}

TEST_F(HttpLimitsTest, BackEndAnswersAreBounded)
{
    EXPECT_EQ(DioFactory(test::network()).getDio()->options().maxAnswerBytes, DioFactory::kMaxAnswerBytes);
}

// No setting can switch a limit off: a missing, zero, negative or unreadable value keeps the
// one before it.
TEST(NetworkLimitsConfiguration, OnlyPositiveValuesReplaceTheDefaults)
{
    const AppConfig defaults;
    const struct {
        const char *value;
        int stallSeconds;
        qint64 downloadBytes;
    } cases[] = {
        {"5", 5, qint64(5) << 20},
        {"0", defaults.stallTimeoutSeconds, defaults.downloadMaxBytes},
        {"-3", defaults.stallTimeoutSeconds, defaults.downloadMaxBytes},
        {"soon", defaults.stallTimeoutSeconds, defaults.downloadMaxBytes},
        {nullptr, defaults.stallTimeoutSeconds, defaults.downloadMaxBytes},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(missing)");
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.ini");
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            QTextStream out(&file);
            out << "[network]\n";
            if (c.value)
                out << "stall_timeout_seconds=" << c.value << "\ndownload_max_megabytes=" << c.value << "\n";
        }
        const AppConfig read = AppConfig::fromFile(path, defaults);
        EXPECT_EQ(read.stallTimeoutSeconds, c.stallSeconds);
        EXPECT_EQ(read.downloadMaxBytes, c.downloadBytes);
    }
    // The bundled defaults set every limit.
    const AppConfig bundled = AppConfig::fromFile(":/assets/config/tamsel.ini", AppConfig{});
    EXPECT_GT(bundled.stallTimeoutSeconds, 0);
    EXPECT_GT(bundled.fileCacheMaxBytes, 0);
}

} // namespace

// Regression: a log call that a redirect took to another address was no longer known as the
// log call there, so its failure was logged in turn, each entry holding the one before (46
// posts in two minutes, the last 302 MB).
TEST_F(HttpLimitsTest, AFailedLogCallIsNotLoggedAgainAfterARedirect)
{
    const AppConfig saved = AppConfig::instance();
    AppConfig config = saved;
    config.backendOrigin = server.origin();
    AppConfig::setInstance(config);
    server.on("/api/log_request", {.status = 307, .headers = "Location: /elsewhere/log\r\n"});
    server.on("/elsewhere/log", {.status = 500, .body = "<html>down</html>"});
    server.on("/api/v2/capsules", {.status = 500, .body = R"({"message":"down"})"});
    const auto requestsTo = [this](const QByteArray &target) {
        return std::count_if(server.seen.begin(), server.seen.end(),
                             [&](const test::LoopbackHttpServer::Seen &s) { return s.target == target; });
    };

    HttpRequest call = HttpRequest::get("/capsules");
    call.baseUrl = config.mainApiBase();
    const auto result = test::runTask(guardNetworkCall(DioFactory(test::network()).getDio()->fetch(call)));
    EXPECT_EQ(result.error(), NetworkExceptions::internalServerError("down"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return requestsTo("/elsewhere/log") > 0; }, 5000));
    QTest::qWait(500); // a log of the log's failure would be on its way by now
    AppConfig::setInstance(saved);
    EXPECT_EQ(requestsTo("/api/log_request"), 1);
    EXPECT_EQ(requestsTo("/elsewhere/log"), 1);
}
