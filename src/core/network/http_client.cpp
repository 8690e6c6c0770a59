#include "core/network/http_client.h"

#include "core/network/answer_body.h"
#include "core/network/cancel_token.h"
#include "core/network/network_access_manager_provider.h"
#include "core/network/reply_buffer.h"
#include "core/utilities/web_address.h"
#include "core/utilities/run_off_thread.h"

#include <QCoroSignal>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QMimeDatabase>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>

namespace tamsel {

namespace {

using Interceptors = QList<std::shared_ptr<HttpInterceptor>>;
using std::chrono::milliseconds;

// The most of an error answer kept when the body of a success goes to a file.
constexpr qint64 kErrorAnswerBytes = 1 << 20;

// Follows one reply: the timeouts of its phases, the overall deadline, the size of its body
// (or of the download file) and its end.
class CallWatch : public QObject {
    Q_OBJECT
public:
    enum class Phase { connecting, sending, receiving };

    // `remaining` is what is left of the call's overall time (redirects share it); zero or
    // less means none.
    CallWatch(const HttpRequest &request, QIODevice *sink, milliseconds remaining)
        : m_connect(request.connectTimeout.value_or(milliseconds{0}))
        , m_send(request.sendTimeout.value_or(milliseconds{0}))
        , m_receive(request.receiveTimeout.value_or(milliseconds{0}))
        , m_remaining(remaining)
        , m_maxBytes(request.maxAnswerBytes.value_or(0))
        , m_sink(sink)
        , m_progress(request.onReceiveProgress)
        , m_cancel(request.cancelToken)
    {
        m_timer.setSingleShot(true);
        m_deadline.setSingleShot(true);
    }

    void watch(QNetworkReply *reply)
    {
        QPointer<QNetworkReply> guarded = reply;
        const auto stop = [this, guarded] {
            timedOut = m_phase == Phase::connecting ? HttpException::Type::connectionTimeout
                : m_phase == Phase::sending         ? HttpException::Type::sendTimeout
                                                    : HttpException::Type::receiveTimeout;
            if (guarded)
                guarded->abort();
        };
        connect(&m_timer, &QTimer::timeout, this, stop);
        connect(&m_deadline, &QTimer::timeout, this, stop);
        if (m_cancel)
            connect(m_cancel.get(), &CancelToken::cancelled, this, [this, guarded] {
                cancelled = true;
                if (guarded)
                    guarded->abort();
            });
        if (m_remaining.count() > 0)
            m_deadline.start(m_remaining);
        connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
            if (m_phase == Phase::receiving || sent <= 0)
                return;
            if (total > 0 && sent >= total)
                enter(Phase::receiving, m_receive);
            else
                enter(Phase::sending, m_send);
        });
        connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
            enter(Phase::receiving, m_receive);
            // A length over the limit is refused before any of the body is taken.
            const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
            if (m_maxBytes > 0 && announced.isValid() && announced.toLongLong() > m_maxBytes)
                refuseTooLarge(reply);
        });
        if (m_progress)
            connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
                m_progress(received, total);
            });
        connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
            enter(Phase::receiving, m_receive);
            take(reply);
        });
        connect(reply, &QNetworkReply::finished, this, [this, reply] {
            take(reply);
            finish();
        });
        connect(reply, &QObject::destroyed, this, [this] {
            if (!m_signalled)
                replyGone = true;
            finish();
        });
        enter(Phase::connecting, m_connect);
    }

    std::optional<HttpException::Type> timedOut;
    bool cancelled = false; // the caller's token stopped the call
    bool replyGone = false;
    bool sinkFailed = false;
    bool tooLarge = false;
    QByteArray body;

signals:
    void done();

