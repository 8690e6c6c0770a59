// A stranger's server that sends a fast chunked answer without a length: the client stops on
// the first chunk over its limit, and what the process holds meanwhile stays far below the
// size of the answer.
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/network/http_client.h"
#include "core/platform/file_cache/file_cache.h"
#include "support/flood_http_server.h"
#include "support/loopback_http_server.h"
#include "support/run_task.h"
#include "support/doubles/network_access_manager_provider_double.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tamsel;
using namespace std::chrono_literals;

namespace {

constexpr qint64 kMiB = qint64(1) << 20;
// The hostile answer, and what the process may add to its peak memory while refusing it.
constexpr qint64 kFlood = 512 * kMiB;
#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer keeps freed blocks in quarantine (256 MiB by default) before reusing them,
// so the peak grows with every freed chunk; still far below an answer read whole.
constexpr qint64 kMemoryBound = 256 * kMiB;
#else
constexpr qint64 kMemoryBound = 64 * kMiB;
#endif
// What may be on its way (socket buffers of both sides, the reply's buffer) when the client
// stops.
constexpr qint64 kInFlightBound = 24 * kMiB;

class HostileAnswerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        configureDependencies(PlatformEnvironment::Test);
        m_realNetwork.emplace();
    }
    void TearDown() override { m_realNetwork.reset(); }

    // Runs `call` against a fresh flood and checks that it failed early, with little memory.
    template <class Call>
    void expectRefusedEarly(const char *what, qint64 cap, Call call)
    {
        SCOPED_TRACE(what);
        test::FloodHttpServer flood(kFlood);
        ASSERT_TRUE(test::memory::resetPeak());
        const qint64 before = test::memory::residentBytes();
        bool refused = false;
        try {
            call(flood.url(QStringLiteral("/answer")));
        } catch (const HttpException &e) {
            refused = e.type() == HttpException::Type::answerTooLarge;
            EXPECT_TRUE(refused) << e.what();
        } catch (const FileCacheError &e) {
            refused = QString::fromUtf8(e.what()).contains(QLatin1String("larger than"));
            EXPECT_TRUE(refused) << e.what();
        }
        EXPECT_TRUE(refused);
        EXPECT_EQ(flood.requests(), 1);
        EXPECT_LT(flood.bytesSent(), cap + kInFlightBound) << "stopped after " << flood.bytesSent() / kMiB << " MiB";
        const qint64 growth = test::memory::peakResidentBytes() - before;
        EXPECT_LT(growth, kMemoryBound) << "the peak grew by " << growth / kMiB << " MiB";
    }

private:
    std::optional<test::RealNetwork> m_realNetwork;
};

} // namespace

// Regression: Qt hands a fast answer's chunks to the reply without waiting for them to be
// read, so the size check only ran once the whole answer was in memory (2 GiB took 2.3 GB
// and "too large" came after its last byte); the same for a picture into the file cache and
// for a book downloaded to a file.
TEST_F(HostileAnswerTest, AFastAnswerWithoutLengthIsStoppedOnTheFirstChunkOverTheLimit)
{
    expectRefusedEarly("back-end call", DioFactory::kMaxAnswerBytes, [](const QString &url) {
        HttpRequest request = HttpRequest::get(url);
        request.maxAnswerBytes = DioFactory::kMaxAnswerBytes;
        request.totalTimeout = 60s;
        test::runTask(HttpClient(test::network()).fetch(request));
    });

    const qint64 pictureCap = FileCacheLimits().maxBytes;
    expectRefusedEarly("picture into the file cache", pictureCap, [](const QString &url) {
        const auto cache = FileCache::inTemporaryFolder();
        test::runTask(cache->getSingleFile(url));
        ADD_FAILURE() << "cached";
    });

    // A download streams to its file: under its limit it holds little more than one chunk.
    const qint64 bookCap = 128 * kMiB;
    QTemporaryDir folder;
    expectRefusedEarly("book download", bookCap, [&](const QString &url) {
        HttpRequest request;
        request.maxAnswerBytes = bookCap;
        request.totalTimeout = 60s;
        test::runTask(HttpClient(test::network()).download(url, folder.filePath(QStringLiteral("book.pdf")), request));
    });
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("book.pdf"))));
}
