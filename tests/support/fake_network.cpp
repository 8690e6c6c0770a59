/*
 * Answers HTTP requests from canned routes instead of a real connection. A test adds routes with
 * on() and queues answers on them; createRequest() records each request, takes the next answer of
 * the first matching route and wraps it in a reply. While a FakeNetwork lives, the registry's
 * provider points at it, so clients that ask that provider for their manager end up here. Weak
 * pointers to the replies let pending() and waitUntilIdle() tell when traffic has settled.
 */
#include "support/fake_network.h"

#include "core/config/app_config.h"
#include "core/di/service_locator.h"
#include "core/network/network_access_manager_provider.h"
#include "support/test_doubles.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>

#include <stdexcept>

namespace tamsel::test {

QString testDataPath(const QString &relative)
{
    return QStringLiteral(TAMSEL_TEST_DATA_DIR "/") + relative;
}

bool RecordedRequest::hasHeader(const QByteArray &name) const
{
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString RecordedRequest::header(const QByteArray &name) const
{
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(header.second);
    }
    return QString();
}

QJsonObject RecordedRequest::json() const
{
    return QJsonDocument::fromJson(body).object();
}

FakeRoute &FakeRoute::reply(int status, const QJsonValue &body)
{
    CannedAnswer answer;
    answer.status = status;
    answer.body = jsonText(body);
    m_answers.push_back(answer);
    return *this;
}

FakeRoute &FakeRoute::replyFile(int status, const QString &fixture)
{
    QFile file(testDataPath(fixture));
    // A missing fixture fails while the test sets up its route, not later inside the code under
    // test.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture " + fixture.toStdString());
    CannedAnswer answer;
    answer.status = status;
    answer.body = file.readAll();
    m_answers.push_back(answer);
    return *this;
}

FakeRoute &FakeRoute::replyRaw(int status, const QByteArray &body, const QByteArray &contentType)
{
    CannedAnswer answer;
    answer.status = status;
    answer.body = body;
    answer.contentType = contentType;
    m_answers.push_back(answer);
    return *this;
}

FakeRoute &FakeRoute::fail(QNetworkReply::NetworkError error)
{
    CannedAnswer answer;
    answer.error = error;
    m_answers.push_back(answer);
    return *this;
}

FakeRoute &FakeRoute::hang()
{
    CannedAnswer answer;
    answer.never = true;
    m_answers.push_back(answer);
    return *this;
}

FakeRoute &FakeRoute::after(std::chrono::milliseconds delay)
{
    // With nothing queued there is no answer to delay, so a 200 with an empty JSON object is added
    // first.
    if (m_answers.empty())
        reply(200);
    m_answers.back().delay = delay;
    return *this;
}

CannedAnswer FakeRoute::next()
{
    ++m_hits;
    if (m_answers.empty())
        return CannedAnswer{};
    CannedAnswer answer = m_answers.front();
    // The last answer stays queued: after reply(500).reply(200), three hits get 500, 200 and 200.
    if (m_answers.size() > 1)
        m_answers.pop_front();
    return answer;
}

FakeNetwork::FakeNetwork()
{
    // Added first and therefore searched last, so a route that a test adds for the same address
    // takes over.
    on(QStringLiteral("POST"), AppConfig::instance().errorLogUrl()).reply(200, QJsonObject{{"success", true}});
    test::useNetwork(std::make_shared<FixedNetworkAccessManagerProvider>(this));
}

FakeNetwork::~FakeNetwork()
{
    // Swapped before the base class is torn down, so the next manager() call gets the offline
    // manager instead of this dying one.
    test::useNetwork(std::make_shared<OfflineNetworkAccessManagerProvider>());
}

FakeRoute &FakeNetwork::on(const QString &method, const QString &pattern)
{
    auto route = std::make_unique<FakeRoute>();
    // createRequest() records the standard methods in upper case, so on("post", ...) has to be
    // raised to match.
    route->m_method = method.toUpper();
    route->m_pattern = pattern;
    // Newest in front, because find() stops at the first match. Each route has its own allocation,
    // so the returned reference stays valid as more are added.
    m_routes.push_front(std::move(route));
    return *m_routes.front();
}

static bool matches(const QString &pattern, const QUrl &url)
{
    if (pattern.startsWith(QLatin1String("http://")) || pattern.startsWith(QLatin1String("https://")))
        return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment) == QUrl(pattern);
    return url.path() == pattern;
}

FakeRoute *FakeNetwork::find(const QString &method, const QUrl &url)
{
    for (const auto &route : m_routes) {
        if (route->m_method == method && matches(route->m_pattern, url))
            return route.get();
    }
    return nullptr;
}

QList<RecordedRequest> FakeNetwork::requestsTo(const QString &method, const QString &pattern) const
{
    QList<RecordedRequest> out;
    for (const RecordedRequest &r : m_requests) {
        if (r.method == method.toUpper() && matches(pattern, r.url))
            out << r;
    }
    return out;
}

const RecordedRequest &FakeNetwork::last() const
{
    if (m_requests.isEmpty())
        throw std::logic_error("the fake network received no request");
    return m_requests.last();
}

void FakeNetwork::clearRequests()
{
    // Routes are kept, and so is their position: answers already used up do not come back.
    m_requests.clear();
    m_unmatched.clear();
}

int FakeNetwork::pending() const
{
    int count = 0;
    for (const auto &reply : m_replies) {
        // The pointer turns null once the caller deletes its reply, which then counts as done.
        if (reply && !reply->isFinished())
            ++count;
    }
    return count;
}

bool FakeNetwork::waitUntilIdle(std::chrono::milliseconds timeout)
{
    QDeadlineTimer deadline(timeout);
    // One more round after the last reply finished lets its caller run on (and start the
    // error log, say), which may add replies again.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents() does not carry out deleteLater() when no event loop is running, so
        // deferred deletions are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (pending() > 0 && !deadline.hasExpired());
    QCoreApplication::processEvents();
    // False after a timeout, but also when the extra round has just started a reply that is still
    // open.
    return pending() == 0;
}

QNetworkReply *FakeNetwork::createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData)
{
    RecordedRequest recorded;
    switch (op) {
    case HeadOperation: recorded.method = QStringLiteral("HEAD"); break;
    case GetOperation: recorded.method = QStringLiteral("GET"); break;
    case PutOperation: recorded.method = QStringLiteral("PUT"); break;
    case PostOperation: recorded.method = QStringLiteral("POST"); break;
    case DeleteOperation: recorded.method = QStringLiteral("DELETE"); break;
    default:
        // Verbs without an operation of their own, such as PATCH, arrive with their name in this
        // attribute.
        recorded.method = QString::fromLatin1(request.attribute(QNetworkRequest::CustomVerbAttribute).toByteArray());
        break;
    }
    recorded.url = request.url();
    for (const QByteArray &name : request.rawHeaderList())
        recorded.headers.append({name, request.rawHeader(name)});
    if (outgoingData)
        recorded.body = outgoingData->readAll();
    // Recorded before the route is looked up, so an unmatched request shows in requests() as well
    // as in unmatched().
    m_requests.append(recorded);

    CannedAnswer answer;
    if (FakeRoute *route = find(recorded.method, recorded.url)) {
        answer = route->next();
    } else {
        m_unmatched.append(recorded);
        answer.status = 404;
        answer.body = jsonText(QJsonObject{
            {"success", false}, {"message", QStringLiteral("No fake route for %1 %2").arg(recorded.method, recorded.url.path())}});
    }
    auto *reply = new CannedNetworkReply(op, request, answer, this);
    m_replies.append(reply);
    return reply;
}

} // namespace tamsel::test
