/*
 * Exercises the file cache, its download helper and the JSON overwrite functions against servers
 * on the loopback, and checks both the returned results and the files left in the cache directory.
 * The fixture sets up the dependencies before each test and takes the cache and the helper from
 * the container; downloads are coroutine tasks that runTask drives to their result. Failures are
 * expected as FileCacheError, with no entry for the address afterwards. The last test stands apart
 * from the fixture and checks that the download limits follow the application configuration.
 */
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/helpers/cache_manager_helper.h"
#include "core/helpers/json_file_cache_service.h"
#include "core/platform/file_cache/file_cache.h"
#include "support/loopback_http_server.h"
#include "support/run_task.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tamsel;
using namespace std::chrono_literals;

namespace {

// A tiny HTTP server on the loopback: "/missing" answers 404, "/cut" announces a megabyte
// and closes after 64 KiB of it, every other path answers 200 with the body
// "content of <path>". Counts the requests.
class LocalHttpServer {
public:
    LocalHttpServer()
    {
        // No port is given, so the system picks a free one and url() has to read it back from the
        // server.
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            // Several connections can be waiting when the signal arrives, so the loop takes them
            // until nextPendingConnection() returns null.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // TCP may deliver a request in pieces. They are collected per socket, and
                    // nothing is answered or counted until the blank line that ends the headers
                    // has arrived.
                    m_buffers[socket] += socket->readAll();
                    if (!m_buffers[socket].contains("\r\n\r\n"))
                        return;
                    ++requests;
                    // The request line "GET /pictures/1.png HTTP/1.1" split at spaces has the path
                    // at index 1; value() gives an empty array instead of failing when there is no
                    // such part.
                    const QByteArray path = m_buffers[socket].split(' ').value(1);
                    if (path == "/cut") {
                        // Only 65536 of the announced 1048576 bytes are sent, so the client sees
                        // the connection close with 983040 bytes still owed.
                        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1048576\r\n\r\n" + QByteArray(65536, 'x'));
                        socket->disconnectFromHost();
                        return;
                    }
                    const bool missing = path == "/missing";
                    const QByteArray body = missing ? QByteArray("not here") : "content of " + path;
                    socket->write((missing ? "HTTP/1.1 404 Not Found\r\n" : "HTTP/1.1 200 OK\r\n") +
                                  QByteArray("Content-Length: ") + QByteArray::number(body.size()) +
                                  "\r\nConnection: close\r\n\r\n" + body);
                    // disconnectFromHost() lets the bytes already written go out before it closes,
                    // so the answer is not truncated here.
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    int requests = 0;

private:
    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

// A file that cannot be opened reads as empty, so a comparison with the expected non-empty content
// fails instead of crashing.
QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FileCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before the two get() calls, which resolve what is registered here.
        configureDependencies(PlatformEnvironment::Test);
        files = getIt().get<FileCache>();
        helper = getIt().get<CacheManagerHelper>();
    }
    // The local file of the address, downloaded into the cache first when it is not there.
    QString cacheFile(const QString &url) { return test::runTask(helper->cacheFile(url)); }

    std::shared_ptr<FileCache> files;
    std::shared_ptr<CacheManagerHelper> helper;
};

TEST_F(FileCacheTest, JsonIsWrittenOnlyOverAFileThatIsCached)
{
    const QString url = "https://cdn.example.org/articles/offline.json";
    // Nothing is cached for this address yet, so neither write may create an entry.
    JsonFileCacheService::cacheAndOverrideJsonData(*helper, url, QJsonObject{{"ar", 1}});
    EXPECT_FALSE(files->getFileFromCache(url).has_value());
    EXPECT_FALSE(JsonFileCacheService::saveFileContent(*helper, url, "{}").has_value());

    files->putFile(url, "old");
    JsonFileCacheService::cacheAndOverrideJsonData(*helper, url, QJsonObject{{"ar", 1}, {"en", "text"}});
    const auto cached = files->getFileFromCache(url);
    ASSERT_TRUE(cached.has_value());
    // Compares parsed objects, so key order and whitespace in the written file do not matter.
    EXPECT_EQ(QJsonDocument::fromJson(contentOf(cached->filePath)).object(), (QJsonObject{{"ar", 1}, {"en", "text"}}));

    JsonFileCacheService::clearCachedJsonFile(*helper, url);
    EXPECT_FALSE(files->getFileFromCache(url).has_value());
}

TEST_F(FileCacheTest, DownloadsOnceAndReportsAFailedDownload)
{
    LocalHttpServer server;
    const QString url = server.url("/pictures/1.png");

    const QString first = cacheFile(url);
    const QString second = cacheFile(url);
    // The count stays at 1 only if the second call was answered from the cache.
    EXPECT_EQ(server.requests, 1);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first.endsWith(".png"));
    EXPECT_EQ(contentOf(first), "content of /pictures/1.png");

    EXPECT_EQ(helper->checkCachedFile(url)->filePath, first);
    helper->removeFile(url);
    EXPECT_FALSE(helper->checkCachedFile(url).has_value());

    const QString missing = server.url("/missing");
    // The 404 answer carries a body, "not here", which must not be stored as if it were the
    // picture.
    EXPECT_THROW(cacheFile(missing), FileCacheError);
    EXPECT_FALSE(helper->checkCachedFile(missing).has_value());
}

