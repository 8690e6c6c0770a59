#include "core/di/injection.h"
#include "core/helpers/cache_manager_helper.h"
#include "core/helpers/json_file_cache_service.h"
#include "support/run_task.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

using namespace tamsel;

namespace {

// A tiny HTTP server on the loopback: "/missing" answers 404, "/cut" announces a megabyte
// and closes after 64 KiB of it, every other path answers 200 with the body
// "content of <path>". Counts the requests.
class LocalHttpServer {
public:
    LocalHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_buffers[socket] += socket->readAll();
                    if (!m_buffers[socket].contains("\r\n\r\n"))
                        return;
                    ++requests;
                    const QByteArray path = m_buffers[socket].split(' ').value(1);
                    if (path == "/cut") {
                        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1048576\r\n\r\n" + QByteArray(65536, 'x'));
                        socket->disconnectFromHost();
                        return;
                    }
                    const bool missing = path == "/missing";
                    const QByteArray body = missing ? QByteArray("not here") : "content of " + path;
                    socket->write((missing ? "HTTP/1.1 404 Not Found\r\n" : "HTTP/1.1 200 OK\r\n") +
                                  QByteArray("Content-Length: ") + QByteArray::number(body.size()) +
                                  "\r\nConnection: close\r\n\r\n" + body);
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

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FileCacheTest : public ::testing::Test {
protected:
    void SetUp() override { configureDependencies(PlatformEnvironment::Test); }
};

TEST_F(FileCacheTest, JsonIsWrittenOnlyOverAFileThatIsCached)
{
    const QString url = "https://cdn.example.org/articles/offline.json";
    JsonFileCacheService::cacheAndOverrideJsonData(url, QJsonObject{{"ar", 1}});
    EXPECT_FALSE(CacheManagerHelper::checkCachedFile(url).has_value());
    EXPECT_FALSE(JsonFileCacheService::saveFileContent(url, "{}").has_value());

    CacheManagerHelper::manager().putFile(url, "old");
    JsonFileCacheService::cacheAndOverrideJsonData(url, QJsonObject{{"ar", 1}, {"en", "text"}});
    const auto cached = CacheManagerHelper::checkCachedFile(url);
    ASSERT_TRUE(cached.has_value());
    EXPECT_EQ(QJsonDocument::fromJson(contentOf(cached->filePath)).object(), (QJsonObject{{"ar", 1}, {"en", "text"}}));

    JsonFileCacheService::clearCachedJsonFile(url);
    EXPECT_FALSE(CacheManagerHelper::checkCachedFile(url).has_value());
}

TEST_F(FileCacheTest, DownloadsOnceAndReportsAFailedDownload)
{
    LocalHttpServer server;
    const QString url = server.url("/pictures/1.png");

    const QString first = test::runTask(CacheManagerHelper::cacheFile(url));
    const QString second = test::runTask(CacheManagerHelper::cacheFile(url));
    EXPECT_EQ(server.requests, 1);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first.endsWith(".png"));
    EXPECT_EQ(contentOf(first), "content of /pictures/1.png");

    const QString missing = server.url("/missing");
    EXPECT_THROW(test::runTask(CacheManagerHelper::cacheFile(missing)), FileCacheError);
    EXPECT_FALSE(CacheManagerHelper::checkCachedFile(missing).has_value());
}

TEST_F(FileCacheTest, ADownloadCutShortLeavesNoFileBehind)
{
    LocalHttpServer server;
    const QString cut = server.url("/cut");
    EXPECT_THROW(test::runTask(CacheManagerHelper::cacheFile(cut)), FileCacheError);
    EXPECT_FALSE(CacheManagerHelper::checkCachedFile(cut).has_value());
    EXPECT_TRUE(QDir(CacheManagerHelper::manager().directory()).entryList(QDir::Files).isEmpty()); // no partial file
}

} // namespace
