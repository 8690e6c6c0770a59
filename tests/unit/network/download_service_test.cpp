// The download service: the file lands in the documents folder under the given name,
// progress reaches the caller, and a name that would leave the folder is refused.
#include "core/network/cancel_token.h"
#include "core/network/dio_factory.h"
#include "core/network/download_service.h"
#include "core/utilities/utils.h"
#include "core/config/app_config.h"
#include "support/loopback_http_server.h"
#include "support/network_test.h"
#include "support/test_doubles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

using namespace tamsel;
using namespace tamsel::test;
using namespace std::chrono_literals;

namespace {

const QString kFile = QStringLiteral("https://files.test/book.pdf");

class DownloadServiceTest : public NetworkTest {
protected:
    std::shared_ptr<DownloadService> service() { return getIt().get<DownloadService>(); }
    FakeLocalNotifications &notifications()
    {
        return static_cast<FakeLocalNotifications &>(*getIt().get<LocalNotificationsPlugin>());
    }
};

TEST_F(DownloadServiceTest, SavesUnderTheNameReportsProgressAndReplacesAnEarlierFile)
{
    QList<QPair<qint64, qint64>> progress;
    const auto record = [&progress](qint64 received, qint64 total) { progress.append({received, total}); };
    network().on("GET", kFile).replyRaw(200, "first", "application/pdf");
    const QString path = runTask(service()->downloadFile("book.pdf", "ar", record, kFile));
    EXPECT_EQ(path, QDir(Utils::applicationDocumentsPath()).absoluteFilePath("book.pdf"));
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last().first, 5);

    // The same name again: the new file replaces the first, and no notification this time.
    network().on("GET", kFile).replyRaw(200, "second", "application/pdf");
    EXPECT_EQ(runTask(service()->downloadFile("book.pdf", "ar", {}, kFile, false)), path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "second");
    file.remove();
    EXPECT_EQ(notifications().shown.size(), 1);
}

// Regression: a notification that could not be shown made a saved file read as a failed
// download.
TEST_F(DownloadServiceTest, ASavedFileIsNotReportedFailedWhenOnlyItsNotificationFails)
{
    notifications().failShow = true;
    network().on("GET", kFile).replyRaw(200, "saved", "application/pdf");
    const QString path = runTask(service()->downloadFile("saved.pdf", "ar", {}, kFile));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "saved");
    file.remove();
    EXPECT_TRUE(notifications().shown.isEmpty());
}

// A failed re-download leaves the earlier copy whole: the answer goes to a temporary file
// that replaces the old one only once complete.
TEST_F(DownloadServiceTest, AFailedRedownloadKeepsTheEarlierCopy)
{
    network().on("GET", kFile).replyRaw(200, "complete copy", "application/pdf");
    const QString path = runTask(service()->downloadFile("kept.pdf", "ar", {}, kFile, false));
    network().on("GET", kFile).fail(QNetworkReply::RemoteHostClosedError);
    EXPECT_THROW(runTask(service()->downloadFile("kept.pdf", "ar", {}, kFile, false)), DownloadError);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "complete copy");
    file.remove();
    EXPECT_EQ(QDir(Utils::applicationDocumentsPath()).entryList(QDir::Files).filter("kept").size(), 0);
}

TEST(DownloadFileName, AnOutsideNameBecomesAPlainNameWithItsFallback)
{
    struct Case {
        const char *wanted;
        const char *expected;
    };
    const QList<Case> cases{
        {"Recovery Guide", "Recovery Guide.pdf"},
        {"../../etc/passwd", "_.._etc_passwd.pdf"},
        {"a/b\\c:d", "a_b_c_d.pdf"},
        {"Book.pdf", "Book.pdf"},
        {"..", "book-12.pdf"},
        {"", "book-12.pdf"},
        {"///", "book-12.pdf"},
        {"\u0001\u0002", "book-12.pdf"},
        {"دليل التعافي", "دليل التعافي.pdf"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.wanted);
        EXPECT_EQ(DownloadService::safeFileName(QString::fromUtf8(c.wanted), ".pdf", "book-12.pdf"), QString::fromUtf8(c.expected));
    }
    const QString longName = DownloadService::safeFileName(QString(300, QLatin1Char('x')), ".pdf", "book-12.pdf");
    EXPECT_EQ(longName.size(), 120);
    EXPECT_TRUE(longName.endsWith(".pdf"));
}

TEST_F(DownloadServiceTest, ANameThatLeavesTheDocumentsFolderIsRefusedWithoutARequest)
{
    network().on("GET", kFile).replyRaw(200, "data", "application/pdf");
    for (const char *name : {"../escape.pdf", "a/b.pdf", "..", ".", "", "a\\b.pdf"}) {
        SCOPED_TRACE(name);
        try {
            runTask(service()->downloadFile(QString::fromLatin1(name), "en", {}, kFile));
            ADD_FAILURE() << "accepted";
        } catch (const DownloadError &e) {
            EXPECT_STREQ(e.what(), "Failed to download file");
        }
    }
    EXPECT_TRUE(network().requests().isEmpty());
    EXPECT_TRUE(notifications().shown.isEmpty());
}