private:
    void enter(Phase phase, milliseconds timeout)
    {
        m_phase = phase;
        if (timeout.count() > 0)
            m_timer.start(timeout);
        else
            m_timer.stop();
    }

    void refuseTooLarge(QNetworkReply *reply)
    {
        if (tooLarge)
            return;
        tooLarge = true;
        body.clear();
        reply->abort();
    }

    void take(QNetworkReply *reply)
    {
        if (!reply->isOpen()) // aborted: nothing more to read
            return;
        const QByteArray chunk = reply->readAll();
        if (chunk.isEmpty() || tooLarge)
            return;
        m_received += chunk.size();
        if (m_maxBytes > 0 && m_received > m_maxBytes) {
            refuseTooLarge(reply);
            return;
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (m_sink && status >= 200 && status < 300) {
            if (!sinkFailed && m_sink->write(chunk) != chunk.size()) {
                sinkFailed = true;
                reply->abort();
            }
        } else {
            // A download's error answer stays in memory: only a message's worth of it.
            if (m_sink && body.size() + chunk.size() > kErrorAnswerBytes) {
                refuseTooLarge(reply);
                return;
            }
            body += chunk;
        }
    }

    void finish()
    {
        m_timer.stop();
        m_deadline.stop();
        if (m_signalled)
            return;
        m_signalled = true;
        // Queued: the end often comes from inside a signal of the reply or of a timer (an
        // abort finishes the reply at once), and the awaiting call then destroys this watch.
        QMetaObject::invokeMethod(this, &CallWatch::done, Qt::QueuedConnection);
    }

    milliseconds m_connect, m_send, m_receive, m_remaining;
    qint64 m_maxBytes;
    qint64 m_received = 0;
    QIODevice *m_sink;
    std::function<void(qint64, qint64)> m_progress;
    std::shared_ptr<CancelToken> m_cancel;
    QTimer m_timer;
    QTimer m_deadline;
    Phase m_phase = Phase::connecting;
    bool m_signalled = false;
};

void applyOptions(HttpRequest &request, const HttpBaseOptions &options)
{
    if (request.baseUrl.isEmpty())
        request.baseUrl = options.baseUrl;
    HttpHeaders headers = options.headers;
    headers.setAll(request.headers);
    request.headers = headers;
    const auto orDefault = [](std::optional<milliseconds> &value, milliseconds fallback) {
        if (!value)
            value = fallback;
    };
    orDefault(request.connectTimeout, options.connectTimeout);
    orDefault(request.sendTimeout, options.sendTimeout);
    orDefault(request.receiveTimeout, options.receiveTimeout);
    orDefault(request.totalTimeout, options.totalTimeout);
    if (!request.maxAnswerBytes)
        request.maxAnswerBytes = options.maxAnswerBytes;
}


// Builds the multipart body; its parts and files belong to the returned object.
std::unique_ptr<QHttpMultiPart> buildMultipart(const HttpFormData &form)
{
    auto multipart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    const auto quoted = [](const QString &text) {
        QString escaped = text;
        escaped.replace(QLatin1Char('"'), QStringLiteral("%22")).replace(QLatin1Char('\n'), QStringLiteral("%0A"));
        return escaped;
    };
    for (const auto &field : form.fields) {
        QHttpPart part;
        part.setRawHeader("Content-Disposition",
                          QStringLiteral("form-data; name=\"%1\"").arg(quoted(field.first)).toUtf8());
        part.setBody(field.second.toUtf8());
        multipart->append(part);
    }
    static const QMimeDatabase mimeTypes;
    for (const HttpFormFile &file : form.files) {
        const QString fileName = !file.fileName.isEmpty() ? file.fileName : QFileInfo(file.filePath).fileName();
        const QString contentType = !file.contentType.isEmpty()
            ? file.contentType
            : mimeTypes.mimeTypeForFile(fileName, QMimeDatabase::MatchExtension).name();
        QHttpPart part;
        part.setRawHeader("Content-Disposition", QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"")
                                                     .arg(quoted(file.field), quoted(fileName))
                                                     .toUtf8());
        part.setRawHeader("Content-Type", contentType.toUtf8());
        if (file.filePath.isEmpty()) {
            part.setBody(file.bytes);
        } else {
            auto *device = new QFile(file.filePath, multipart.get());
            if (!device->open(QIODevice::ReadOnly))
                throw std::runtime_error("Cannot read the file " + fileName.toStdString());
            part.setBodyDevice(device);
        }
        multipart->append(part);
    }
    return multipart;
}

