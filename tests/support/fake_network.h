#pragma once

#include "core/network/canned_network_reply.h"
#include "core/network/network_exceptions.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QNetworkAccessManager>
#include <QUrlQuery>

#include <chrono>
#include <deque>
#include <memory>
#include <ostream>

namespace tamsel::test {

// One request the fake network received.
struct RecordedRequest {
    QString method;
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QString path() const { return url.path(); }
    QUrlQuery query() const { return QUrlQuery(url); }
    bool hasHeader(const QByteArray &name) const;
    // The value of a header (name without regard to case), or a null text.
    QString header(const QByteArray &name) const;
    // The body parsed as a JSON object (empty when it is not one).
    QJsonObject json() const;
};

// The answers of one (method, path) route, given in order; the last one repeats.
class FakeRoute {
public:
    // A JSON answer.
    FakeRoute &reply(int status, const QJsonValue &body = QJsonObject{});
    // A JSON answer read from tests/data/<fixture>.
    FakeRoute &replyFile(int status, const QString &fixture);
    // Any body with its content type, for example an HTML error page.
    FakeRoute &replyRaw(int status, const QByteArray &body, const QByteArray &contentType = "text/html");
    // No HTTP answer: a network failure such as QNetworkReply::ConnectionRefusedError.
    FakeRoute &fail(QNetworkReply::NetworkError error);
    // No answer at all: the request waits until it is aborted (a silent server).
    FakeRoute &hang();
    // Delays the answer added last.
    FakeRoute &after(std::chrono::milliseconds delay);

private:
    friend class FakeNetwork;
    CannedAnswer next();

    QString m_method;
    QString m_pattern;
    std::deque<CannedAnswer> m_answers;
    int m_hits = 0;
};

// A network access manager answering from a table of (method, path) routes and recording
// every request. Creating one installs it in the registry (call configureDependencies
// first); destroying it puts the offline network back.
//
//     test::FakeNetwork net;
//     net.on("POST", "/api/v2/victory").reply(200, QJsonObject{{"success", true}});
//     net.on("GET", "/api/v2/tips/app").replyFile(200, "network/tips.json");
//     ... run the code ...
//     EXPECT_EQ(net.last().header("Authorization"), "Bearer abc");
//
// A pattern is a path ("/api/v2/victory", any host) or a full address without query. The
// route added last wins. A request no route matches gets 404 with a JSON message; POSTs to
// the error log get 200 unless a test adds a route for them.
class FakeNetwork : public QNetworkAccessManager {
    Q_OBJECT
public:
    FakeNetwork();
    ~FakeNetwork() override;

    FakeRoute &on(const QString &method, const QString &pattern);

    const QList<RecordedRequest> &requests() const { return m_requests; }
    QList<RecordedRequest> requestsTo(const QString &method, const QString &pattern) const;
    const RecordedRequest &last() const;
    // Requests no route matched.
    QList<RecordedRequest> unmatched() const { return m_unmatched; }
    void clearRequests();

    // Replies not finished yet.
    int pending() const;
    // Runs the event loop until every reply has finished (fire-and-forget calls included).
    bool waitUntilIdle(std::chrono::milliseconds timeout = std::chrono::seconds(5));

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData) override;

private:
    FakeRoute *find(const QString &method, const QUrl &url);

    std::deque<std::unique_ptr<FakeRoute>> m_routes;
    QList<RecordedRequest> m_requests;
    QList<RecordedRequest> m_unmatched;
    QList<QPointer<QNetworkReply>> m_replies;
};

// The absolute path of a file under tests/data.
QString testDataPath(const QString &relative);

} // namespace tamsel::test

namespace tamsel {
// Readable failures of EXPECT_EQ on NetworkExceptions.
inline void PrintTo(const NetworkExceptions &e, std::ostream *out) { *out << e; }
} // namespace tamsel
