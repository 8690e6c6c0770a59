#pragma once

#include "core/network/http_exception.h"
#include "core/network/http_headers.h"
#include "core/network/http_interceptor.h"
#include "core/network/http_request.h"
#include "core/network/http_response.h"
#include "core/network/network_access_manager_provider.h"

#include <QCoroTask>
#include <QList>

#include <chrono>
#include <memory>

namespace tamsel {

// The options every request of a client starts from. A zero timeout means none.
struct HttpBaseOptions {
    QString baseUrl;
    HttpHeaders headers;
    std::chrono::milliseconds connectTimeout{0}; // until the server starts answering
    std::chrono::milliseconds sendTimeout{0};    // between two chunks of an upload
    std::chrono::milliseconds receiveTimeout{0}; // between two chunks of the answer
    std::chrono::milliseconds totalTimeout{0};   // the whole call, however it trickles
    qint64 maxAnswerBytes = 0;                   // the longest answer body taken; zero: no limit
};

// The application's HTTP client: base options, interceptors and asynchronous requests over
// the network access manager that its provider hands out for the calling thread (asked at
// each call, so a client always uses the provider's manager of the moment).
//
// A call returns the answer when the server replied with a status in 2xx and throws an
// HttpException otherwise. Only http and https addresses are fetched; a call that runs past
// its overall timeout, or whose answer outgrows its size limit, ends with an HttpException. Server certificates are verified as usual. A call keeps no
// reference to the client once started, so a client may go away while its calls run; a call
// whose provider goes while it runs ends as cancelled.
class HttpClient {
public:
    explicit HttpClient(std::shared_ptr<NetworkAccessManagerProvider> network, HttpBaseOptions options = {});

    HttpBaseOptions &options() { return m_options; }
    const HttpBaseOptions &options() const { return m_options; }
    QList<std::shared_ptr<HttpInterceptor>> &interceptors() { return m_interceptors; }

    // Sends one request (GET, POST, PUT, PATCH, DELETE or any other verb).
    QCoro::Task<HttpResponse> fetch(HttpRequest request);

    QCoro::Task<HttpResponse> get(QString path, QVariantMap query = {});
    QCoro::Task<HttpResponse> post(QString path, HttpBody data = {});

    // Downloads `urlPath` into `savePath` (folders are made as needed). The file is
    // replaced only when the whole answer arrived with a status in 2xx; an error answer's
    // body is kept in the exception's response instead. A cancelled download (the request's
    // cancelToken) removes what it had written and leaves an older file as it was.
    QCoro::Task<HttpResponse> download(QString urlPath, QString savePath, HttpRequest request = {});

private:
    std::shared_ptr<NetworkAccessManagerProvider> m_network;
    HttpBaseOptions m_options;
    QList<std::shared_ptr<HttpInterceptor>> m_interceptors;
};

} // namespace tamsel