QNetworkReply *send(QNetworkAccessManager *nam, const QNetworkRequest &request, const QByteArray &verb,
                    const HttpBody &data, const QByteArray &payload, QHttpMultiPart *multipart)
{
    if (multipart) {
        if (verb == "POST")
            return nam->post(request, multipart);
        if (verb == "PUT")
            return nam->put(request, multipart);
        return nam->sendCustomRequest(request, verb, multipart);
    }
    const bool hasBody = !std::holds_alternative<std::monostate>(data);
    if (verb == "POST")
        return nam->post(request, payload);
    if (verb == "PUT")
        return nam->put(request, payload);
    if (!hasBody) {
        if (verb == "GET")
            return nam->get(request);
        if (verb == "DELETE")
            return nam->deleteResource(request);
        if (verb == "HEAD")
            return nam->head(request);
        return nam->sendCustomRequest(request, verb);
    }
    return nam->sendCustomRequest(request, verb, payload);
}

// A failure below HTTP, by Qt's error code.
HttpException::Type transportFailure(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::OperationCanceledError:
        return HttpException::Type::cancel;
    case QNetworkReply::TimeoutError:
        return HttpException::Type::connectionTimeout;
    case QNetworkReply::SslHandshakeFailedError:
        return HttpException::Type::badCertificate;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::UnknownNetworkError:
        return HttpException::Type::connectionError;
    default:
        break;
    }
    if (error >= QNetworkReply::ProxyConnectionRefusedError && error <= QNetworkReply::UnknownProxyError)
        return HttpException::Type::connectionError;
    return HttpException::Type::unknown;
}

bool isTransportError(QNetworkReply::NetworkError error)
{
    return error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

// Redirects are followed here rather than by Qt, so that every hop passes the interceptors
// again (which decide per address whether the session headers go along) and so that the
// caller's own credentials never follow a redirect to another origin.
constexpr int kMaxRedirects = 10;

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    const auto port = [](const QUrl &url) {
        return url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
    };
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && port(a) == port(b);
}

// The address a redirect answer points to, when it is one the client follows: a 301, 302,
// 303, 307 or 308 with a Location, to http or https, never from https down to http. A 307 or
// 308 repeats the request with its body, so one that carries a body (a password, a diary
// entry) is followed only within its origin; to another origin the redirect is the answer.
std::optional<QUrl> redirectTarget(const QNetworkReply &reply, int status, int redirectsSoFar, bool hasBody)
{
    if (status != 301 && status != 302 && status != 303 && status != 307 && status != 308)
        return std::nullopt;
    const QByteArray location = reply.rawHeader("Location");
    if (location.isEmpty() || redirectsSoFar >= kMaxRedirects)
        return std::nullopt;
    const QUrl target = reply.url().resolved(QUrl::fromEncoded(location.trimmed()));
    const QString scheme = target.scheme().toLower();
    if (!isWebAddress(target))
        return std::nullopt;
    if (reply.url().scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 && scheme != QLatin1String("https"))
        return std::nullopt;
    if ((status == 307 || status == 308) && hasBody && !sameOrigin(reply.url(), target))
        return std::nullopt;
    return target;
}

// The request that follows a redirect: built from the request as the caller gave it (before
// the interceptors), pointed at `target`. 303, and 301 or 302 after a POST, continue as a GET
// without body, as browsers do. Credentials of the caller's own go only to the same origin.
HttpRequest redirectedRequest(HttpRequest asked, const QUrl &from, const QUrl &target, int status)
{
    asked.baseUrl.clear();
    asked.path = target.toString(QUrl::FullyEncoded);
    asked.queryParameters.clear();
    const QString method = asked.method.toUpper();
    if (status == 303 || ((status == 301 || status == 302) && method == QLatin1String("POST"))) {
        if (method != QLatin1String("HEAD"))
            asked.method = QStringLiteral("GET");
        asked.data = std::monostate{};
        asked.headers.remove(QStringLiteral("Content-Type"));
    }
    if (!sameOrigin(from, target)) {
        for (const QString &name : {QStringLiteral("Authorization"), QStringLiteral("Proxy-Authorization"),
                                    QStringLiteral("Cookie")})
            asked.headers.remove(name);
    }
    return asked;
}

// A call holds its client's provider weakly: the provider's owner decides when its managers go.
using Network = std::weak_ptr<NetworkAccessManagerProvider>;

