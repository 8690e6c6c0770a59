/*
 * Assembles an HTTP client from fixed options and gives it the interceptor. Both share one network
 * provider, which the interceptor needs to build the separate client that carries its error
 * reports.
 */
#include "core/network/dio_factory.h"

#include "core/network/dio_interceptor.h"

namespace tamsel {

std::shared_ptr<HttpClient> DioFactory::getDio() const
{
    HttpBaseOptions options;
    options.headers = HttpHeaders{
        {QStringLiteral("Content-Type"), QStringLiteral("application/json")},
        {QStringLiteral("Accept"), QStringLiteral("application/json")},
        {QStringLiteral("X-User-Agent"), QStringLiteral("app")},
    };
    options.connectTimeout = kTimeout;
    options.receiveTimeout = kTimeout;
    options.maxAnswerBytes = kMaxAnswerBytes;
    auto client = std::make_shared<HttpClient>(m_network, std::move(options));
    client->interceptors().append(std::make_shared<DioInterceptor>(m_network));
    return client;
}

} // namespace tamsel