TEST_F(FileCacheTest, ADownloadCutShortLeavesNoFileBehind)
{
    LocalHttpServer server;
    const QString cut = server.url("/cut");
    EXPECT_THROW(cacheFile(cut), FileCacheError);
    EXPECT_FALSE(files->getFileFromCache(cut).has_value());
    EXPECT_TRUE(QDir(files->directory()).entryList(QDir::Files).isEmpty()); // no partial file
}

// Regression: a picture list could name "file:" or "qrc:" addresses, and the cache copied
// whatever local file they named into itself.
TEST_F(FileCacheTest, OnlyWebAddressesAreDownloaded)
{
    LocalHttpServer server;
    QTemporaryDir dir;
    QFile secret(dir.filePath("secret.png"));
    // The file really exists and is readable, so a refusal below comes from the kind of address
    // and not from a missing file.
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("private");
    secret.close();
    const struct {
        QString address;
        bool accepted;
    } cases[] = {
        {server.url("/pictures/2.png"), true},
        {QUrl::fromLocalFile(secret.fileName()).toString(), false},
        {"qrc:/assets/config/tamsel.ini", false},
        {":/assets/config/tamsel.ini", false},
        {"ftp://127.0.0.1/1.png", false},
        {"data:image/png;base64,AAAA", false},
        {"http:///no-host.png", false},
        {"/pictures/2.png", false},
    };
    FileCache &cache = *files;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        if (c.accepted) {
            EXPECT_EQ(contentOf(test::runTask(cache.getSingleFile(c.address)).filePath), "content of /pictures/2.png");
        } else {
            EXPECT_THROW(test::runTask(cache.getSingleFile(c.address)), FileCacheError);
            EXPECT_FALSE(cache.getFileFromCache(c.address).has_value());
        }
    }
    // The one file belongs to the accepted first row; the seven refused addresses added nothing.
    EXPECT_EQ(QDir(cache.directory()).entryList(QDir::Files).size(), 1);

    // Nor does a web address reach a local file through a redirect.
    test::LoopbackHttpServer redirecting;
    // The requested address is an ordinary http one, so the refusal has to come from how the
    // redirect target is handled.
    redirecting.on("/moved.png", {.status = 302, .headers = "Location: " + QUrl::fromLocalFile(secret.fileName()).toEncoded() + "\r\n"});
    EXPECT_THROW(test::runTask(cache.getSingleFile(redirecting.url("/moved.png"))), FileCacheError);
    EXPECT_EQ(QDir(cache.directory()).entryList(QDir::Files).size(), 1);
}

// Regression: the cache's downloads had no time or size limit, so one stuck picture address
// held up the pre-caching of every picture after it, and a lying server filled the disk.
TEST_F(FileCacheTest, AStuckTooSlowOrTooLargeDownloadFailsAndTheNextOneStillRuns)
{
    test::LoopbackHttpServer server;
    server.on("/silent.png", {.silent = true});
    // Sends 3 of 1000 announced bytes and then keeps the connection open, which leaves the client
    // waiting for data.
    server.on("/stalled.png", {.body = "PNG", .contentLength = 1000, .keepOpen = true});
    // Data keeps coming at 20 ms steps, well inside the 200 ms stall timeout, so it is the 500 ms
    // deadline that has to end this download.
    server.on("/trickle.png", {.body = QByteArray(100, 'x'), .trickle = 20ms});
    // The cast keeps the shift in 64 bits: 2 << 30 is 2147483648, one more than a 32-bit int can
    // hold.
    server.on("/huge.png", {.body = "PNG", .contentLength = qint64(2) << 30, .keepOpen = true});
    // Without an announced length, the limit of 102400 bytes can only be noticed while the 204800
    // bytes arrive.
    server.on("/endless.png", {.body = QByteArray(200 * 1024, 'x'), .sendLength = false});
    server.on("/fine.png", test::LoopbackAnswer::ok("PNG fine"));

    FileCache &cache = *files;
    FileCacheLimits limits;
    limits.stallTimeout = 200ms;
    limits.deadline = 500ms;
    limits.maxBytes = 100 * 1024;
    cache.setLimits(limits);
    for (const char *path : {"/silent.png", "/stalled.png", "/trickle.png", "/huge.png", "/endless.png"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(test::runTask(cache.getSingleFile(server.url(path))), FileCacheError);
        EXPECT_FALSE(cache.getFileFromCache(server.url(path)).has_value());
    }
    EXPECT_TRUE(QDir(cache.directory()).entryList(QDir::Files).isEmpty()); // no partial file
    // Uses the same cache after five failures, which shows that none of them blocks later
    // downloads.
    EXPECT_EQ(contentOf(test::runTask(cache.getSingleFile(server.url("/fine.png"))).filePath), "PNG fine");
}

TEST(FileCacheLimitsTest, ComeFromTheConfiguration)
{
    // A copy, not a reference, so the original values survive setInstance() and can be put back.
    const AppConfig saved = AppConfig::instance();
    AppConfig config = saved;
    config.stallTimeoutSeconds = 9;
    config.fileCacheDeadlineSeconds = 40;
    config.fileCacheMaxBytes = 1234;
    AppConfig::setInstance(config);
    const FileCacheLimits limits = FileCacheLimits::fromConfig();
    // Restored before the checks, so other tests in the process see the former configuration
    // whatever the outcome; limits already holds its own values.
    AppConfig::setInstance(saved);
    EXPECT_EQ(limits.stallTimeout, std::chrono::seconds(9));
    EXPECT_EQ(limits.deadline, std::chrono::seconds(40));
    EXPECT_EQ(limits.maxBytes, 1234);
}

} // namespace