QCoro::Task<HttpResponse> perform(Network network, HttpBaseOptions options, Interceptors interceptors,
                                  HttpRequest request, QIODevice *sink)
{
    applyOptions(request, options);
    HttpRequest asked = request;
    for (const auto &interceptor : interceptors)
        interceptor->onRequest(request);
    // One clock for the whole call, redirects included.
    const milliseconds total = request.totalTimeout.value_or(milliseconds{0});
    const QDeadlineTimer deadline = total.count() > 0 ? QDeadlineTimer(total) : QDeadlineTimer(QDeadlineTimer::Forever);

    for (int redirects = 0;; ++redirects) {
        // Cancelled before the call (or between two hops of a redirect): nothing more is sent.
        if (request.cancelToken && request.cancelToken->isCancelled())
            throw HttpException(HttpException::Type::cancel, request, std::nullopt,
                                QStringLiteral("The request was cancelled"));
        const QUrl address = request.uri();
        if (!isWebAddress(address))
            throw HttpException(HttpException::Type::unknown, request, std::nullopt,
                                QStringLiteral("Only http and https addresses are fetched"));
        QNetworkRequest networkRequest(address);
        networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        std::unique_ptr<QHttpMultiPart> multipart;
        QByteArray payload;
        if (const auto *json = std::get_if<QJsonValue>(&request.data)) {
            payload = jsonText(*json);
            if (!request.headers.contains(QStringLiteral("Content-Type")))
                request.headers.set(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
        } else if (const auto *form = std::get_if<HttpFormData>(&request.data)) {
            multipart = buildMultipart(*form);
            request.headers.remove(QStringLiteral("Content-Type")); // the form sets its own, with the boundary
        } else if (const auto *bytes = std::get_if<QByteArray>(&request.data)) {
            payload = *bytes;
        }
        for (const auto &[name, value] : request.headers.entries())
            networkRequest.setRawHeader(name.toUtf8(), value.toUtf8());

        const std::shared_ptr<NetworkAccessManagerProvider> provider = network.lock();
        QNetworkAccessManager *nam = provider ? provider->manager() : nullptr;
        if (!nam) // the network went with its owner (shutdown): nothing is sent
            throw HttpException(HttpException::Type::cancel, request, std::nullopt,
                                QStringLiteral("The request was dropped"));
        QNetworkReply *started = send(nam, networkRequest, request.method.toUpper().toLatin1(), request.data, payload,
                                      multipart.get());
        if (multipart)
            multipart.release()->setParent(started);
        boundReadBuffer(started);
        QPointer<QNetworkReply> reply = started;

        milliseconds remaining{0};
        if (!deadline.isForever()) {
            remaining = milliseconds(std::max<qint64>(deadline.remainingTime(), 1));
        }
        CallWatch watch(request, sink, remaining);
        watch.watch(started);
        if (!started->isFinished())
            co_await qCoro(&watch, &CallWatch::done);

        std::optional<HttpException> failure;
        HttpResponse response;
        if (!reply || watch.replyGone) {
            // The manager went away with the reply (shutdown, or a registry reset): nothing
            // to report, the caller only learns that the call was cancelled.
            throw HttpException(HttpException::Type::cancel, request, std::nullopt,
                                QStringLiteral("The request was dropped"));
        } else {
            if (reply->isOpen())
                watch.body += reply->readAll();
            const QNetworkReply::NetworkError error = reply->error();
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (!watch.cancelled && !watch.timedOut && !watch.sinkFailed && !watch.tooLarge) {
                if (const auto target = redirectTarget(*reply, status, redirects, request.hasBody())) {
                    const QUrl from = reply->url();
                    reply->deleteLater();
                    asked = redirectedRequest(std::move(asked), from, *target, status);
                    request = asked;
                    for (const auto &interceptor : interceptors)
                        interceptor->onRequest(request);
                    continue;
                }
            }
            response.statusCode = status;
            response.statusMessage = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            for (const auto &[name, value] : reply->rawHeaderPairs())
                response.headers.set(QString::fromUtf8(name), QString::fromUtf8(value));
            response.rawBody = watch.body;
            response.request = request;
            response.realUri = reply->url();
            const QString errorText = reply->errorString();
            reply->deleteLater();

            // An error answer is read as JSON whatever was asked for, so its message shows. A
            // long answer is parsed on a worker thread so that the interface keeps drawing.
            const bool errorAnswer = status > 0 && (status < 200 || status >= 300);
            const ResponseType readAs = errorAnswer ? ResponseType::json : request.responseType;
            if (!errorAnswer && request.bodyReadByModel) {
                // The caller reads rawBody into its model.
            } else if (readAs == ResponseType::json && response.rawBody.size() >= kOffThreadAnswerBytes) {
                QJsonValue decoded;
                auto decoding = runOffThread([&decoded, body = response.rawBody] {
                    decoded = decodeAnswerBody(body, ResponseType::json);
                });
                co_await std::move(decoding);
                response.data = decoded;
            } else {
                response.data = decodeAnswerBody(response.rawBody, readAs);
            }

            // A cancel asked for before the answer was handed over wins, even when the last
            // bytes arrived meanwhile: the caller no longer wants the answer.
            if (watch.cancelled)
                failure.emplace(HttpException::Type::cancel, request, std::nullopt,
                                QStringLiteral("The request was cancelled"));
            else if (watch.timedOut)
                failure.emplace(*watch.timedOut, request, std::nullopt, QStringLiteral("No answer in time"));
            else if (watch.tooLarge)
                failure.emplace(HttpException::Type::answerTooLarge, request, std::nullopt,
                                QStringLiteral("The answer is larger than %1 bytes").arg(*request.maxAnswerBytes));
            else if (watch.sinkFailed)
                failure.emplace(HttpException::Type::unknown, request, std::nullopt,
                                QStringLiteral("Cannot write the downloaded file"));
            else if (status > 0 && !isTransportError(error)) {
                if (!response.isSuccessful())
                    failure.emplace(HttpException::Type::badResponse, request, response,
                                    QStringLiteral("The server answered %1").arg(status));
            } else if (error != QNetworkReply::NoError) {
                failure.emplace(transportFailure(error), request, std::nullopt, errorText);
            } else {
                failure.emplace(HttpException::Type::unknown, request, std::nullopt, QStringLiteral("No HTTP answer"));
            }
        }

        if (failure) {
            for (const auto &interceptor : interceptors)
                interceptor->onError(*failure);
            throw *failure;
        }
        for (const auto &interceptor : interceptors)
            interceptor->onResponse(response);
        co_return response;
    }
}

} // namespace

