#pragma once

#include <QByteArray>
#include <QString>
#include <QThread>

#include <atomic>

namespace tamsel::test {

// A hostile HTTP server on 127.0.0.1, in a thread of its own: every request gets a chunked
// answer without a length, `total` bytes of body sent as fast as the client takes them. Only
// a client that bounds what it buffers and stops on the first chunk over its limit gets
// away early; `bytesSent()` tells how far the server got.
//
//     FloodHttpServer flood(qint64(512) << 20);
//     fetch(flood.url("/anything"));
//     EXPECT_LT(flood.bytesSent(), 64 << 20);
class FloodHttpServer : public QThread {
public:
    explicit FloodHttpServer(qint64 total, int status = 200, QByteArray contentType = "application/json");
    ~FloodHttpServer() override;

    QString url(const QString &path) const;
    qint64 bytesSent() const { return m_sent.load(); }
    int requests() const { return m_requests.load(); }

protected:
    void run() override;

private:
    const qint64 m_total;
    const int m_status;
    const QByteArray m_contentType;
    std::atomic<quint16> m_port{0};
    std::atomic<qint64> m_sent{0};
    std::atomic<int> m_requests{0};
};

// The process's peak resident memory (VmHWM) and a way to start measuring it afresh, so
// that a test can bound what one call adds.
namespace memory {
qint64 residentBytes(); // VmRSS
qint64 peakResidentBytes(); // VmHWM
// Sets the peak back to the present resident size; false where the system does not allow it.
bool resetPeak();
} // namespace memory

} // namespace tamsel::test