// Regression: a "file:" address was "downloaded" and reported as saved, with an empty file.
TEST_F(DownloadServiceTest, OnlyWebAddressesAreDownloaded)
{
    QTemporaryDir dir;
    QFile secret(dir.filePath("secret.txt"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("private");
    secret.close();
    network().on("GET", "/secret.txt").replyRaw(200, "data", "text/plain");
    for (const QString &address : {QUrl::fromLocalFile(secret.fileName()).toString(), QStringLiteral("qrc:/assets/config/tamsel.ini"),
                                   QStringLiteral(":/assets/config/tamsel.ini"), QStringLiteral("ftp://files.test/book.pdf"),
                                   QStringLiteral("/secret.txt"), QStringLiteral("https:///book.pdf")}) {
        SCOPED_TRACE(address.toStdString());
        EXPECT_THROW(runTask(service()->downloadFile("copy.txt", "en", {}, address)), DownloadError);
        EXPECT_FALSE(DownloadService::localFile("copy.txt").exists());
    }
    EXPECT_TRUE(network().requests().isEmpty());
    EXPECT_TRUE(notifications().shown.isEmpty());
}

// The real network stack against a loopback server that lies about its length or trickles.
class DownloadLimitsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        configureDependencies(PlatformEnvironment::Test);
        m_realNetwork.emplace();
        m_saved = AppConfig::instance();
        AppConfig config = m_saved;
        config.downloadMaxBytes = 1 << 20;
        config.downloadDeadlineSeconds = 1;
        config.stallTimeoutSeconds = 30;
        AppConfig::setInstance(config);
    }
    void TearDown() override
    {
        m_realNetwork.reset();
        AppConfig::setInstance(m_saved);
        DownloadService::localFile("book.pdf").remove();
    }
    FakeLocalNotifications &notifications()
    {
        return static_cast<FakeLocalNotifications &>(*getIt().get<LocalNotificationsPlugin>());
    }
    test::LoopbackHttpServer server;

private:
    std::optional<test::RealNetwork> m_realNetwork;
    AppConfig m_saved;
};

// Regression: a body announced as 2 GiB was written to the file (300 MB before it was
// stopped by hand), and a server sending a byte now and then kept the download open for ever.
TEST_F(DownloadLimitsTest, ADownloadOverTheSizeLimitOrTheDeadlineFailsAndLeavesNoFile)
{
    server.on("/huge", {.body = "%PDF", .contentLength = qint64(2) << 30, .keepOpen = true});
    server.on("/endless", {.body = QByteArray(3 << 20, 'x'), .sendLength = false});
    server.on("/trickle", {.body = QByteArray(100, 'x'), .trickle = 100ms});
    for (const char *path : {"/huge", "/endless", "/trickle"}) {
        SCOPED_TRACE(path);
        const auto service = getIt().get<DownloadService>();
        EXPECT_THROW(runTask(service->downloadFile("book.pdf", "en", {}, server.url(path))), DownloadError);
        EXPECT_FALSE(DownloadService::localFile("book.pdf").exists());
    }
    EXPECT_TRUE(notifications().shown.isEmpty());

    server.on("/book", LoopbackAnswer::ok("%PDF-1.7"));
    const QString saved = runTask(getIt().get<DownloadService>()->downloadFile("book.pdf", "en", {}, server.url("/book"), false));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "%PDF-1.7");
}

// Regression: Cancel only hid the progress; the transfer ran to its end and the file was
// saved (and announced) before being removed. A cancel now stops the transfer mid-way: the
// call ends as cancelled, not failed, well before the deadline, with no file of the
// download (not even the partly written temporary one) and the earlier copy untouched.
TEST_F(DownloadLimitsTest, ACancelledDownloadStopsMidWayAndLeavesOnlyTheEarlierCopy)
{
    server.on("/book", LoopbackAnswer::ok("%PDF-1.7 earlier"));
    const QString saved = runTask(getIt().get<DownloadService>()->downloadFile("book.pdf", "en", {}, server.url("/book"), false));
    const QStringList before = QDir(DownloadService::localPath()).entryList(QDir::Files);

    // 1000 bytes, one every 20 ms: 20 s to arrive; the deadline (1 s) would make it a failure.
    server.on("/slow", {.body = QByteArray(1000, 'x'), .trickle = std::chrono::milliseconds(20)});
    const auto cancel = std::make_shared<CancelToken>();
    qint64 receivedAtCancel = 0;
    const auto progress = [&](qint64 received, qint64) {
        if (received > 0 && !receivedAtCancel) {
            receivedAtCancel = received;
            QTimer::singleShot(0, cancel.get(), &CancelToken::cancel);
        }
    };
    const auto service = getIt().get<DownloadService>();
    EXPECT_THROW(runTask(service->downloadFile("book.pdf", "en", progress, server.url("/slow"), true, std::nullopt, cancel)),
                 DownloadCancelled);
    EXPECT_GT(receivedAtCancel, 0);
    EXPECT_EQ(QDir(DownloadService::localPath()).entryList(QDir::Files), before);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "%PDF-1.7 earlier");
    EXPECT_TRUE(notifications().shown.isEmpty());

    // Cancelled before it started: nothing is asked of the server.
    const qsizetype asked = server.seen.size();
    EXPECT_THROW(runTask(service->downloadFile("other.pdf", "en", {}, server.url("/book"), true, std::nullopt, cancel)),
                 DownloadCancelled);
    EXPECT_EQ(server.seen.size(), asked);
    EXPECT_FALSE(DownloadService::localFile("other.pdf").exists());
}

} // namespace