HttpClient::HttpClient(std::shared_ptr<NetworkAccessManagerProvider> network, HttpBaseOptions options)
    : m_network(std::move(network)), m_options(std::move(options))
{
    Q_ASSERT(m_network);
}

QCoro::Task<HttpResponse> HttpClient::fetch(HttpRequest request)
{
    // Copies, so the call does not depend on the client after this point.
    return perform(m_network, m_options, m_interceptors, std::move(request), nullptr);
}

QCoro::Task<HttpResponse> HttpClient::get(QString path, QVariantMap query)
{
    return fetch(HttpRequest::get(path, query));
}

QCoro::Task<HttpResponse> HttpClient::post(QString path, HttpBody data)
{
    return fetch(HttpRequest::post(path, std::move(data)));
}

static QCoro::Task<HttpResponse> downloadTo(Network network, HttpBaseOptions options, Interceptors interceptors,
                                            HttpRequest request, QString savePath)
{
    QDir().mkpath(QFileInfo(savePath).absolutePath());
    QSaveFile file(savePath);
    if (!file.open(QIODevice::WriteOnly))
        throw HttpException(HttpException::Type::unknown, request, std::nullopt,
                            QStringLiteral("Cannot write %1").arg(QFileInfo(savePath).fileName()));
    // On failure the file is dropped unwritten and any older copy stays as it was.
    HttpResponse response = co_await perform(std::move(network), std::move(options), std::move(interceptors), request, &file);
    if (!file.commit())
        throw HttpException(HttpException::Type::unknown, request, response,
                            QStringLiteral("Cannot write %1").arg(QFileInfo(savePath).fileName()));
    co_return response;
}

QCoro::Task<HttpResponse> HttpClient::download(QString urlPath, QString savePath, HttpRequest request)
{
    request.path = urlPath;
    request.responseType = ResponseType::bytes;
    return downloadTo(m_network, m_options, m_interceptors, std::move(request), std::move(savePath));
}

} // namespace tamsel

#include "http_client.moc"
