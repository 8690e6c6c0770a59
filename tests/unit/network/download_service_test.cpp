// The download service: the file lands in the documents folder under the given name,
// progress reaches the caller, and a name that would leave the folder is refused.
#include "core/network/dio_factory.h"
#include "core/network/download_service.h"
#include "core/utilities/utils.h"
#include "support/network_test.h"
#include "support/test_doubles.h"

#include <QDir>
#include <QFile>

using namespace tamsel;
using namespace tamsel::test;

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

} // namespace
